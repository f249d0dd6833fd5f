/*
 * Tests the key-steps viewer and the pieces it uses. OfferedKeySteps keeps the distinct titles,
 * sorts them and gives the window height. KeyStepToolTransfer turns a title into clipboard text or
 * into the drag payload held in the session. The fixture builds a frmKeyPoints with a recording
 * context menu, host callbacks that log placement and utility toggles, and a reload counter. It
 * then drives the viewer through offering, drawing, clicking, pressing keys and closing. The
 * session's questionShown flag decides whether the viewer shows the tree or a message, so each
 * test resets it afterwards.
 */
#include "RecordingContextMenu.h"
#include "ToolWindowEvents.h"
#include "core/ProgramText.h"
#include "core/SessionState.h"
#include "support/TestEnvironment.h"
#include "tools/KeyStepToolTransfer.h"
#include "tools/OfferedKeySteps.h"
#include "tools/frmKeyPoints.h"
#include <QLabel>
#include <QPointer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using namespace ToolWindowEvents;

// Titles are kept case-sensitively, so "Add" and "add" are both kept. Sorting is by byte value:
// capitals come before small letters, and the 0x80 byte comes after both, as an unsigned value
// would.
TEST(OfferedKeySteps, KeepsEachTitleOnceAndSortsByCharacterCode)
{
    OfferedKeySteps offered;
    for (const char* title : {"simplify", "Add", "Simplify", "add", "Add", "\x80uro sums", "Zero"})
        offered.add(title);
    EXPECT_EQ(offered.titles().size(), 6u); // the second "Add" is the only one dropped
    EXPECT_EQ(offered.sorted(), (std::vector<std::string>{"Add", "Simplify", "Zero", "add", "simplify", "\x80uro sums"}));
}

TEST(OfferedKeySteps, AWindowHasRoomForAtLeastTwoRows)
{
    // The height is 16 pixels a row plus 28, with at least two rows. So 0, 1 and 2 titles all give
    // 2 × 16 + 28 = 60, 3 gives 76 and 10 gives 188.
    const struct { int titles, height; } cases[] = {{0, 60}, {1, 60}, {2, 60}, {3, 76}, {10, 188}};
    for (const auto& c : cases)
        EXPECT_EQ(OfferedKeySteps::heightFor(c.titles), c.height) << c.titles;
}

TEST(KeyStepToolTransfer, KeyStepsTravelAsFreeText)
{
    KeyStepToolTransfer transfer;
    // The clipboard form is the prefix, the number 2, then the title unchanged, commas included.
    // armDrag puts the same number and title into the session's drag fields.
    EXPECT_EQ(transfer.clipboardText("Add the tens, then the units"), "QuorvantaData,2,Add the tens, then the units");
    transfer.armDrag("Simplify");
    EXPECT_EQ(session().dragFlags, 2);
    EXPECT_EQ(session().dragValue, "Simplify");
    // The drag fields live in the shared session, so they are cleared here to keep them from
    // leaking into later tests.
    session().dragFlags = 0;
    session().dragValue.clear();
}

class KeyStepsViewerTest : public ::testing::Test {
protected:
    TestEnvironment env;
    RecordingContextMenu menu;
    std::vector<std::string> hostCalls;
    int reloads = 0;
    QPointer<frmKeyPoints> viewer;

    // Each test starts with no question showing, so the viewer opens in its message state.
    void SetUp() override
    {
        env.useShippedProgramTexts();
        env.services.contextMenu = &menu;
        session().questionShown = kFalse;
        // The host callbacks only record what they are asked, so a test can check both the order
        // and the arguments of placement and toggle calls.
        ToolWindowHost host;
        host.rememberPlacement = [this](int u, int left, int top) {
            hostCalls.push_back("place " + std::to_string(u) + " " + std::to_string(left) + "," + std::to_string(top));
        };
        host.utilityToggle = [this](int u) { hostCalls.push_back("toggle " + std::to_string(u)); };
        // The reload callback only counts calls. Building the viewer already runs it once, as the
        // first fixture test expects.
        viewer = new frmKeyPoints(env.services, nullptr, host, [this] { ++reloads; });
        viewer->move(40, 60);
        viewer->show();
    }
    void TearDown() override
    {
        // The QPointer becomes null if the widget has already been destroyed, and deleting null
        // does nothing.
        delete viewer.data();
        session().questionShown = kFalse;
    }

    // Clears the tree, adds each title and then draws with true. Drawing with true shows the tree
    // even though questionShown is still false.
    void offer(std::initializer_list<const char*> titles)
    {
        viewer->clearTree();
        for (const char* t : titles)
            viewer->addNewKP(t);
        viewer->drawTheTree(true);
    }
    std::vector<std::string> shownTitles()
    {
        std::vector<std::string> out;
        for (int i = 0; i < viewer->tree()->topLevelItemCount(); ++i)
            out.push_back(viewer->tree()->topLevelItem(i)->text(0).toStdString());
        return out;
    }
    // Gives the centre of a row in the viewer's own coordinates. The row rectangle is in viewport
    // coordinates, and the mouse helpers send events to the viewer.
    QPoint at(int row)
    {
        QTreeWidget* tree = viewer->tree();
        return tree->viewport()->mapTo(viewer.data(), tree->visualItemRect(tree->topLevelItem(row)).center());
    }
    // Program texts are byte strings, read here as Latin-1 so they compare with the widget's
    // QString text.
    QString text(int n) { return QString::fromLatin1(getText(n).c_str()); }
};

TEST_F(KeyStepsViewerTest, LoadsWithoutAQuestionShowingMessage135)
{
    EXPECT_EQ(viewer->windowTitle(), text(16));
    // Construction alone has run the reload callback once.
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(viewer->tree()->isVisible());
    EXPECT_TRUE(viewer->message()->isVisible());
    EXPECT_EQ(viewer->message()->text(), text(135));
    // With no titles the window takes the two-row minimum of 60 pixels.
    EXPECT_EQ(viewer->height(), 60);
}

TEST_F(KeyStepsViewerTest, AQuestionWithoutKeyStepsShowsMessage140)
{
    // Offering nothing still reloads, bringing the count to 2, but with a question now drawn the
    // empty list gives message 140 rather than 135.
    offer({});
    EXPECT_EQ(reloads, 2);
    EXPECT_FALSE(viewer->tree()->isVisible());
    EXPECT_EQ(viewer->message()->text(), text(140));
}

TEST_F(KeyStepsViewerTest, ListsTheOfferedTitlesSortedWithTitlesDifferingInCaseBoth)
{
    // The repeated "Add the numerators" is dropped, while the two spellings of "simplify" that
    // differ only in case are both listed.
    offer({"simplify the fraction", "Add the numerators", "Simplify the fraction", "Add the numerators"});
    EXPECT_TRUE(viewer->tree()->isVisible());
    EXPECT_FALSE(viewer->message()->isVisible());
    EXPECT_EQ(shownTitles(), (std::vector<std::string>{"Add the numerators", "Simplify the fraction", "simplify the fraction"}));
    // Three rows give 3 × 16 + 28 = 76 pixels.
    EXPECT_EQ(viewer->height(), 3 * 16 + 28);
    // nodeKey returns the title stored on a row, which is what copying and dragging use.
    EXPECT_EQ(frmKeyPoints::nodeKey(viewer->tree()->topLevelItem(0)), "Add the numerators");
}

TEST_F(KeyStepsViewerTest, OneTitleGivesTheHeightOfTwo)
{
    offer({"Add the numerators"});
    EXPECT_EQ(viewer->height(), 60);
    // With one title the window keeps the two-row height of 60 pixels, and the tree is expected to
    // be at least 5 pixels taller than the window.
    EXPECT_GE(viewer->tree()->height(), viewer->height() + 5);
}

TEST_F(KeyStepsViewerTest, WithoutAQuestionTheViewersOwnRedrawKeepsTheMessage)
{
    viewer->addNewKP("Add the numerators");
    // Without an argument, drawing follows questionShown: while it is false the message stays up
    // although a title was added.
    viewer->drawTheTree();
    EXPECT_EQ(viewer->message()->text(), text(135));
    session().questionShown = kTrue;
    // The title added before the flag was set is still held and appears once the question shows.
    viewer->drawTheTree();
    EXPECT_EQ(shownTitles(), (std::vector<std::string>{"Add the numerators"}));
}

TEST_F(KeyStepsViewerTest, DoubleClickCopiesTheKeyStep)
{
    offer({"Add the numerators", "Simplify"});
    // Row 1 is "Simplify", because the titles are sorted.
    doubleClick(viewer.data(), at(1));
    EXPECT_EQ(env.clipboard.text(), "QuorvantaData,2,Simplify");
    // Copying also records the viewer's own target in the session.
    EXPECT_EQ(session().clipboardTarget, frmKeyPoints::kClipboardTarget);
}

TEST_F(KeyStepsViewerTest, CtrlCCopiesTheSelectedKeyStep)
{
    offer({"Add the numerators", "Simplify"});
    click(viewer.data(), at(0));
    // The click first selects row 0, so Ctrl+C copies that row's title.
    key(viewer->tree(), Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier);
    EXPECT_EQ(env.clipboard.text(), "QuorvantaData,2,Add the numerators");
}

TEST_F(KeyStepsViewerTest, RightClickOffersCopyAndHelp241)
{
    offer({"Add the numerators"});
    // A right-click on a row opens the menu with help topic 241 and a copy entry. copyField then
    // copies the row that was clicked.
    click(viewer.data(), at(0), Qt::RightButton);
    ASSERT_EQ(menu.calls.size(), 1u);
    EXPECT_EQ(menu.calls[0].helpTopic, "241");
    EXPECT_TRUE(menu.calls[0].withCopy);
    viewer->copyField();
    EXPECT_EQ(env.clipboard.text(), "QuorvantaData,2,Add the numerators");

    // A point 3 pixels above the bottom edge lies under the only row, so no row is hit and the
    // menu comes without copy.
    click(viewer.data(), QPoint(5, viewer->height() - 3), Qt::RightButton); // below the last row
    ASSERT_EQ(menu.calls.size(), 2u);
    EXPECT_FALSE(menu.calls[1].withCopy);
}

TEST_F(KeyStepsViewerTest, LeftPressPutsTheKeyStepInTheDragPayload)
{
    offer({"Add the numerators"});
    // Pressing alone fills the drag payload; the drag does not wait for a move.
    press(viewer.data(), at(0));
    EXPECT_EQ(session().dragFlags, 2);
    EXPECT_EQ(session().dragValue, "Add the numerators");
    // Releasing ends the press. The shared drag fields are then reset by hand, since the viewer
    // leaves them set.
    release(viewer.data(), at(0));
    session().dragFlags = 0;
    session().dragValue.clear();
}

TEST_F(KeyStepsViewerTest, ClosingRemembersThePlaceAndTurnsTheUtilityOff)
{
    viewer->close();
    // Closing first reports utility 3 with the window's current position, and only then toggles
    // utility 3 off.
    EXPECT_EQ(hostCalls, (std::vector<std::string>{"place 3 " + std::to_string(viewer->x()) + "," +
                                                       std::to_string(viewer->y()),
                                                   "toggle 3"}));
}

} // namespace

namespace {

// The OfferedKeySteps object outlives both viewers, so a second viewer built on it shows what the
// first one stored.
TEST(KeyStepsViewerLoading, AReopenedViewerListsTheQuestionsKeyStepsKeptForIt)
{
    TestEnvironment env;
    env.useShippedProgramTexts();
    session().questionShown = kTrue;
    OfferedKeySteps offered;
    {
        // The first viewer is destroyed at the end of this block; only the shared OfferedKeySteps
        // keeps "Simplify".
        frmKeyPoints first(env.services, nullptr, {}, {}, &offered);
        first.clearTree();
        first.addNewKP("Simplify");
        first.drawTheTree(true);
    }
    // No draw call is made here, so the list must be filled while the viewer is being built.
    frmKeyPoints reopened(env.services, nullptr, {}, {}, &offered);
    ASSERT_EQ(reopened.tree()->topLevelItemCount(), 1);
    EXPECT_EQ(frmKeyPoints::nodeKey(reopened.tree()->topLevelItem(0)), "Simplify");
    session().questionShown = kFalse;
}

} // namespace
