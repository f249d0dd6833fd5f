#pragma once
#include <QMainWindow>
#include <functional>
#include <string>

class ClipboardPort;
class NotepadEdit;
class PrinterPort;
class QAction;

// The notepad: a plain text window for the pupil's rough working. Its text belongs to the
// learner record; tool values pasted or dropped into it arrive as readable text, any other text
// as it is. A character the learner file cannot hold is replaced by "?" as soon as it arrives,
// typed, pasted or dropped, and the pupil is told (once while the window is open).
class frmNotes : public QMainWindow {
    Q_OBJECT
public:
    struct Hooks {
        // The learner record's notepadText, read when the window opens...
        std::function<std::string()> loadText;
        // ...and written back (at most 8000 bytes) whenever the text changes and on closing.
        std::function<void(const std::string&)> saveText;
        // decodeToolText: the readable form of a tools' clipboard text; other text unchanged.
        // Without it, pasted texts arrive as they are and a dropped value arrives without its unit.
        std::function<std::string(const std::string&)> decodeToolText;
        // Shows the pupil a message (the program's message box).
        std::function<void(const std::string&)> tell;
    };

    frmNotes(ClipboardPort& clipboard, PrinterPort& printer, Hooks hooks, QWidget* owner = nullptr);

    // Prints the text on the printer chosen before (no dialog); false when the printer failed.
    bool printMe();
    // Writes the text into the learner record now (also done on every change and on closing).
    void saveText();
    // Takes the learner record's text again, e.g. after another learner file was opened.
    void reloadText();
    // Closes the window for the main window (a utility toggle): the text is saved, closed() is
    // not emitted. The window deletes itself when closed.
    void unload();

    void mnuFileNew_Click();
    void mnuFilePrint_Click();
    void mnuFileExit_Click();
    void mnuEditCut_Click();
    void mnuEditCopy_Click();
    void mnuEditPaste_Click();
    // A tool value was dropped on the text box: it replaces the selection.
    void txtNotes_DragDrop();
    // Enables Cut, Copy and Paste as the Edit menu opens.
    void mnuEdit_Click();

    NotepadEdit* textBox() const { return text_; }
    QAction* cutAction() const { return cut_; }
    QAction* copyAction() const { return copy_; }
    QAction* pasteAction() const { return paste_; }

signals:
    // The pupil closed the notepad (File > Exit or the window's close button): the main window
    // toggles the Notepad utility off.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ClipboardPort& clipboard_;
    PrinterPort& printer_;
    Hooks hooks_;
    NotepadEdit* text_ = nullptr;
    QAction* cut_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* paste_ = nullptr;
    std::string saved_;
    bool unloading_ = false;
    bool replacing_ = false;
    bool toldOfReplacements_ = false;

    std::string currentText() const;
    std::string decoded(const std::string& text) const;
    void replaceSelection(const std::string& bytes);
    // Puts "?" in place of every character of the box that code page 1252 has no byte for.
    void keepOnlyWhatTheFileHolds();
    void buildMenus();
    void centreOnScreen();
};
