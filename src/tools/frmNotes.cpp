/*
 * Keeps a plain text box in step with the learner record through the Hooks. reloadText fills the
 * box with its signals blocked, and every later change runs saveText, which first puts "?" in
 * place of characters code page 1252 cannot hold and then writes only when the record form differs
 * from saved_. Cut, copy and paste go through ClipboardPort. A pasted or dropped tool value goes
 * through decodeToolText and readableValue; other pasted text goes in as Unicode. unload and a
 * plain close both save, but only a plain close emits closed().
 */
#include "tools/frmNotes.h"
#include "core/ProgramText.h"
#include "core/SessionState.h"
#include "platform/ClipboardPort.h"
#include "platform/Cp1252.h"
#include "platform/PrinterPort.h"
#include "platform/graphics/FontChoice.h"
#include "platform/graphics/ProgramFonts.h"
#include "tools/NotepadEdit.h"
#include "tools/NotepadPrinter.h"
#include <QShowEvent>
#include "tools/NotepadText.h"
#include "tools/ToolClipboardText.h"
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTextCursor>
#include <new>
#include <utility>
#include <vector>

namespace {
constexpr int kReplacedCharactersText = 282;

QString caption(int textNumber) { return cp1252ToUnicode(getText(textNumber)); }

QFont notepadFont()
{
    FontChoice spec;
    spec.name = "Arial";
    spec.size = 8.25;
    return ProgramFonts::font(spec);
}

// On paper the notes are printed a little larger than on screen, so that they read easily.
QFont printFont()
{
    QFont font = notepadFont();
    font.setPointSize(10);
    return font;
}
} // namespace

frmNotes::frmNotes(ClipboardPort& clipboard, PrinterPort& printer, Hooks hooks, QWidget* owner)
    : QMainWindow(owner, Qt::Window), clipboard_(clipboard), printer_(printer), hooks_(std::move(hooks))
{
    setObjectName(QStringLiteral("frmNotes"));
    // The window deletes itself when closed, so after unload() or Exit the main window must not
    // use its pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption(17));

    text_ = new NotepadEdit(this);
    text_->setObjectName(QStringLiteral("txtNotes"));
    text_->setAccessibleName(caption(17));
    text_->setFont(notepadFont());
    setCentralWidget(text_);
    buildMenus();

    connect(text_, &NotepadEdit::cutRequested, this, &frmNotes::mnuEditCut_Click);
    connect(text_, &NotepadEdit::copyRequested, this, &frmNotes::mnuEditCopy_Click);
    connect(text_, &NotepadEdit::pasteRequested, this, &frmNotes::mnuEditPaste_Click);
    connect(text_, &NotepadEdit::toolValueDropped, this, &frmNotes::txtNotes_DragDrop);
    // Every change to the box, whether typed, pasted, dropped or from File > New, goes through
    // saveText, so the record and the box never drift apart.
    connect(text_, &QPlainTextEdit::textChanged, this, &frmNotes::saveText);

    reloadText();
    resize(380, 280);
    centreOnScreen();
}

void frmNotes::buildMenus()
{
    QMenu* file = menuBar()->addMenu(caption(1));
    file->addAction(caption(2), this, &frmNotes::mnuFileNew_Click)->setObjectName(QStringLiteral("mnuFileNew"));
    file->addAction(caption(7), this, &frmNotes::mnuFilePrint_Click)->setObjectName(QStringLiteral("mnuFilePrint"));
    file->addSeparator();
    file->addAction(caption(9), this, &frmNotes::mnuFileExit_Click)->setObjectName(QStringLiteral("mnuFileExit"));

    QMenu* edit = menuBar()->addMenu(caption(157));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    // The text box handles these keys itself (through the program's clipboard); the menu only
    // shows them.
    cut_ = edit->addAction(caption(25), this, &frmNotes::mnuEditCut_Click);
    cut_->setShortcut(QKeySequence::Cut);
    copy_ = edit->addAction(caption(26), this, &frmNotes::mnuEditCopy_Click);
    copy_->setShortcut(QKeySequence::Copy);
    paste_ = edit->addAction(caption(27), this, &frmNotes::mnuEditPaste_Click);
    paste_->setShortcut(QKeySequence::Paste);
    // With the shortcuts bound only to the menu's own widget, the text box's own handling of these
    // keys is not joined by a second cut or paste from the menu.
    for (QAction* a : {cut_, copy_, paste_})
        a->setShortcutContext(Qt::WidgetShortcut);
    // The enabled states are worked out again each time the menu opens, because selection and
    // clipboard change in between.
    connect(edit, &QMenu::aboutToShow, this, &frmNotes::mnuEdit_Click);
}

void frmNotes::centreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // For example, an available area of 1920×1040 at (0,0) and the 380×280 window give (770, 380).
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

std::string frmNotes::currentText() const { return NotepadText::fromBox(text_->toPlainText()); }

void frmNotes::reloadText()
{
    const std::string stored = hooks_.loadText ? hooks_.loadText() : std::string();
    // saved_ holds the record form of what was loaded, so a later save of unchanged text calls no
    // hook.
    saved_ = NotepadText::toRecord(stored);
    // Without the blocker, setPlainText would fire textChanged and saveText would write the
    // just-loaded text straight back.
    const QSignalBlocker quiet(text_);
    text_->setPlainText(NotepadText::toBox(NotepadText::fromRecord(stored)));
}

void frmNotes::saveText()
{
    // The "?" insertions below fire textChanged themselves; this flag stops that nested call from
    // scanning and saving halfway through.
    if (replacing_)
        return;
    // The box is cleaned first so that the text saved is exactly what the pupil now sees.
    keepOnlyWhatTheFileHolds();
    const std::string text = NotepadText::toRecord(currentText());
    if (text == saved_)
        return;
    saved_ = text;
    if (hooks_.saveText)
        hooks_.saveText(text);
}

void frmNotes::keepOnlyWhatTheFileHolds()
{
    const QString all = text_->toPlainText(); // one character for every position of the box
    std::vector<std::pair<int, int>> unheld;   // position and length (2 for a surrogate pair)
    // A character outside the code page that is a surrogate pair counts as length 2, and the loop
    // skips its low half. A lone high surrogate counts as 1.
    for (int i = 0; i < all.size(); ++i) {
        const QChar c = all[i];
        if (c == QLatin1Char('\n') || cp1252CanHold(c.unicode()))
            continue;
        const int length = c.isHighSurrogate() && i + 1 < all.size() && all[i + 1].isLowSurrogate() ? 2 : 1;
        unheld.emplace_back(i, length);
        i += length - 1;
    }
    if (unheld.empty())
        return;
    replacing_ = true;
    QTextCursor cursor(text_->document());
    // As one edit block, all the replacements of one change undo together.
    cursor.beginEditBlock();
    // Working from the end keeps earlier positions valid. Replacing a pair at position 3 by one
    // "?" shifts everything after it one place to the left.
    for (auto it = unheld.rbegin(); it != unheld.rend(); ++it) {
        cursor.setPosition(it->first);
        cursor.setPosition(it->first + it->second, QTextCursor::KeepAnchor);
        cursor.insertText(QStringLiteral("?"));
    }
    cursor.endEditBlock();
    replacing_ = false;
    // The pupil is told only once per window. Because the window deletes itself on close, the
    // message can come again after it is reopened.
    if (!toldOfReplacements_ && hooks_.tell) {
        toldOfReplacements_ = true;
        hooks_.tell(getText(kReplacedCharactersText));
    }
}

std::string frmNotes::decoded(const std::string& text) const
{
    // Without a decoder, the text is only made readable.
    return NotepadText::readableValue(hooks_.decodeToolText ? hooks_.decodeToolText(text) : text);
}

void frmNotes::replaceSelection(const std::string& bytes)
{
    // insertText replaces the selection when there is one; otherwise it inserts at the cursor.
    text_->textCursor().insertText(NotepadText::toBox(bytes));
}

bool frmNotes::printMe()
{
    return NotepadPrinter(printer_).printMe(currentText(), printFont());
}

void frmNotes::mnuFileNew_Click() { text_->clear(); }

void frmNotes::mnuFilePrint_Click()
{
    // When no printer is chosen, nothing is printed and there is no beep.
    if (!printer_.choosePrinter())
        return;
    if (!printMe())
        QApplication::beep();
}

void frmNotes::mnuFileExit_Click() { close(); }

void frmNotes::mnuEdit_Click()
{
    const bool selected = text_->textCursor().hasSelection();
    cut_->setEnabled(selected);
    copy_->setEnabled(selected);
    // Paste is enabled from the byte form of the clipboard, while ordinary pasted text is read
    // from its Unicode form.
    paste_->setEnabled(!clipboard_.text().empty());
}

void frmNotes::mnuEditCopy_Click()
{
    const QTextCursor cursor = text_->textCursor();
    if (!cursor.hasSelection())
        return;
    clipboard_.setText(NotepadText::fromBox(cursor.selectedText()));
}

void frmNotes::mnuEditCut_Click()
{
    if (!text_->textCursor().hasSelection())
        return;
    // The selection is copied before it is removed. The removal then fires textChanged, which
    // saves.
    mnuEditCopy_Click();
    text_->textCursor().removeSelectedText();
}

void frmNotes::mnuEditPaste_Click()
{
    try {
        // Only a tool's tagged value is decoded: ordinary text (5 × 3, ¾, À) goes in as it is.
        const std::string bytes = clipboard_.text();
        if (ToolClipboardText::parse(bytes)) {
            replaceSelection(decoded(bytes));
            return;
        }
        QString plain = clipboard_.unicodeText();
        // "\r\n" is replaced before a lone "\r", so "a\r\nb" gets one line break, not two.
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        text_->textCursor().insertText(plain);
    } catch (const std::bad_alloc&) {
        QApplication::beep();
    }
}

void frmNotes::txtNotes_DragDrop()
{
    // The payload stays: the notepad only reads it.
    const SessionState& st = session();
    // Focus comes first so that the insertion lands at the box's own cursor.
    text_->setFocus();
    if (!hooks_.decodeToolText) {
        replaceSelection(NotepadText::readableValue(st.dragValue));
        return;
    }
    // The drag flags and value are joined into a tagged text, so that a drop is decoded the way a
    // pasted tool value is.
    replaceSelection(decoded("QuorvantaData," + std::to_string(st.dragFlags) + "," + st.dragValue));
}

void frmNotes::unload()
{
    // Read by closeEvent: when set, closed() is not emitted, so the main window's utility toggle
    // is not flipped a second time.
    unloading_ = true;
    close();
}

void frmNotes::showEvent(QShowEvent* event)
{
    // A hidden notepad is shown again for whichever learner is loaded now (File > New or Open
    // in between): it never carries one learner's notes into another's record. Its own text is in
    // the record already, as every change is saved at once.
    if (!event->spontaneous())
        reloadText();
    QMainWindow::showEvent(event);
}

void frmNotes::closeEvent(QCloseEvent* event)
{
    // The save comes before accepting, because the accepted close deletes the window.
    saveText();
    event->accept();
    if (!unloading_)
        emit closed();
}
