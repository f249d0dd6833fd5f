/*
 * Tests the notepad tool in three layers. NotepadText converts between the fixed-length stored
 * record, the single-byte text kept in it, the Unicode shown in the text box and the readable form
 * of tool values. NotepadPrinter lays the text out on pages through a recording printer port, with
 * a header, a rule and text lines, under page and line limits. The window tests build a frmNotes
 * whose hooks load and save the record, decode tool clipboard text and collect messages for the
 * pupil. They then check paste, drop, cut, the edit menu, printing and closing against what ends
 * up in the box and in the record.
 */
#include "core/ProgramText.h"
#include "core/SessionState.h"
#include "platform/ClipboardPort.h"
#include "platform/Cp1252.h"
#include "platform/PrinterPort.h"
#include "support/QtTestApp.h"
#include "support/TestEnvironment.h"
#include "tools/NotepadEdit.h"
#include "tools/NotepadPrinter.h"
#include "tools/NotepadText.h"
#include "tools/frmNotes.h"
#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <gtest/gtest.h>
#include <iterator>

using Kind = RecordingPrinter::Kind;

namespace {
// Builds the single byte the tools use for a superscript digit, 134 plus the digit. The readable
// cases below expect these bytes to turn into plain digits or into the ² and ³ signs.
std::string sup(int digit) { return std::string(1, static_cast<char>(134 + digit)); }
// Per the cases below, two of these bytes between a number and its exponent read as "E+".
const std::string kGap(1, '\xBE');
const std::string kFraction(1, '\xC0');
// Per the cases below, this byte before superscript digits marks a negative exponent.
const std::string kSuperMinus(1, '\xBB');
} // namespace

// --- The text and its forms ----------------------------------------------------------------

TEST(NotepadTextTest, RecordPaddingIsNotThePupilsText)
{
    std::string stored = "Working: 3x = 12";
    // Pads to the record length with spaces, as a stored record is.
    stored.resize(NotepadText::kLength, ' ');
    EXPECT_EQ(NotepadText::fromRecord(stored), "Working: 3x = 12");
    // A record of nothing but padding reads back as empty text.
    EXPECT_EQ(NotepadText::fromRecord(std::string(NotepadText::kLength, ' ')), "");
}

TEST(NotepadTextTest, StoringKeepsTheLast8000Bytes)
{
    std::string text;
    // Appends one digit per step until the text reaches 9000 bytes.
    for (int i = 0; text.size() < 9000; ++i)
        text += std::to_string(i % 10);
    const std::string kept = NotepadText::toRecord(text);
    EXPECT_EQ(kept.size(), 8000u);
    // The first 1000 bytes are dropped, so the newest 8000 remain.
    EXPECT_EQ(kept, text.substr(1000));
    // Blanks at the end do not push the pupil's words out.
    EXPECT_EQ(NotepadText::toRecord("short note" + std::string(9000, ' ')), "short note");
}

TEST(NotepadTextTest, BoxTextRoundTripsTheBytes)
{
    // A CP1252 byte string with CRLF line ends. 0x80, 0xA3 and 0xE9 must map to €, £ and é in the
    // box.
    const std::string bytes = "Line one\r\n\xA3" "5 \x80" "3 caf\xE9\r\n\r\nlast";
    const QString box = NotepadText::toBox(bytes);
    // Each CRLF becomes a single newline in the box, and the blank line between them survives.
    EXPECT_EQ(box, QString::fromUtf8("Line one\n£5 €3 café\n\nlast"));
    EXPECT_EQ(NotepadText::fromBox(box), bytes);
    // What the text box gives for a selection across lines.
    EXPECT_EQ(NotepadText::fromBox(QStringLiteral("a") + QChar(QChar::ParagraphSeparator) + "b"), "a\r\nb");
}

struct ReadableCase {
    const char* name;
    std::string value;
    std::string readable;
};

class NotepadReadableTest : public ::testing::TestWithParam<ReadableCase> {};

TEST_P(NotepadReadableTest, ToolValuesBecomePlainText)
{
    EXPECT_EQ(NotepadText::readableValue(GetParam().value), GetParam().readable);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NotepadReadableTest,
    ::testing::Values(ReadableCase{"PlainNumberAndUnit", "12.5cm", "12.5cm"},
                      ReadableCase{"SquareUnit", "12.5cm" + sup(2), "12.5cm\xB2"},
                      ReadableCase{"CubicUnit", "4m" + sup(3), "4m\xB3"},
                      ReadableCase{"CalculatorStandardForm", "1.5" + kGap + kGap + "12", "1.5E+12"},
                      ReadableCase{"NegativeExponentInAnswerForm", "3\xD7" "10" + kSuperMinus + sup(0) + sup(4),
                                   "3E-04"},
                      ReadableCase{"LongPower", "x" + sup(1) + sup(2), "x^12"},
                      ReadableCase{"Fraction", "3" + kFraction + "4", "3/4"},
                      ReadableCase{"MixedNumber", "2" + kFraction + "3" + kFraction + "4", "2 3/4"},
                      ReadableCase{"FreeText", "Add the tens, then the units", "Add the tens, then the units"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Printing ------------------------------------------------------------------------------

class NotepadPrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureQtApplication();
        // The printer's line height depends on its font, so setting it here makes lineHeight() in
        // the tests match the printout.
        printer.setFont(font);   // so that lineHeight() below is the printout's
    }
    RecordingPrinter printer;
    QFont font{QStringLiteral("Liberation Sans"), 10};

    std::vector<QString> headers() const
    {
        std::vector<QString> out;
        // Header lines are picked out by their fixed opening words, leaving only the body lines
        // among the other text calls.
        for (const auto& c : printer.callsOf(Kind::Text))
            if (c.text.startsWith("Quorvanta notes"))
                out.push_back(c.text);
        return out;
    }
    // Gives numbered lines, each ended by CRLF, so a test can pick its page breaks.
    static std::string lines(int count)
    {
        std::string text;
        for (int i = 1; i <= count; ++i)
            text += "line " + std::to_string(i) + "\r\n";
        return text;
    }
};

TEST_F(NotepadPrintTest, OneLineGivesOnePageWithHeaderRuleAndLine)
{
    ASSERT_TRUE(NotepadPrinter(printer).printMe("x = 4", font));
    // With line height h, the layout is: header at 0, rule at h + kRuleGap, first line of text at
    // 2h.
    const int h = printer.lineHeight();
    const auto texts = printer.callsOf(Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Quorvanta notes     Page: 1");
    EXPECT_EQ(texts[0].y, 0);
    EXPECT_EQ(texts[1].text, "x = 4");
    EXPECT_EQ(texts[1].y, 2 * h);
    const auto rules = printer.callsOf(Kind::Line);
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].x, 0);
    // The rule spans the full page width and is horizontal, since its y and y2 are equal.
    EXPECT_EQ(rules[0].x2, printer.pageWidth());
    EXPECT_EQ(rules[0].y, h + NotepadPrinter::kRuleGap);
    EXPECT_EQ(rules[0].y2, rules[0].y);
    EXPECT_EQ(printer.pagesPrinted(), 1);
    // A single page needs no NewPage call, and End closes the job.
    EXPECT_TRUE(printer.callsOf(Kind::NewPage).empty());
    EXPECT_EQ(printer.calls.back().kind, Kind::End);
}

TEST_F(NotepadPrintTest, EmptyTextPrintsNothing)
{
    EXPECT_TRUE(NotepadPrinter(printer).printMe("", font));
    // Text that is only blanks and line ends counts as empty too. Neither call touches the
    // printer, not even to begin a job.
    EXPECT_TRUE(NotepadPrinter(printer).printMe("   \r\n  ", font));
    EXPECT_TRUE(printer.calls.empty());
}

TEST_F(NotepadPrintTest, PagesTakeAtMost100Lines)
{
    // The page is made tall enough that only the 100-line limit can break pages.
    printer.height = 1000000;
    ASSERT_TRUE(NotepadPrinter(printer).printMe(lines(250), font));
    EXPECT_EQ(headers(), (std::vector<QString>{"Quorvanta notes     Page: 1", "Quorvanta notes     Page: 2",
                                               "Quorvanta notes     Page: 3"}));
    const auto texts = printer.callsOf(Kind::Text);
    const auto onPage = [&](int page) {
        // The count subtracts 1 for each page's header. So 250 lines give pages of 100, 100 and
        // 50.
        return std::count_if(texts.begin(), texts.end(), [&](const auto& c) { return c.page == page; }) - 1;
    };
    EXPECT_EQ(onPage(1), 100);
    EXPECT_EQ(onPage(2), 100);
    EXPECT_EQ(onPage(3), 50);
    EXPECT_EQ(texts.back().text, "line 250");
}

TEST_F(NotepadPrintTest, APageEndsWhereTheNextLineWouldNotFit)
{
    const int h = printer.lineHeight();
    // A page of 12h holds header, rule and ten text lines, so 25 lines give pages of 10, 10 and 5.
    printer.height = 12 * h;   // header, rule line and ten lines of text
    ASSERT_TRUE(NotepadPrinter(printer).printMe(lines(25), font));
    EXPECT_EQ(printer.pagesPrinted(), 3);
    for (const auto& c : printer.callsOf(Kind::Text))
        EXPECT_LE(c.y + h, printer.height) << c.text.toStdString();
}

TEST_F(NotepadPrintTest, StopsAfter100Pages)
{
    // A page of 3h holds header, rule and one text line, so 150 lines would need 150 pages.
    // Printing stops at 100 and still ends the job.
    printer.height = 3 * printer.lineHeight();   // one text line a page
    ASSERT_TRUE(NotepadPrinter(printer).printMe(lines(150), font));
    EXPECT_EQ(printer.pagesPrinted(), 100);
    EXPECT_EQ(printer.callsOf(Kind::Text).back().text, "line 100");
    EXPECT_EQ(printer.calls.back().kind, Kind::End);
}

TEST_F(NotepadPrintTest, PrinterFailuresAreReported)
{
    printer.failBegin = true;
    // Failing to begin the job or failing to end it both make printMe return false.
    EXPECT_FALSE(NotepadPrinter(printer).printMe("x", font));
    RecordingPrinter ending;
    ending.failEnd = true;
    EXPECT_FALSE(NotepadPrinter(ending).printMe("x", font));
}

// --- The window ----------------------------------------------------------------------------

class NotepadWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureQtApplication();
        env.useShippedProgramTexts();
        // The record starts as nothing but padding, as a stored record with no notes would.
        record.resize(NotepadText::kLength, ' ');
    }

    frmNotes* open(bool withDecoder = true)
    {
        frmNotes::Hooks hooks;
        // The hooks capture the fixture, so the record and the counters carry over when a test
        // opens a new window.
        hooks.loadText = [this] { return record; };
        hooks.saveText = [this](const std::string& text) {
            record = text;
            ++saves;
        };
        if (withDecoder) {
            // Stands in for the tools' decoder with the documented examples.
            hooks.decodeToolText = [this](const std::string& text) {
                decoderSaw.push_back(text);
                if (text == "QuorvantaData,5,12.5,>cm")
                    return std::string("12.5cm");
                if (text == "QuorvantaData,4,>mm")
                    return std::string("mm");
                return text.rfind("QuorvantaData,", 0) == 0 ? std::string() : text;
            };
        }
        hooks.tell = [this](const std::string& text) { told.push_back(text); };
        // Uses the test's own clipboard when one is set, otherwise the environment's.
        window = new frmNotes(clipboard ? *clipboard : static_cast<ClipboardPort&>(env.clipboard), printer, hooks);
        return window;
    }
    void TearDown() override
    {
        // The pointer is null if the window has already been destroyed, so only a live window is
        // unloaded.
        if (window)
            window->unload();
    }
    QString boxText() const { return window->textBox()->toPlainText(); }
    // Moves the cursor to `from`, then extends the selection to `to` while keeping the anchor.
    void select(int from, int to)
    {
        QTextCursor c = window->textBox()->textCursor();
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        window->textBox()->setTextCursor(c);
    }

    TestEnvironment env;
    RecordingPrinter printer;
    std::string record;
    int saves = 0;
    std::vector<std::string> decoderSaw;
    std::vector<std::string> told;
    ClipboardPort* clipboard = nullptr;   // another clipboard than the environment's
    QPointer<frmNotes> window;
};

// A system clipboard holding text from another program, characters of any script included.
struct UnicodeClipboard : ClipboardPort {
    QString held;
    // Stores text from the program as Unicode. text() converts back to CP1252, so characters
    // outside that set can only be seen through unicodeText().
    void setText(const std::string& text) override { held = cp1252ToUnicode(text); }
    std::string text() const override { return unicodeToCp1252(held); }
    QString unicodeText() const override { return held; }
};

TEST_F(NotepadWindowTest, CaptionsComeFromTheProgramTexts)
{
    open();
    EXPECT_EQ(window->windowTitle(), "Notepad");
    const auto menus = window->menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), "&File");
    EXPECT_EQ(menus[1]->text(), "&Edit");
    QStringList fileEntries;
    for (QAction* a : menus[0]->menu()->actions())
        fileEntries << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(fileEntries, (QStringList{"&New", "&Print...", "-", "E&xit"}));
}

TEST_F(NotepadWindowTest, TextRoundTripKeepsTheLast8000Of9000)
{
    record = "first notes";
    open();
    EXPECT_EQ(boxText(), "first notes");
    // Loading the record into the box does not count as a change, so saves stays 0.
    EXPECT_EQ(saves, 0);   // opening is not a change

    std::string long9000;
    for (int i = 0; long9000.size() < 9000; ++i)
        long9000 += static_cast<char>('a' + i % 26);
    window->textBox()->setPlainText(QString::fromLatin1(long9000));
    // Closing saves the box text through toRecord, which keeps its last 8000 bytes.
    window->close();
    EXPECT_EQ(record, long9000.substr(1000));

    open();
    EXPECT_EQ(boxText().toStdString(), long9000.substr(1000));
}

TEST_F(NotepadWindowTest, PastingAToolValueInsertsItsReadableForm)
{
    open();
    window->textBox()->setPlainText("Length = ?");
    // Selects the "?" at position 9, so the paste replaces it.
    select(9, 10);
    env.clipboard.setText("QuorvantaData,5,12.5,>cm");
    window->mnuEditPaste_Click();
    EXPECT_EQ(boxText(), "Length = 12.5cm");
    // The record already holds the pasted text before any close, so a paste is saved at once.
    EXPECT_EQ(record, "Length = 12.5cm");

    env.clipboard.setText("plain, text");
    // Text without the tool prefix passes through the decoder unchanged and goes in at the cursor,
    // right after the previous paste.
    window->mnuEditPaste_Click();
    EXPECT_EQ(boxText(), "Length = 12.5cmplain, text");
}

// Ordinary text is the pupil's own: none of the tools' rewriting of powers, standard form or
// fraction separators applies to it.
TEST_F(NotepadWindowTest, PastedPlainTextArrivesUnchanged)
{
    const char* texts[] = {"5 \u00D7 3 = 15", "\u00BE of 12", "\u00C0 bient\u00F4t", "2\u00B3 = 8", "1.5E+03",
                           "line one\r\nline two"};
    const char* shown[] = {"5 \u00D7 3 = 15", "\u00BE of 12", "\u00C0 bient\u00F4t", "2\u00B3 = 8", "1.5E+03",
                           "line one\nline two"};
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        // Each text gets a fresh empty record and a new window, so the pastes do not add up.
        record.assign(NotepadText::kLength, ' ');
        open();
        env.clipboard.setText(unicodeToCp1252(QString::fromUtf8(texts[i])));
        window->mnuEditPaste_Click();
        EXPECT_EQ(boxText(), QString::fromUtf8(shown[i])) << texts[i];
        window->unload();
    }
    // All these characters fit in CP1252, so the pupil is never told anything.
    EXPECT_TRUE(told.empty());
}

TEST_F(NotepadWindowTest, CharactersTheLearnerFileCannotHoldAreReplacedAtOnceAndThePupilToldOnce)
{
    UnicodeClipboard other;
    clipboard = &other;
    open();
    other.held = QString::fromUtf8("x \u2192 y, \u03C0r\u00B2 \U0001F600!");
    window->mnuEditPaste_Click();
    // The arrow, π and the emoji are each replaced by one "?"; the emoji counts as a single
    // character although it takes two UTF-16 units.
    EXPECT_EQ(boxText(), QString::fromUtf8("x ? y, ?r\u00B2 ?!"));
    EXPECT_EQ(record, unicodeToCp1252(QString::fromUtf8("x ? y, ?r\u00B2 ?!")));
    ASSERT_EQ(told.size(), 1u);
    // The pupil is told once, using program text 282.
    EXPECT_EQ(told[0], getText(282));

    // Typed or dropped the same way: replaced, but told only once.
    window->textBox()->insertPlainText(QString::fromUtf8(" \u221A2"));
    // Typed text is replaced the same way, but the message is not given a second time.
    EXPECT_TRUE(boxText().endsWith(" ?2"));
    EXPECT_EQ(told.size(), 1u);
    window->unload();

    // A character CP1252 can hold survives a save and a reload unchanged.
    record = unicodeToCp1252(QString::fromUtf8("kept \u00E9"));
    open();
    EXPECT_EQ(boxText(), QString::fromUtf8("kept \u00E9"));
}

// Text dragged from another program arrives through the text box's own drop: it goes in as it is,
// except what the learner file cannot hold, which shows as "?" at once.
TEST_F(NotepadWindowTest, TextDroppedFromAnotherProgramIsKeptAsTheFileWillHoldIt)
{
    const struct {
        const char* dropped;
        const char* kept;
        size_t told;   // over the drops so far
    } cases[] = {{"5 \u00D7 3 = 15, \u00BE of \u00C0", "5 \u00D7 3 = 15, \u00BE of \u00C0", 0},
                 {"x \u2192 y, \u03C0r\u00B2", "x ? y, ?r\u00B2", 1},
                 {"\u221A2", "?2", 1}};
    // The drag fields are cleared so that the window treats the drop as text from outside, not as
    // a tool value.
    session().dragFlags = 0; // nothing of the program's own tools is being dragged
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dropped);
        record.assign(NotepadText::kLength, ' ');
        // The window is opened once and reused, so the told counts add up over the cases: 0, then
        // 1, then still 1.
        if (!window)
            open();
        window->show();
        window->textBox()->clear();
        QMimeData data;
        data.setText(QString::fromUtf8(c.dropped));
        QWidget* target = window->textBox()->viewport();
        // The events go in Qt's drag order, enter, then move, then drop, sent to the viewport
        // where the text box takes drops.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDragMoveEvent move(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        EXPECT_EQ(boxText(), QString::fromUtf8(c.kept));
        EXPECT_EQ(record, unicodeToCp1252(QString::fromUtf8(c.kept)));
        EXPECT_EQ(told.size(), c.told);
    }
}

TEST_F(NotepadWindowTest, DropReplacesTheSelectionAndLeavesThePayload)
{
    open();
    window->textBox()->setPlainText("5 cm");
    select(2, 4);
    session().dragFlags = 4;
    session().dragValue = ">mm";
    // The payload reaches the decoder as the prefix, the flags and the value, here
    // "QuorvantaData,4,>mm". The decoded "mm" replaces the selected "cm".
    window->txtNotes_DragDrop();
    EXPECT_EQ(decoderSaw, (std::vector<std::string>{"QuorvantaData,4,>mm"}));
    EXPECT_EQ(boxText(), "5 mm");
    // The drop reads the session payload without clearing it.
    EXPECT_EQ(session().dragFlags, 4);
    EXPECT_EQ(session().dragValue, ">mm");
}

TEST_F(NotepadWindowTest, DropWithoutADecoderTakesTheValueItself)
{
    open(false);
    session().dragFlags = 1;
    session().dragValue = "7.5";
    window->txtNotes_DragDrop();
    // With no decoder hook, the raw drag value is inserted as it is.
    EXPECT_EQ(boxText(), "7.5");
}

TEST_F(NotepadWindowTest, EditMenuFollowsSelectionAndClipboard)
{
    open();
    window->textBox()->setPlainText("abc");
    // The menu state is worked out again each time the Edit menu opens. With no selection and
    // nothing on the clipboard, cut, copy and paste are all off.
    window->mnuEdit_Click();
    EXPECT_FALSE(window->cutAction()->isEnabled());
    EXPECT_FALSE(window->copyAction()->isEnabled());
    EXPECT_FALSE(window->pasteAction()->isEnabled());

    select(0, 2);
    env.clipboard.setText("x");
    window->mnuEdit_Click();
    EXPECT_TRUE(window->cutAction()->isEnabled());
    EXPECT_TRUE(window->copyAction()->isEnabled());
    EXPECT_TRUE(window->pasteAction()->isEnabled());
}

TEST_F(NotepadWindowTest, CutPutsTheSelectionOnTheClipboardWithLineEnds)
{
    open();
    window->textBox()->setPlainText("one\ntwo\nthree");
    // Positions 0 to 7 cover "one\ntwo". The newline becomes CRLF both on the clipboard and in the
    // record.
    select(0, 7);
    window->mnuEditCut_Click();
    EXPECT_EQ(env.clipboard.text(), "one\r\ntwo");
    EXPECT_EQ(boxText(), "\nthree");
    EXPECT_EQ(record, "\r\nthree");
}

TEST_F(NotepadWindowTest, NewEmptiesTheNotes)
{
    record = "old working";
    open();
    window->mnuFileNew_Click();
    EXPECT_EQ(boxText(), "");
    // New empties the box and saves the empty text at once.
    EXPECT_EQ(record, "");
}

TEST_F(NotepadWindowTest, ClosingByThePupilAsksTheMainWindowToToggleTheUtility)
{
    int closedSignals = 0;
    open();
    QObject::connect(window.data(), &frmNotes::closed, [&] { ++closedSignals; });
    // Leaving through Exit emits closed once, so the main window can turn the utility off.
    window->mnuFileExit_Click();
    EXPECT_EQ(closedSignals, 1);

    open();
    QObject::connect(window.data(), &frmNotes::closed, [&] { ++closedSignals; });
    // Unloading the window emits no closed signal, so the count stays at 1.
    window->unload();
    EXPECT_EQ(closedSignals, 1);
}

TEST_F(NotepadWindowTest, PrintAsksForAPrinterThenPrintsTheText)
{
    open();
    window->textBox()->setPlainText("a\nb");
    printer.acceptDialog = false;
    window->mnuFilePrint_Click();
    // If the print dialog is refused, nothing is sent to the printer.
    EXPECT_TRUE(printer.calls.empty());

    printer.acceptDialog = true;
    window->mnuFilePrint_Click();
    EXPECT_EQ(printer.dialogsShown, 2);
    const auto texts = printer.callsOf(Kind::Text);
    // The two lines of the box print as two text calls after the header.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1].text, "a");
    EXPECT_EQ(texts[2].text, "b");
}
