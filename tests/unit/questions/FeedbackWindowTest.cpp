/*
 * Checks the feedback windows shown after marking: how prepare sizes a Correct, Not quite right or
 * Please note window from its text and any picture line, and which keys and clicks close it. It
 * also checks where FeedbackWindows places a window on an 800 by 600 screen area, using a
 * FeedbackPlacement read through a callback. Placement tests check the window passed to the
 * environment's modal host and the message and asker stored in the session. A last fixture joins a
 * MarkingChecker, the windows and a QuestionEngine, and checks that one submit brings up a note
 * window and then the result window.
 */
#include "DialogClicks.h"
#include "QuestionFixture.h"
#include "core/SessionState.h"
#include "platform/graphics/VbColour.h"
#include "presenter/MarkupRenderer.h"
#include "questions/FeedbackWindows.h"
#include "questions/MarkingChecker.h"
#include "questions/frmCorrect.h"
#include "questions/frmPleaseNote.h"
#include "questions/frmWrong.h"
#include "support/QtTestApp.h"
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QApplication>

namespace {
struct FeedbackWindowFixture : ::testing::Test {
    TestEnvironment env;

    FeedbackWindowFixture()
    {
        // A Qt application has to exist before any of the windows below can be built.
        ensureQtApplication();
        env.makeVolume();
        env.useShippedProgramTexts();
        // The picture test relies on this bitmap being 40 by 60 pixels of one solid colour.
        env.addMediaFile("mathDemo\\pictures\\owl.bmp", solidBmp(40, 60, 0x3060C0));
    }
    // A window's image for looking at, only when asked for.
    static void keep(FeedbackWindow& window, const char* name)
    {
        snapshotIfAsked(window, std::string("marking-") + name);
    }
};

TEST_F(FeedbackWindowFixture, OneWordMakesTheNarrowestWindow)
{
    frmCorrect window(env.services);
    window.prepare("Good");
    // 128 pixels is the window's width for a single short word; longer text widens it to the
    // widest line plus 8, as the next test shows.
    EXPECT_EQ(window.width(), 128);
    // One line: the text ends 12 pixels below its top, and 52 more make room for Continue.
    EXPECT_EQ(window.height(), 5 + 12 + 52);
    // Continue is centred: its left edge sits half of the space the button leaves in the 128-pixel
    // window.
    EXPECT_EQ(window.continueButton()->x(), (128 - FeedbackWindow::kButtonWidth) / 2);
    // The button's top is 22: the 5-pixel top margin and the 12-pixel line, then a 5-pixel gap.
    EXPECT_EQ(window.continueButton()->y(), 17 + 5);
    keep(window, "correct-one-word");
}

TEST_F(FeedbackWindowFixture, WidthFollowsTheWidestLine)
{
    frmWrong window(env.services);
    // Lines split at carriage returns, so this gives three lines, and the long middle one sets the
    // width.
    window.prepare("Short\rA much longer line of feedback text than the first\rmid");
    EXPECT_GT(window.widest(), 120);
    EXPECT_EQ(window.width(), window.widest() + 8);
    // Each line adds 12 pixels: 5 + 36 + 52 = 93.
    EXPECT_EQ(window.height(), 5 + 3 * 12 + 52);
    keep(window, "wrong-three-lines");
}

TEST_F(FeedbackWindowFixture, EndingsAddFullAndHalfBreaks)
{
    frmWrong plain(env.services);
    plain.prepare("line");
    frmWrong halfAndExtra(env.services);
    halfAndExtra.prepare("line*_");
    frmWrong half(env.services);
    half.prepare("line*");
    // "*_": one break first, a half break (the line's font size), then the usual break.
    EXPECT_EQ(halfAndExtra.height() - plain.height(), 12 + 8);
    // A bare '*' adds only the 8-pixel half break, with no extra full break.
    EXPECT_EQ(half.height() - plain.height(), 8);
}

TEST_F(FeedbackWindowFixture, APictureLineStartsTheTextBesideThePicture)
{
    frmCorrect window(env.services);
    window.prepare("$owl.bmp\rWell done");
    ASSERT_TRUE(window.pictureShown());
    // Picture 40 wide with its border at x 3: the text starts 7 pixels to its right.
    const int textLeft = 3 + 42 + 7;
    EXPECT_GT(window.widest(), textLeft);
    // A short text still makes the window as tall as the picture (62 with its border).
    EXPECT_EQ(window.height(), 62 - 2 + 52);
    // Samples the middle of the 40 by 60 picture, which is drawn from x 3 and y 2.
    EXPECT_EQ(window.image().pixel(3 + 20, 2 + 30), vbRgb(0xC06030));
    // Nothing of the text is drawn left of the picture's gap.
    for (int y = 64; y < window.height() - 40; ++y)
        for (int x = 0; x < textLeft; ++x)
            ASSERT_EQ(window.image().pixel(x, y), vbRgb(0x8FCF97)) << x << "," << y;
    keep(window, "correct-picture");
}

TEST_F(FeedbackWindowFixture, DesignsDifferInCaptionColourAndKeys)
{
    frmCorrect correct(env.services);
    frmWrong wrong(env.services);
    frmPleaseNote note(env.services);
    // Each case pairs a design with its caption, its background at pixel (1,1), and whether Return
    // sent to the window itself closes it.
    struct Case { FeedbackWindow* window; const char* caption; std::uint32_t colour; bool enterCloses; };
    for (const Case& c : {Case{&correct, "Correct!", 0x8FCF97, false}, Case{&wrong, "Not quite right", 0xAFAFFF, true},
                          Case{&note, "Please note", 0x80FFFF, true}}) {
        c.window->prepare("Text");
        EXPECT_EQ(c.window->windowTitle(), c.caption);
        EXPECT_EQ(c.window->continueButton()->text(), "Continue");
        EXPECT_EQ(c.window->image().pixel(1, 1), vbRgb(c.colour)) << c.caption;
        c.window->show();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // Return goes to the window, not to its button: Correct stays open, and the other two
        // close.
        QApplication::sendEvent(c.window, &enter);
        EXPECT_EQ(c.window->isVisible(), !c.enterCloses) << c.caption;
        // Hides Correct, which Return left open.
        c.window->hide();
    }
    // A note with markup and three lines, kept only as a snapshot; nothing here is checked.
    note.prepare("Always write a #bzero#\rbefore the decimal point\r(ie 0.14, not .14)");
    keep(note, "please-note");
}

TEST_F(FeedbackWindowFixture, EnterOnTheFocusedContinueClosesEveryWindow)
{
    frmCorrect correct(env.services);
    frmWrong wrong(env.services);
    frmPleaseNote note(env.services);
    for (FeedbackWindow* window : std::initializer_list<FeedbackWindow*>{&correct, &wrong, &note}) {
        window->prepare("Text");
        // showPrepared comes before show, and focus is then expected to be on Continue.
        window->showPrepared();
        window->show();
        EXPECT_TRUE(window->continueButton()->hasFocus() || window->focusWidget() == window->continueButton())
            << window->windowTitle().toStdString();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // Unlike the previous test, Return reaches the focused Continue button, and that closes
        // Correct too.
        QApplication::sendEvent(window->continueButton(), &enter);
        EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
    }
}

TEST_F(FeedbackWindowFixture, ContinueClosesTheWindow)
{
    frmWrong window(env.services);
    window.prepare("Text");
    window.show();
    window.continueButton()->click();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(FeedbackWindowFixture, AMissingHashIsReportedOnceAndDropsTheRest)
{
    frmWrong window(env.services);
    // The # opens markup that is never closed; repaint is what makes the renderer report it
    // through the prompter.
    window.prepare("Good #bbold\rnext");
    window.repaint();
    // Counts the reports rather than just finding one, so the message must appear exactly once
    // although more text follows on another line.
    EXPECT_EQ(std::count(env.prompter.shown.begin(), env.prompter.shown.end(),
                         std::string(MarkupRenderer::kMissingHash)), 1);
}

// --- Placing ---

struct PlacementFixture : FeedbackWindowFixture {
    // The getter lambda returns this by value on each call, so a test may change it after the
    // fixture is built, as the floating test does.
    FeedbackPlacement placement;
    // Its address is the asker the session is expected to record.
    QWidget question;
    std::unique_ptr<FeedbackWindows> windows;

    PlacementFixture()
    {
        placement.docked = true;
        placement.mainWindow = {100, 50};
        placement.workArea = {4, 60};
        placement.questionLeft = 300;
        placement.floatingWindow = {400, 100};
        placement.asker = &question;
        windows = std::make_unique<FeedbackWindows>(env.services, nullptr, [this] { return placement; });
        // 800 by 600 is the bound that the bottom and right-edge tests check against.
        windows->setScreenArea(QRect(0, 0, 800, 600));
    }
};

TEST_F(PlacementFixture, DockedWindowSitsBelowTheBlock)
{
    // The third argument, 120, adds straight into the window's y.
    windows->showResult(FeedbackPresenter::Kind::Correct, "Right", 120);
    frmCorrect& window = windows->correctWindow();
    EXPECT_EQ(env.modalHost.lastShown, &window);
    // x 399 = 100 + 4 + 300 - 5; y 339 = 50 + 60 + 120 + 10 + 99.
    EXPECT_EQ(window.pos(), QPoint(100 + 4 + 300 - 5, 50 + 60 + 120 + 10 + 99));
    EXPECT_EQ(session().feedbackMessage, "Right");
    EXPECT_EQ(session().feedbackAsker, &question);
}

TEST_F(PlacementFixture, FloatingWindowSitsBelowTheBlockAndToTheLeft)
{
    // Only this field changes; the getter hands the altered copy to the next showResult.
    placement.docked = false;
    windows->showResult(FeedbackPresenter::Kind::Wrong, "Wrong", 120);
    // Floating placement starts from the floating window's corner: x 385 = 400 - 15, y 245 = 100 +
    // 120 + 25.
    EXPECT_EQ(windows->wrongWindow().pos(), QPoint(400 - 15, 100 + 120 + 25));
}

TEST_F(PlacementFixture, AWindowThatWouldLeaveTheBottomGoesAboveItsPlace)
{
    windows->showResult(FeedbackPresenter::Kind::Correct, "Right", 400);
    frmCorrect& window = windows->correctWindow();
    // 619 for a block of 400, already below the 600-pixel screen bottom before the window's own
    // height.
    const int usualTop = 50 + 60 + 400 + 10 + 99;
    ASSERT_GT(usualTop + window.height(), 600);
    // The window is instead moved up by its own height plus another 50.
    EXPECT_EQ(window.y(), usualTop - window.height() - 50);
}

TEST_F(PlacementFixture, AWindowStaysInsideTheRightEdge)
{
    // Docked x would be 100 + 4 + 760 - 5 = 859, beyond the 800-pixel edge.
    placement.questionLeft = 760;
    windows->showResult(FeedbackPresenter::Kind::Correct, "Right", 0);
    frmCorrect& window = windows->correctWindow();
    // The window is pulled left until its right edge meets the screen's right edge.
    EXPECT_EQ(window.x() + window.width(), 800);
}

TEST_F(PlacementFixture, NoteWindowsAreMadeForEachNoteAndRightAndWrongAreKept)
{
    windows->showResult(FeedbackPresenter::Kind::Note, "Note", 0);
    EXPECT_NE(env.modalHost.lastShown, nullptr);
    windows->showResult(FeedbackPresenter::Kind::Correct, "One", 0);
    FeedbackWindow* first = &windows->correctWindow();
    windows->showResult(FeedbackPresenter::Kind::Correct, "Two", 0);
    // The same Correct window comes back for the second result, with its text replaced.
    EXPECT_EQ(&windows->correctWindow(), first);
    EXPECT_EQ(first->messageText(), "Two");
    // Three showings in all: the note and both results.
    EXPECT_EQ(env.modalHost.shownCount, 3);
}
} // namespace

namespace {
TEST_F(FeedbackWindowFixture, KeptWindowsGoWithTheMainWindow)
{
    auto owner = std::make_unique<QWidget>();
    // An empty placement callback, since only the window's parent is looked at here.
    FeedbackWindows windows(env.services, owner.get(), {});
    QPointer<FeedbackWindow> kept = &windows.correctWindow();
    EXPECT_EQ(kept->parentWidget(), owner.get());
    owner.reset();
    // Deleting the owner deletes its child window, and the QPointer sees it gone.
    EXPECT_TRUE(kept.isNull());
    // Asked again, it is made anew (and the presenter's own end does not delete it twice).
    EXPECT_EQ(windows.correctWindow().parentWidget(), nullptr);
}

// The marking and the windows together, as the question window uses them.
struct MarkedQuestionFixture : QuestionFixture {
    MarkingChecker checker;
    std::unique_ptr<FeedbackWindows> windows;

    MarkedQuestionFixture()
    {
        env.useShippedProgramTexts();
        session().decimalSeparator = '.';
        // A default placement, since only the order and text of the windows matter here.
        windows = std::make_unique<FeedbackWindows>(env.services, nullptr, [] { return FeedbackPlacement{}; });
        windows->setScreenArea(QRect(0, 0, 800, 600));
        QuestionPorts p = ports();
        p.checker = &checker;
        p.feedback = windows.get();
        // The engine comes last because its ports point at the checker and windows built above.
        engine = std::make_unique<QuestionEngine>(env.services, p);
    }
};

TEST_F(MarkedQuestionFixture, NoteThenResultWindowComeUpInTurn)
{
    std::vector<std::string> seen;
    for (int i = 0; i < 2; ++i)
        env.modalHost.queue([&seen](QWidget& w) {
            seen.push_back(w.windowTitle().toStdString() + ": " +
                           static_cast<FeedbackWindow&>(w).messageText());
        });
    runScript(script({"@weightingscore 2", "#[n]", "@answer 2, 2.5cm", "@feedback 2", "Well done.", "@feedback 0, ?",
                      "Look again."}));
    type(1, "2.6");
    submit();
    ASSERT_EQ(seen.size(), 2u);
    // Only the note's title is checked; 13 is the length of "Please note: ".
    EXPECT_EQ(seen[0].substr(0, 13), "Please note: ");
    // The result window shows the text given after the second @feedback line.
    EXPECT_EQ(seen[1], "Not quite right: Look again.");
    EXPECT_EQ(env.modalHost.lastShown, &windows->wrongWindow());
}
} // namespace
