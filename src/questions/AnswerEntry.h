#pragma once
#include <string>

class QuestionEngine;

// The pupil's entries on the question page: keys into the open block's fields, moving between
// them, the neutral button, and the page's own clipboard work (copy, cut, paste, clear, drops).
// The rules for a single field live in FieldEditing, FieldDrop and FieldCopy; this class decides
// which field a key or value reaches and when, and asks the engine to redraw and submit. What an
// answer means is the checker's business: on submit it reads the field texts as they stand.
class AnswerEntry {
public:
    // Keys as the characters they type.
    static constexpr char kCopy = 3;        // Ctrl+C
    static constexpr char kBackspace = 8;
    static constexpr char kEnter = 13;
    static constexpr char kPaste = 22;      // Ctrl+V
    static constexpr char kCut = 24;        // Ctrl+X
    static constexpr char kClear = 25;      // Ctrl+Y

    // Help topics of the right-clicked answer field, by field type.
    static int fieldHelpTopic(int fieldType);

    // Where the next paste or clear goes.
    struct PasteTarget {
        enum Kind { None, KeyStep, Field } kind = None;
        int n = 0;
        bool operator==(const PasteTarget&) const = default;
    };

    // Which entries of the shared context menu apply.
    struct EditMenu {
        bool cut = false, copy = false, paste = false, clear = false;
    };

    explicit AnswerEntry(QuestionEngine& engine);

    // A typed key. True when the page took it; false sends it on to the neutral button.
    bool typeKey(char key);
    // Backspace (8) or Delete (46) pressed: while a formula field is in use the equation editor
    // takes it at once. False when the page leaves it for its release.
    bool formulaKeyDown(int keyCode);
    // Backspace and Delete act when the key is released.
    void backspace();
    void deleteKey();
    // Tab and Shift+Tab: the next or previous field of the block, wrapping round.
    void nextField();
    void previousField();

    // Whether every field of the open block holds something.
    bool blockFilled() const;
    // The neutral button pressed (Enter or Space the page left alone): submits a complete block.
    bool neutralButtonSubmits() const;
    void pressNeutralButton();

    // --- clipboard and drops ---
    const std::string& copyText() const { return copyText_; }
    void setCopyText(std::string text) { copyText_ = std::move(text); }
    PasteTarget pasteTarget() const { return pasteTarget_; }
    void setPasteTarget(PasteTarget target) { pasteTarget_ = target; }
    // copyText (and, with `withPayload`, the drag payload) from answer field n or key-step field k.
    void prepareFromField(int n, bool withPayload);
    void prepareFromKeyStep(int k);

    void copyField();
    void cutField();
    void pasteField();
    void clearField();
    // The drag payload into answer field n of the open block, which becomes current. The payload
    // is cleared afterwards.
    void putPayload(int n);
    // A value dropped on the page at (x, y); the payload is cleared afterwards.
    void dropAt(int x, int y);

    EditMenu editMenu(const std::string& clipboardText) const;

    // The key-step field of the open key-step block, or 0.
    int blockKeyStepField() const;
    bool fieldInBlock(int n) const;

private:
    QuestionEngine& engine_;
    std::string copyText_;
    PasteTarget pasteTarget_;

    bool mayEditCurrent() const;
    // Drops and pastes also reach the picture fields of a hot-spot block, where keys do nothing.
    bool mayTakeValues() const;
    void enter();
    void copyKey();
    PasteTarget keyTarget() const;
    void moveBy(int step);
};
