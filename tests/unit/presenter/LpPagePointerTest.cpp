/*
 * Tests how clicks on a learning-point page reach LpPagePointer: help words, link words, key-step
 * words, spoken hot spots and picture hot spots. The first fixture makes the pointer the engine's
 * pageClicks hook and calls mouseDown and mouseUp directly, with a plain widget as the page. The
 * last fixture builds a real frmRealLP window with LpPageAttachments and sends it Qt mouse events.
 * Recording doubles for run, course, transfer and context menu keep every outgoing call, so each
 * test checks what was recorded. The pointer is attached only after the engine it serves exists.
 */
#include "KeyStepDoubles.h"
#include "LpEngineFixture.h"
#include "presenter/LpPageAttachments.h"
#include "presenter/LpPagePointer.h"
#include "presenter/frmRealLP.h"
#include "presenter/frmkeyStepMenu.h"
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace {

// Aims at the word's horizontal middle and one pixel below half its font size from its top; a word
// at x 10, width 40, y 10, size 14 gives (30, 18).
QPoint inside(const WordSpot& word) { return {word.x + word.width / 2, word.y + word.fontSize / 2 + 1}; }

// An engine whose page clicks go through the pointer, with a plain widget standing for its window.
struct PointerFixture : LpEngineFixture {
    RecordingTransfer transfer;
    RecordingMenuRequests contextMenu;
    QWidget page;
    LpPagePointer* pointer = nullptr;

    // The context menu double is set on env.services before the pointer and the engine are made
    // from it.
    PointerFixture()
    {
        env.services.contextMenu = &contextMenu;
        pointer = new LpPagePointer(env.services, {&run, &course, &transfer});
        LearningPointEngine::Hooks hooks;
        hooks.run = &run;
        hooks.course = &course;
        hooks.keyStepMenu = &menu;
        // Making the pointer the pageClicks hook routes every engine click through it, which is
        // what these tests observe.
        hooks.pageClicks = pointer;
        engine = std::make_unique<LearningPointEngine>(env.services, hooks, true);
        // Attaching needs the finished engine, so it follows the make_unique.
        pointer->attach(page, *engine);
        // The clipboard text the key-step tests expect is built from this title.
        course.titles[1] = "Add the numerators";
    }
    // The engine lives in the base fixture, which is destroyed after this fixture's members, so it
    // is reset here first, while the doubles and the page it may still reach are alive.
    ~PointerFixture() override { engine.reset(); }

    void click(QPoint at, bool right = false)
    {
        engine->mouseDown(at.x(), at.y(), right);
        engine->mouseUp(at.x(), at.y(), right);
    }
    // rfind with position 0 matches only at the start, so this keeps the calls that begin with the
    // prefix.
    std::vector<std::string> runCalls(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const std::string& c : run.calls)
            if (c.rfind(prefix, 0) == 0)
                found.push_back(c);
        return found;
    }
};

TEST_F(PointerFixture, HelpWordOpensItsPopUpHelp)
{
    start({"@at 10,10", "When the #Hdenominator# is the same"});
    ASSERT_EQ(engine->renderer().helpWords().counter(), 1);
    click(inside(engine->renderer().helpWords().at(1)));
    EXPECT_EQ(runCalls("showHelp"), (std::vector<std::string>{"showHelp LPHelps denominator"}));
    // A click on an empty spot must not reopen help, so the count stays one.
    click({5, 150});
    EXPECT_EQ(runCalls("showHelp").size(), 1u);
}

TEST_F(PointerFixture, EleventhHelpWordOnAPageIsShownButDoesNotReact)
{
    // Ten help words on the first line fill the list; the eleventh, alone at (10, 60), is still
    // drawn.
    start({"@at 10,10", "#Ha# #Hb# #Hc# #Hd# #He# #Hf# #Hg# #Hh# #Hi# #Hj#", "@at 10,60", "#Heleventh#"});
    ASSERT_EQ(engine->renderer().helpWords().counter(), 10);
    click(inside(engine->renderer().helpWords().at(10)));
    // This point falls on the eleventh word, yet only the tenth word's click reaches showHelp.
    click({20, 64});
    EXPECT_EQ(runCalls("showHelp"), (std::vector<std::string>{"showHelp LPHelps j"}));
}

TEST_F(PointerFixture, LinkWordOpensItsLearningPointInTheSecondWindow)
{
    // Only the first link's target has an entry here; the second is looked up and not found.
    course.tierMasks["2Multiplying out brackets"] = 7;
    start({"@at 10,10", "See #J2Multiplying out brackets#", "@at 10,40", "and #J1Nowhere#"});
    ASSERT_EQ(engine->renderer().linkWords().counter(), 2);
    click(inside(engine->renderer().linkWords().at(1)));
    EXPECT_EQ(course.lookedUp, (std::vector<std::string>{"2Multiplying out brackets"}));
    EXPECT_EQ(runCalls("requestLP").size(), 1u);

    click(inside(engine->renderer().linkWords().at(2))); // not in the course: nothing opens
    EXPECT_EQ(course.lookedUp.back(), "1Nowhere");
    EXPECT_EQ(runCalls("requestLP").size(), 1u);
}

// Three key points; the second defines a hot spot that speaks.
struct HotSpotFixture : PointerFixture {
    const QPoint hot{14, 104};
    HotSpotFixture()
    {
        // Key point Two holds the hot spot at (10, 100); everything between hotSpotBegin and
        // hotSpotEnd is its content.
        start({"@keyPoint 9999,One", "first", "@prompt", "@keyPoint 9999,Two", "@at 10,100", "@hotSpotBegin",
               "Hot words;", "@playSoundFile one.wav", "Said again", "@hotSpotEnd", "passed over", "shown", "@prompt",
               "@keyPoint 9999,Three", "third", "@prompt"});
        for (int k = 2; k <= 3; ++k) {
            engine->Forward_click();
            env.scheduler.advance(1);
        }
        // Going past the final prompt ends the learning point, so each test starts with every key
        // point already seen.
        engine->Forward_click(); // past the last prompt: the end of the learning point
        env.scheduler.advance(1);
    }
};

TEST_F(HotSpotFixture, HotSpotReactsOnlyWhileItsKeyPointIsShown)
{
    ASSERT_EQ(engine->hotSpots().count(), 1);
    ASSERT_EQ(engine->hotSpots().at(0).keyPoint, 2);
    // Returning to key point 2 last shows the hot spot reacts again after the pupil has been
    // elsewhere.
    const struct { int keyPoint; bool speaks; } cases[] = {{2, true}, {1, false}, {3, false}, {2, true}};
    for (const auto& c : cases) {
        engine->changeKeyPoint(c.keyPoint);
        ASSERT_EQ(engine->currentKeyPoint(), c.keyPoint);
        click(hot);
        EXPECT_EQ(engine->speech().playing(), c.speaks) << "key point " << c.keyPoint;
        // Three seconds let any speech finish before the next case checks playing().
        env.scheduler.advance(3000);
    }
}

TEST_F(HotSpotFixture, RightClickExplainsTheHotSpotAndDoesNotRunIt)
{
    engine->changeKeyPoint(2);
    const auto records = recordTexts().size();
    // A right click opens help topic 242 with no Copy entry, plays nothing, adds no lines and
    // leaves the hot spot unclicked.
    click(hot, true);
    ASSERT_EQ(contextMenu.calls.size(), 1u);
    EXPECT_EQ(contextMenu.calls[0].helpTopic, "242");
    EXPECT_FALSE(contextMenu.calls[0].withCopy);
    EXPECT_FALSE(engine->speech().playing());
    EXPECT_EQ(recordTexts().size(), records);
    EXPECT_FALSE(engine->hotSpots().at(0).clicked);
}

TEST_F(PointerFixture, PictureHotSpotDrawsItsPictureOnceAndSpeaksEveryTime)
{
    start({"@atGraphic 30,40", "@hotSpotBegin", "@picture red.bmp", "@atGraphic +0,+20", "@picture green.bmp",
           "@playSoundFile one.wav", "@hotSpotEnd", "gone", "after"});
    // One picture is listed before any click; each click raises this to two and keeps it there,
    // while the sound plays on both passes.
    ASSERT_EQ(engine->pictures().count(), 1);
    for (int pass = 1; pass <= 2; ++pass) {
        click({35, 45});
        EXPECT_TRUE(engine->speech().playing()) << "pass " << pass;
        EXPECT_EQ(engine->pictures().count(), 2) << "pass " << pass;
        env.scheduler.advance(2000);
    }
}

TEST_F(PointerFixture, RightPressOnAKeyStepWordOffersCopyOfTheTaggedTitle)
{
    start({"@at 10,10", "First #K1,*# then"});
    const WordSpot word = engine->renderer().keyWords().at(1);
    // Only the press is sent: the menu comes from the right press itself, and no drag is armed.
    engine->mouseDown(inside(word).x(), inside(word).y(), true);
    ASSERT_EQ(contextMenu.calls.size(), 1u);
    EXPECT_EQ(contextMenu.calls[0].helpTopic, "241");
    EXPECT_TRUE(contextMenu.calls[0].withCopy);
    EXPECT_EQ(pointer->keyWordClipboardText(), "QuorvantaData,2,Add the numerators");
    EXPECT_TRUE(transfer.armed.empty());

    // The shared menu's Copy goes to the Edit target the press chose.
    auto* target = dynamic_cast<EditTarget*>(session().contextTarget.data());
    ASSERT_NE(target, nullptr);
    target->copyField();
    EXPECT_EQ(env.clipboard.text(), "QuorvantaData,2,Add the numerators");
}

// The real window with its attachments, driven by real mouse events.
struct WindowPointerFixture : LpEngineFixture {
    RecordingTransfer transfer;
    RecordingMenuRequests contextMenu;
    std::unique_ptr<frmRealLP> window;
    LpPageAttachments attachments;

    // attachments.addTo fills the hooks before the window is built around them, and attach needs
    // the window and its engine. The final advance lets the reset script draw its words.
    WindowPointerFixture()
    {
        env.services.contextMenu = &contextMenu;
        course.titles[1] = "Add the numerators";
        attachments = LpPageAttachments::make(env.services, {&run, &course, &transfer});
        LearningPointEngine::Hooks hooks;
        hooks.run = &run;
        hooks.course = &course;
        attachments.addTo(hooks);
        window = std::make_unique<frmRealLP>(nullptr, env.services, hooks, true);
        attachments.attach(*window, window->engine());
        window->show();
        window->setScript(script({"@at 10,10", "First #K1,*# then", "@at 10,60", "Plain text"}));
        window->reset();
        env.scheduler.advance(1);
    }

    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        // sendEvent delivers at once, so the test sees the result on the next line; the global
        // position comes from the window's own mapping.
        QMouseEvent event(type, QPointF(at), QPointF(window->mapToGlobal(at)), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &event);
    }
    // Follows the order in which Qt reports a double click: press, release, double-click, release.
    void doubleClick(QPoint at)
    {
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    QPoint keyWord() { return inside(window->engine().renderer().keyWords().at(1)); }
};

TEST_F(WindowPointerFixture, DoubleClickOnAKeyStepWordCopiesItAndElsewhereCopiesNothing)
{
    doubleClick(keyWord());
    EXPECT_EQ(env.clipboard.text(), "QuorvantaData,2,Add the numerators");

    env.clipboard.setText("kept");
    doubleClick({20, 64});
    EXPECT_EQ(env.clipboard.text(), "kept");
}

TEST_F(WindowPointerFixture, LeftPressArmsTheKeyStepAndTheFirstMoveDragsIt)
{
    send(QEvent::MouseButtonPress, keyWord(), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(transfer.armed, (std::vector<std::string>{"Add the numerators"}));
    EXPECT_EQ(transfer.drags, 0);
    // Only the first move starts a drag; the second leaves the count at one.
    send(QEvent::MouseMove, keyWord() + QPoint(3, 0), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, keyWord() + QPoint(6, 0), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(transfer.drags, 1);
    EXPECT_EQ(transfer.dragSource, window.get());
    send(QEvent::MouseButtonRelease, keyWord(), Qt::LeftButton, Qt::NoButton);

    // A press elsewhere arms nothing.
    send(QEvent::MouseButtonPress, {20, 64}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {30, 64}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(transfer.drags, 1);
}

} // namespace
