/*
 * Checks KeyStepMenuList layout on its own, then the real frmkeyStepMenu driven by a
 * LearningPointEngine. MenuFixture links the engine and the menu both ways, runs a script to its
 * end with fast forward, and opens the menu through keySteps_Click. Tests send mouse and key
 * events to entry labels or to the menu. They then check the engine's current key point, whether
 * the menu is visible, the recorded drags and context-menu requests, and the clipboard. The menu
 * is destroyed before the engine.
 */
#include "KeyStepDoubles.h"
#include "LpEngineFixture.h"
#include "platform/graphics/VbColour.h"
#include "presenter/KeyStepMenuList.h"
#include "presenter/frmkeyStepMenu.h"
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

TEST(KeyStepMenuList, SeeAlsoEntriesComeFirstAndKeyPointsCountFromTheFirstKeyPoint)
{
    KeyStepMenuList list;
    list.reset();
    // A See Also entry's leading digit is not shown, and each caption gets a trailing space.
    list.add("2Multiplying out brackets", KeyStepMenuList::SeeAlso);
    list.add("1Adding fractions", KeyStepMenuList::SeeAlso);
    list.add("Add the numerators", KeyStepMenuList::KeyStep);
    list.add("Summary", KeyStepMenuList::SummaryStep);
    EXPECT_EQ(list.at(1).caption, "Multiplying out brackets ");
    EXPECT_EQ(list.at(2).caption, "Adding fractions ");
    EXPECT_EQ(list.at(3).caption, "Add the numerators ");
    // Positions 1 and 2 are references 1 and 2. Position 3 is key point 1, and the summary at 4 is
    // key point 2. Position 5, past the four entries, gives 0 for both.
    const struct { int position, keyPoint, seeAlso; } cases[] = {{1, 0, 1}, {2, 0, 2}, {3, 1, 0}, {4, 2, 0}, {5, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(list.keyPointOf(c.position), c.keyPoint) << c.position;
        EXPECT_EQ(list.seeAlsoOf(c.position), c.seeAlso) << c.position;
    }
    // The first key point starts 5 pixels below the divider under the references.
    EXPECT_EQ(list.at(3).top, list.dividerTop() + KeyStepMenuList::kDividerHeight + 5);
    // Entries follow each other with no gap: the next top is the previous bottom plus one.
    EXPECT_EQ(list.at(4).top, list.at(3).bottom() + 1);
}

TEST(KeyStepMenuList, HeightLeavesRoomForTheHeaderPictures)
{
    // The third height works out as 26 + 105 - 1 + 2 + 8 = 140.
    const struct { int seeAlso, keyPoints, height; } cases[] = {
        {0, 1, 128},   // 120 pixels, then 8 more
        {1, 2, 213},   // with references the least is 85 more
        {0, 7, 26 + 7 * 15 - 1 + 2 + 8},   // entries below 105 pixels set the height themselves
    };
    for (const auto& c : cases) {
        KeyStepMenuList list;
        list.reset();
        for (int i = 0; i < c.seeAlso; ++i)
            list.add("1Ref", KeyStepMenuList::SeeAlso);
        for (int i = 0; i < c.keyPoints; ++i)
            list.add("Step", KeyStepMenuList::KeyStep);
        EXPECT_EQ(list.height(), c.height) << c.seeAlso << " references, " << c.keyPoints << " key points";
        // The bottom picture's top is 8 + 79 pixels above the bottom edge, e.g. 128 - 87 = 41.
        EXPECT_EQ(list.bottomPictureTop(), c.height - 8 - 79);
    }
}

TEST(KeyStepMenuList, HoldsTwentyEntries)
{
    KeyStepMenuList list;
    list.reset();
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(list.add("Step", KeyStepMenuList::KeyStep));
    // The 21st add is refused and the count stays at 20.
    EXPECT_FALSE(list.add("One too many", KeyStepMenuList::KeyStep));
    EXPECT_EQ(list.count(), 20);
}

// A learning point with two See Also references and three key points, at its end, with the real
// menu as its Key Steps pop-up.
struct MenuFixture : LpEngineFixture {
    RecordingTransfer transfer;
    RecordingMenuRequests contextMenu;
    std::unique_ptr<frmkeyStepMenu> keyStepMenu;

    MenuFixture()
    {
        // services receives the recorder before the menu is built with those services.
        env.services.contextMenu = &contextMenu;
        keyStepMenu = std::make_unique<frmkeyStepMenu>(env.services, nullptr, &transfer);
        LearningPointEngine::Hooks hooks;
        hooks.run = &run;
        hooks.course = &course;
        hooks.keyStepMenu = keyStepMenu.get();
        // The menu reaches the engine through the hooks and the engine is handed back with
        // setInvoker. Both links are needed for a chosen entry to move the engine.
        engine = std::make_unique<LearningPointEngine>(env.services, hooks, true);
        keyStepMenu->setInvoker(engine.get());
        course.titles[1] = "Add the numerators";
        course.titles[2] = "Simplify the fraction";
        // Titles 1 and 2 give the captions for "@keyPoint 1" and "@keyPoint 2", while "@keyPoint
        // 9999,All together" carries its caption inline. Mask 7 lets both references be listed at
        // tier 1.
        course.tierMasks["2Multiplying out brackets"] = 7;
        course.tierMasks["1Adding fractions"] = 7;
        session().tier = 1;
        // With fast forward, processCommands runs past every @prompt, so the engine ends on key
        // point 3 before the menu opens.
        session().fastForward = kTrue;
        engine->setScript(script({"@seeAlso 2Multiplying out brackets", "@seeAlso 1Adding fractions", "@keyPoint 1",
                                  "one", "@prompt", "@keyPoint 2", "two", "@prompt", "@keyPoint 9999,All together",
                                  "three", "@prompt"}));
        engine->reset();
        engine->processCommands();
        // This opens the menu that the tests then drive.
        engine->keySteps_Click();
    }
    ~MenuFixture() override
    {
        // The menu goes first because it holds the engine given to it by setInvoker.
        keyStepMenu.reset();
        engine.reset();
    }

    QLabel* entry(int n) { return keyStepMenu->entryLabel(n); }
    void mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held)
    {
        // A fixed point inside the label, with its global position worked out from the widget.
        const QPoint at(3, 5);
        QMouseEvent event(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &event);
    }
    void clickEntry(int n, Qt::MouseButton button = Qt::LeftButton)
    {
        // The press reports the button as held. The release reports none held.
        mouse(entry(n), QEvent::MouseButtonPress, button, button);
        mouse(entry(n), QEvent::MouseButtonRelease, button, Qt::NoButton);
    }
    void key(int qtKey)
    {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
        QCoreApplication::sendEvent(keyStepMenu.get(), &press);
    }
    // The entry's text colour, read from its palette.
    QColor colour(int n) { return entry(n)->palette().color(QPalette::WindowText); }
};

TEST_F(MenuFixture, ListsTheReferencesFirstThenTheKeyPointsInTheirColours)
{
    ASSERT_TRUE(keyStepMenu->isVisible());
    // Five entries: two references and three key points.
    ASSERT_EQ(keyStepMenu->list().count(), 5);
    const struct { const char* caption; int kind; std::uint32_t colour; } expected[] = {
        {"Multiplying out brackets ", 3, 0x50},
        {"Adding fractions ", 3, 0x50},
        {"Add the numerators ", 2, 0x5000},
        {"Simplify the fraction ", 2, 0x5000},
        {"All together ", 1, 0x000000},
    };
    for (int n = 1; n <= 5; ++n) {
        const auto& e = expected[n - 1];
        EXPECT_EQ(entry(n)->text().toStdString(), e.caption) << n;
        EXPECT_EQ(keyStepMenu->list().at(n).kind, e.kind) << n;
        EXPECT_EQ(colour(n), vbColour(e.colour)) << n;
    }
    // The highlight starts on the first entry.
    EXPECT_EQ(keyStepMenu->list().highlighted(), 1);
}

TEST_F(MenuFixture, ChoosingTheSecondKeyPointShowsItAndHidesTheMenu)
{
    // The fixture leaves the engine on key point 3, and entry 4 is the second key point.
    ASSERT_EQ(engine->currentKeyPoint(), 3);
    clickEntry(4);
    EXPECT_EQ(engine->currentKeyPoint(), 2);
    EXPECT_FALSE(keyStepMenu->isVisible());
    // The text of key point 2 is recorded again after the jump.
    EXPECT_NE(std::find(recordTexts().begin(), recordTexts().end(), "two"), recordTexts().end());
}

TEST_F(MenuFixture, ArrowKeysWrapRoundAndEnterChoosesTheHighlightedEntry)
{
    // The highlight starts at entry 1, so Up wraps round to entry 5.
    key(Qt::Key_Up); // from the first entry to the last
    EXPECT_EQ(keyStepMenu->list().highlighted(), 5);
    key(Qt::Key_Down); // from the last entry to the first
    EXPECT_EQ(keyStepMenu->list().highlighted(), 1);
    // Three Downs take the highlight from entry 1 to entry 4, the second key point.
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_EQ(engine->currentKeyPoint(), 2);
    EXPECT_FALSE(keyStepMenu->isVisible());
}

TEST_F(MenuFixture, EnterOnAReferenceOpensItInTheSecondWindow)
{
    // One Down moves to entry 2. Enter looks the reference up with its leading digit kept and asks
    // the run control for the learning point.
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_EQ(course.lookedUp.back(), "1Adding fractions");
    EXPECT_EQ(run.calls.back(), "requestLP");
    EXPECT_FALSE(keyStepMenu->isVisible());
}

TEST_F(MenuFixture, PointerOverAnEntryHighlightsIt)
{
    mouse(entry(4), QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(keyStepMenu->list().highlighted(), 4);
    // The highlight bar sits 2 pixels above the entry's top.
    EXPECT_EQ(keyStepMenu->list().highlightBarTop(), keyStepMenu->list().at(4).top - 2);
}

TEST_F(MenuFixture, CopyOnARightClickedKeyStepPutsTheToolText)
{
    // Entry 3 is the first key point. The session's clipboard and context targets point to the
    // menu, which is what lets the later copyField work.
    clickEntry(3, Qt::RightButton);
    ASSERT_EQ(contextMenu.calls.size(), 1u);
    EXPECT_EQ(contextMenu.calls[0].helpTopic, "232");
    EXPECT_TRUE(contextMenu.calls[0].withCopy);
    EXPECT_EQ(session().clipboardTarget, frmkeyStepMenu::kClipboardTarget);
    auto* target = dynamic_cast<EditTarget*>(session().contextTarget.data());
    ASSERT_EQ(target, keyStepMenu.get());
    target->copyField();
    // The line is made by RecordingTransfer::clipboardText from the key point's title.
    EXPECT_EQ(env.clipboard.text(), "QuorvantaData,2,Add the numerators");
    EXPECT_EQ(engine->currentKeyPoint(), 3); // a right click chooses nothing
}

TEST_F(MenuFixture, OtherEntriesOfferOnlyTheirHelp)
{
    // Entry 5 is the final entry and entry 1 a reference. Each gets its own help topic, and
    // neither is offered copy.
    clickEntry(5, Qt::RightButton);
    clickEntry(1, Qt::RightButton);
    ASSERT_EQ(contextMenu.calls.size(), 2u);
    EXPECT_EQ(contextMenu.calls[0].helpTopic, "232");
    EXPECT_FALSE(contextMenu.calls[0].withCopy);
    EXPECT_EQ(contextMenu.calls[1].helpTopic, "245");
    EXPECT_FALSE(contextMenu.calls[1].withCopy);
    // After right clicks on non-key-step entries, copyField leaves the clipboard empty.
    keyStepMenu->copyField();
    EXPECT_EQ(env.clipboard.text(), "");
}

TEST_F(MenuFixture, OnlyAKeyStepEntryIsDragged)
{
    // Pressing arms a drag with the title, and a move with the button held starts it.
    mouse(entry(3), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(transfer.armed.back(), "Add the numerators");
    mouse(entry(3), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(transfer.drags, 1);
    mouse(entry(3), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);

    // Entry 5 is not a key step, so drags stays at 1.
    mouse(entry(5), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    mouse(entry(5), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(transfer.drags, 1);
}

TEST_F(MenuFixture, LosingTheFocusHidesTheMenu)
{
    QWidget other;
    other.show();
    // Making another window active takes the focus from the menu, and the menu hides.
    QApplication::setActiveWindow(keyStepMenu.get());
    ASSERT_TRUE(keyStepMenu->isVisible());
    QApplication::setActiveWindow(&other);
    EXPECT_FALSE(keyStepMenu->isVisible());
}

TEST_F(MenuFixture, IsPlacedBesideTheLearningPointAndRaisedWhenTall)
{
    QWidget workArea;
    workArea.move(100, 50);
    workArea.show();
    keyStepMenu->setWorkAreaOrigin([&] { return workArea.mapToGlobal(QPoint(0, 0)); });
    const QPoint origin = workArea.mapToGlobal(QPoint(0, 0));
    // The left offset is 277 with no question shown, 297 with a question shown in run mode 2, and
    // 11 with a question shown in run mode 1. The top is 290 below the origin, raised by however
    // much the height exceeds 120; a height of 140 puts it at 270.
    const struct { VBool questionShown; int runMode; int left; } cases[] = {
        {kFalse, 1, 277}, {kTrue, 2, 297}, {kTrue, 1, 11}};
    for (const auto& c : cases) {
        session().questionShown = c.questionShown;
        session().runMode = static_cast<std::int16_t>(c.runMode);
        keyStepMenu->showForm();
        EXPECT_EQ(keyStepMenu->x(), origin.x() + c.left);
        EXPECT_EQ(keyStepMenu->y(), origin.y() + 290 - (keyStepMenu->height() - 120));
    }
    // The session object outlives the fixture, so the values this test changed are put back.
    session().questionShown = kFalse;
    session().runMode = 0;
}

} // namespace
