/*
 * Drives frmOptionControl, the topic menu window, with mouse and key events. It checks the model,
 * the session state and what the fixture records: run mode dialogs shown and their offers,
 * prompter messages, help topics asked for, popup menus opened and the staff room images handed
 * over. The tests cover moving through levels, ticking boxes, the GO button's press, release and
 * hover looks, starting runs, score board text, right-click help, background pictures for each
 * subject area, and reporting a missing picture. selectedRun replays the walk the run control
 * would take. OwnMenusTest builds the window with empty hooks so that it creates its own popup
 * menus.
 */
#include "MenuWindowFixture.h"
#include <QMenu>

namespace {

class TopicMenuWindowTest : public MenuWindowFixture {
protected:
    // Every learning point a run-selected walk yields, as the run control would go through them.
    std::vector<int> selectedRun()
    {
        // Pattern 2 is the run-selected walk that getDatabaseInformation follows below.
        st().runPattern = 2;
        std::vector<int> found;
        // Each step asks for the node after n, and 0 ends the walk. The cap of 50 keeps a cycling
        // walk from hanging the test.
        for (int n = db->getDatabaseInformation(1, 3); n != 0 && found.size() < 50; n = db->getDatabaseInformation(n, 3))
            found.push_back(n);
        return found;
    }
};

TEST_F(TopicMenuWindowTest, ClicksSelectAndDoubleClicksOpenDownAndTitlesLeadBackUp)
{
    click(captionOf(1));
    EXPECT_EQ(menu->selectedEntry(), 1);
    // Entry 3 is grey, so the click neither selects it nor clears entry 1.
    click(captionOf(3));  // grey: ignored
    EXPECT_EQ(menu->selectedEntry(), 1);

    doubleClick(captionOf(1));
    EXPECT_EQ(menu->model().level(), 2);
    // Opening a level clears the selection.
    EXPECT_EQ(menu->selectedEntry(), TopicMenuModel::kNone);
    doubleClick(captionOf(1));
    doubleClick(captionOf(2));
    EXPECT_EQ(menu->model().level(), 4);
    // The second shown topic is stored as course position 3, because the hidden Higher topic is
    // skipped on screen but not in the path.
    EXPECT_EQ(st().menuPath, (std::array<std::int16_t, 5>{0, 1, 1, 3, 0}));
    EXPECT_EQ(menu->model().entry(1).caption, "Significant figures");

    // Title 21 goes up two levels at once, to level 2, and title 20 goes on to the first level.
    doubleClick(captionOf(21));
    EXPECT_EQ(menu->model().level(), 2);
    doubleClick(captionOf(20));
    EXPECT_EQ(menu->model().level(), 1);
    EXPECT_EQ(runModeShown, 0);
}

TEST_F(TopicMenuWindowTest, KeysMoveOpenGoUpAndTick)
{
    menu->setFocus();
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(menu->selectedEntry(), 2);
    key(Qt::Key_Return);
    EXPECT_EQ(menu->model().level(), 2);
    key(Qt::Key_Down);
    // At levels below the first, Down from no selection visits the title lines before the entries.
    EXPECT_EQ(menu->selectedEntry(), 20);  // the subject title line comes first
    key(Qt::Key_Down);
    key(Qt::Key_Enter);
    // At level 3, three Downs pass 20 and 21 and land on entry 1, which Return opens.
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Down);
    key(Qt::Key_Return);
    ASSERT_EQ(menu->model().level(), 4);
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_Down);
    EXPECT_EQ(menu->selectedEntry(), 1);
    key(Qt::Key_Space);
    // Ticking a learning point sets its byte to 1 and marks its topic 2, partly ticked.
    EXPECT_EQ(byteAt({2, 1, 1, 1}), 1);
    EXPECT_EQ(byteAt({2, 1, 1, 0}), 2);
    key(Qt::Key_Backspace);
    EXPECT_EQ(menu->model().level(), 3);
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    // The extra Backspace at the first level changes nothing.
    key(Qt::Key_Backspace);
    EXPECT_EQ(menu->model().level(), 1);
    EXPECT_EQ(runModeShown, 0);
}

TEST_F(TopicMenuWindowTest, EnterOnALearningPointStartsIt)
{
    menu->setFocus();
    // The keys open Number, Fractions and Adding. Up from no selection at level 4 then picks the
    // last entry, "Mixed && numbers", and Return starts it.
    for (int k : {Qt::Key_Down, Qt::Key_Return, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return, Qt::Key_Down,
                  Qt::Key_Down, Qt::Key_Down, Qt::Key_Return, Qt::Key_Up, Qt::Key_Return})
        key(k);
    ASSERT_EQ(runModeShown, 1);
    EXPECT_EQ(selectedRun(), (std::vector<int>{course.node("Mixed && numbers")}));
}

TEST_F(TopicMenuWindowTest, ClickingACheckBoxTogglesItsNodeAndTheTitleBoxesFollow)
{
    doubleClick(captionOf(2));  // Algebra
    doubleClick(captionOf(1));
    doubleClick(captionOf(1));
    click(checkOf(2));
    EXPECT_EQ(byteAt({2, 1, 1, 2}), 1);
    // One of the topic's two points is ticked, so the topic title shows 2.
    EXPECT_EQ(menu->model().checkState(22), 2);
    click(checkOf(22));
    // Ticking the topic fills it to 3 and leaves the group title partly ticked at 2.
    EXPECT_EQ(menu->model().checkState(22), 3);
    EXPECT_EQ(menu->model().checkState(21), 2);
    EXPECT_EQ(byteAt({2, 1, 1, 1}), 1) << "the topic's tick carries down to its learning points";
    // A quick second click on the box is a second toggle.
    mouse(QEvent::MouseButtonDblClick, checkOf(2));
    EXPECT_EQ(byteAt({2, 1, 1, 2}), 0);
    // After the point is unticked, the topic's box still reads 3.
    EXPECT_EQ(menu->model().checkState(22), 3);
    click(checkOf(22));
    EXPECT_EQ(byteAt({2, 1, 1, 1}), 0);
    EXPECT_EQ(menu->model().checkState(22), 0);
    // Clicks on boxes tick and untick but never open or leave a level.
    EXPECT_EQ(menu->model().level(), 4);
}

TEST_F(TopicMenuWindowTest, ALearningPointShowsOnlyTickedOrUnticked)
{
    doubleClick(captionOf(2));  // Algebra
    doubleClick(captionOf(1));
    doubleClick(captionOf(1));
    setByte({2, 1, 1, 1}, 2);  // bit 1 left over from an older learner file
    setByte({2, 1, 1, 2}, 3);
    EXPECT_EQ(menu->model().checkState(1), 0);
    // At learning point level only bit 0 shows, so 2 reads 0 and 3 reads 1.
    EXPECT_EQ(menu->model().checkState(2), 1);
}

TEST_F(TopicMenuWindowTest, TheWholeCourseBoxTicksEverything)
{
    click(checkOf(5));
    EXPECT_EQ(st().wholeCourse, kTrue);
    // With the whole-course flag set, every line reads 3.
    EXPECT_EQ(menu->model().checkState(1), 3);
    EXPECT_EQ(menu->model().checkState(5), 3);
    click(checkOf(5));
    EXPECT_EQ(st().wholeCourse, kFalse);
    EXPECT_EQ(menu->model().checkState(4), 0);
}

TEST_F(TopicMenuWindowTest, GoStartsTheSelectionThroughTheRunModeDialog)
{
    doubleClick(captionOf(1));
    doubleClick(captionOf(1));
    doubleClick(captionOf(1));
    click(captionOf(22));
    // Ticking subject area 4 as well makes a ticked run available alongside the selected one.
    setByte({4, 0, 0, 0}, 3);
    const QPoint go = TopicMenuLayout::kGo.center();
    mouse(QEvent::MouseButtonPress, go);
    // The press alone only changes the look. The release over the button is what starts the run.
    EXPECT_EQ(menu->goLook(), MenuPictures::GoLook::Pressed);
    EXPECT_EQ(runModeShown, 0);
    mouse(QEvent::MouseButtonRelease, go);
    EXPECT_EQ(menu->goLook(), MenuPictures::GoLook::Normal);
    ASSERT_EQ(runModeShown, 1);
    // Each pair records what the run mode dialog was offered: the ticked run first, the selected
    // run second.
    EXPECT_EQ(offers, (std::vector<std::pair<bool, bool>>{{true, true}}));
    EXPECT_EQ(st().walkTarget, (std::array<std::int16_t, 5>{0, 1, 1, 1, 0}));
    EXPECT_EQ(selectedRun(), (std::vector<int>{course.node("Common denominators"), course.node("Mixed && numbers")}));
}

TEST_F(TopicMenuWindowTest, GoWithNothingSelectedAndNothingTickedSaysWhy)
{
    click(TopicMenuLayout::kGo.center());
    EXPECT_EQ(runModeShown, 0);
    EXPECT_TRUE(offers.empty());
    EXPECT_EQ(env.prompter.shown, (std::vector<std::string>{"T281"}));
    menu->setFocus();
    key(Qt::Key_Return);
    // Return on the keyboard with nothing to start shows the same message again.
    EXPECT_EQ(env.prompter.shown.size(), 2u);
    // Released elsewhere, a press on the button starts nothing and says nothing.
    click(captionOf(1));
    mouse(QEvent::MouseButtonPress, TopicMenuLayout::kGo.center());
    mouse(QEvent::MouseButtonRelease, captionOf(1));
    EXPECT_EQ(runModeShown, 0);
    EXPECT_EQ(env.prompter.shown.size(), 2u);
}

TEST_F(TopicMenuWindowTest, GoAfterTickingASubjectAreaStartsWhatIsTickedInIt)
{
    click(checkOf(2));  // Algebra
    // Clicking a subject area's box ticks it fully, which the model accepts for a start.
    EXPECT_EQ(menu->model().checkState(2), 3);
    click(TopicMenuLayout::kGo.center());
    ASSERT_EQ(runModeShown, 1);
    EXPECT_TRUE(env.prompter.shown.empty());
    EXPECT_TRUE(offers.back().first) << "the ticked run is offered";
}

TEST_F(TopicMenuWindowTest, GoWithOnlyTicksOffersTheTickedRunAlone)
{
    setByte({2, 0, 0, 0}, 3);
    click(TopicMenuLayout::kGo.center());
    ASSERT_EQ(runModeShown, 1);
    EXPECT_EQ(offers.back(), std::make_pair(true, false));
}

TEST_F(TopicMenuWindowTest, DoubleClickOnTheWholeCourseOffersTheExamOverAnUnrestrictedWalk)
{
    // A stale target is set first; the whole-course walk ignores it and covers all 6 points.
    st().walkTarget = {0, 3, 3, 3, 3};
    doubleClick(captionOf(5));
    ASSERT_EQ(runModeShown, 1);
    EXPECT_EQ(offers.back(), std::make_pair(false, false));
    EXPECT_EQ(selectedRun().size(), 6u);
}

TEST_F(TopicMenuWindowTest, TheGoButtonLightsUpWhileThePointerIsOverIt)
{
    // moveOut reads the pointer from the session's cursorX and cursorY in screen coordinates, so
    // the button centre is mapped to global coordinates.
    const QPoint over = menu->mapToGlobal(TopicMenuLayout::kGo.center());
    st().cursorX = over.x();
    st().cursorY = over.y();
    menu->moveOut();
    EXPECT_EQ(menu->goLook(), MenuPictures::GoLook::Hover);
    // Moving 100 pixels left takes the pointer off the button.
    st().cursorX = over.x() - 100;
    menu->moveOut();
    EXPECT_EQ(menu->goLook(), MenuPictures::GoLook::Normal);
}

struct HelpCase {
    std::vector<int> path;
    bool onScore;  // the score label rather than the caption
    int line;
    const char* topic;
};

TEST_F(TopicMenuWindowTest, RightClicksAskForTheirHelpTopics)
{
    const HelpCase cases[] = {
        {{}, false, 1, "216"}, {{}, false, 4, "219"},
        {{}, false, 3, "218"}, {{}, false, 5, "253"},
        {{}, true, 2, "244"},   {{1}, false, 1, "220"},
        {{1, 1}, false, 2, "221"}, {{1, 1, 1}, false, 1, "222"},
        {{1, 1, 1}, true, 22, "244"},
    };
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line << " after " << c.path.size() << " levels");
        while (menu->model().level() > 1)
            key(Qt::Key_Backspace);
        for (int e : c.path)
            doubleClick(captionOf(e));
        contextMenu.topics.clear();
        click(c.onScore ? scoreOf(c.line) : captionOf(c.line), Qt::RightButton);
        EXPECT_EQ(contextMenu.topics, (std::vector<std::string>{c.topic}));
    }
    contextMenu.topics.clear();
    click(TopicMenuLayout::kGo.center(), Qt::RightButton);
    EXPECT_EQ(contextMenu.topics, (std::vector<std::string>{"215"}));
    // A right-click on GO asks for help only and never starts a run.
    EXPECT_EQ(runModeShown, 0);
}

TEST_F(TopicMenuWindowTest, RightClicksOnBoxesAndTheScoreViewOpenTheMainWindowsMenus)
{
    click(checkOf(1), Qt::RightButton);
    EXPECT_EQ(checkBoxMenus, 1);
    // A right-click on a box opens the main window's box menu and leaves the tick unchanged.
    EXPECT_EQ(byteAt({1, 0, 0, 0}), 0);
    click(TopicMenuLayout::kViewType.center(), Qt::RightButton);
    EXPECT_EQ(scoreViewMenus, 1);
    EXPECT_TRUE(contextMenu.topics.empty());
}

TEST_F(TopicMenuWindowTest, DoubleClickingTheScoreViewTwiceReturnsToTheFirstView)
{
    mark(1, {1, 1, 1, 1}, 1, 2);
    menu->updateScoreBoard();
    EXPECT_EQ(menu->scoreText(1), "50%");
    mouse(QEvent::MouseButtonDblClick, TopicMenuLayout::kViewType.center());
    EXPECT_EQ(st().scoreView, 2);
    // In the second view an entry with marks shows the dashes placeholder, which carries two
    // trailing spaces.
    EXPECT_EQ(menu->scoreText(1), "----  ");
    // Calling the handler directly switches back the same way a second double-click would.
    menu->ViewType_dblClick();
    EXPECT_EQ(st().scoreView, 1);
    EXPECT_EQ(menu->scoreText(1), "50%");
}

TEST_F(TopicMenuWindowTest, TheScoreBoardFillsTitlesAndEntriesButNotTheWholeCourse)
{
    st().tier = 1;
    mark(1, {1, 1, 1, 2}, 3, 4);
    doubleClick(captionOf(1));
    doubleClick(captionOf(1));
    doubleClick(captionOf(1));
    EXPECT_EQ(menu->scoreText(20), "75%");
    EXPECT_EQ(menu->scoreText(22), "75%");
    EXPECT_EQ(menu->gradeText(22), "T93  ");
    // Entry 1 has no marks, so it shows dashes and no grade.
    EXPECT_EQ(menu->scoreText(1), "----  ");
    EXPECT_EQ(menu->gradeText(1), "");
    EXPECT_EQ(menu->scoreText(2), "75%");
}

TEST_F(TopicMenuWindowTest, TheWholeCourseEntryHasNoScore)
{
    // The whole-course line's score stays empty while an ordinary unmarked entry shows dashes.
    EXPECT_EQ(menu->scoreText(5), "");
    EXPECT_EQ(menu->scoreText(1), "----  ");
}

struct BackgroundCase {
    // subject is the first-level line to open; 0 means staying on the first level and redrawing.
    int subject;  // opened from the first level; 0 none
    VBool colour;
    const char* background;
    const char* staffRoom;
};

TEST_F(TopicMenuWindowTest, TheBackgroundAndStaffRoomFollowTheSubjectArea)
{
    const BackgroundCase cases[] = {
        {0, kTrue, "geneback.bmp", "stafcol.bmp"}, {1, kTrue, "babback.bmp", "stafbab.bmp"},
        {2, kTrue, "fibback.bmp", "staffib.bmp"},  {4, kTrue, "pasback.bmp", "stafpas.bmp"},
        {2, kFalse, "plnbgd.bmp", "staffib.bmp"},  {0, kFalse, "plnbgd.bmp", "stafcol.bmp"},
    };
    for (const BackgroundCase& c : cases) {
        SCOPED_TRACE(c.background);
        // Going back to the first level first makes captionOf(subject) hit a first-level line.
        while (menu->model().level() > 1)
            key(Qt::Key_Backspace);
        // With colour off, the background becomes the plain picture, but the staff room still
        // follows the subject area.
        st().backgroundColour = c.colour;
        if (c.subject != 0)
            doubleClick(captionOf(c.subject));
        else
            menu->drawBackGround();
        EXPECT_EQ(menu->backgroundName(), c.background);
        EXPECT_EQ(menu->staffRoomName(), c.staffRoom);
    }
    EXPECT_TRUE(env.prompter.shown.empty());
}

TEST_F(TopicMenuWindowTest, TheStaffRoomIsHandedOverSeeThroughAndTheWipeReplacesIt)
{
    ASSERT_FALSE(staffRooms.empty());
    const QImage room = staffRooms.back();
    ASSERT_FALSE(room.isNull());
    EXPECT_EQ(qAlpha(room.pixel(0, 0)), 0);  // palette entry 10 is see-through

    menu->clearStaffRoomPicture();
    // clearStaffRoomPicture hands over an opaque image and forgets the staff room's name.
    ASSERT_FALSE(staffRooms.back().isNull());
    EXPECT_EQ(qAlpha(staffRooms.back().pixel(0, 0)), 255);  // the bare desk covers the room
    EXPECT_EQ(menu->staffRoomName(), "");
    // Back on the menu the staff room is read again.
    menu->drawBackGround();
    EXPECT_EQ(menu->staffRoomName(), "stafcol.bmp");
    EXPECT_EQ(qAlpha(staffRooms.back().pixel(0, 0)), 0);
}

TEST_F(TopicMenuWindowTest, AMissingPictureIsReportedWithRetryAndCancel)
{
    std::filesystem::remove(env.mediaRoot() / "mathint" / "babback.bmp");
    doubleClick(captionOf(1));
    ASSERT_EQ(env.prompter.shown.size(), 1u);
    // The prompt joins two message strings and offers Retry and Cancel; the test then expects a
    // program exit.
    EXPECT_EQ(env.prompter.shown[0], "T185 T197");
    EXPECT_EQ(env.prompter.buttonsShown[0], PromptButtons::RetryCancel);
    EXPECT_TRUE(env.programExit.exitRequested());
    // The missing background leaves the name empty.
    EXPECT_EQ(menu->backgroundName(), "");
    // The staff room of the subject area still loads.
    EXPECT_EQ(menu->staffRoomName(), "stafbab.bmp");
}

} // namespace

namespace {

// Without the main window's menus the topic menu opens its own copies.
class OwnMenusTest : public MenuWindowFixture {
protected:
    OwnMenusTest()
    {
        // Empty hooks replace the fixture's window, so this one has no main-window menus to use.
        menu = std::make_unique<frmOptionControl>(nullptr, env.services, *db, TopicMenuHooks{});
        // The window is reset before drawing, so the background and scores follow the restored
        // level.
        menu->reset();
        menu->drawBackGround();
        menu->updateScoreBoard();
        menu->show();
    }
};

TEST_F(OwnMenusTest, TheCheckBoxMenuCarriesTheFiveCommandsAndHelp)
{
    const QList<QAction*> actions = menu->checkBoxMenu()->actions();
    // Five commands followed by the help entry, six actions in all.
    ASSERT_EQ(actions.size(), 6);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("T35"));
    EXPECT_EQ(actions[4]->text(), QStringLiteral("T39"));
    actions[0]->trigger();
    EXPECT_EQ(st().wholeCourse, kTrue);
    actions[1]->trigger();
    // The second command clears the ticks, so entry 1 reads 0.
    EXPECT_EQ(menu->model().checkState(1), 0);
    actions[5]->trigger();
    EXPECT_EQ(contextMenu.topics, (std::vector<std::string>{"254"}));
}

TEST_F(OwnMenusTest, TheScoreViewMenuOffersTheOtherView)
{
    click(TopicMenuLayout::kViewType.center(), Qt::RightButton);
    // The menu holds one action, and it names the view that is not current.
    QAction* view = menu->scoreViewMenu()->actions()[0];
    EXPECT_EQ(view->text(), QStringLiteral("T65"));
    view->trigger();
    EXPECT_EQ(st().scoreView, 2);
    menu->scoreViewMenu()->hide();
    click(TopicMenuLayout::kViewType.center(), Qt::RightButton);
    // The same QAction pointer shows the new text, so reopening the menu relabels its existing
    // action.
    EXPECT_EQ(view->text(), QStringLiteral("T66"));
    // Each popup is hidden before the next click, so the right-click reaches the window.
    menu->scoreViewMenu()->hide();
}

} // namespace
