#pragma once

class QuestionEngine;

// Typing into the answer fields of the open block: the keys the pupil presses, as the characters
// they type (13 Enter, 8 Backspace). It only changes field texts and asks the engine to redraw and
// submit; what an answer means is the checker's business.
//
// The plain entry rules live here: digits, one decimal separator and a sign in number fields, one
// lower-case letter in letter fields, Enter submitting a block whose fields are all filled, and
// moving between the block's fields.
class AnswerEntry {
public:
    static constexpr char kEnter = 13;
    static constexpr char kBackspace = 8;

    explicit AnswerEntry(QuestionEngine& engine);

    // True when the key was taken by the page (nothing else should act on it).
    bool typeKey(char key);
    void backspace();
    // Tab and Shift+Tab: the next or previous field of the block, wrapping round.
    void nextField();
    void previousField();

    // Whether every field of the open block holds something.
    bool blockFilled() const;

private:
    QuestionEngine& engine_;

    void typeIntoNumber(int n, char key);
    void moveBy(int step);
};
