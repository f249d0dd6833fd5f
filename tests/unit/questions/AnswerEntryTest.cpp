/*
 * Tests how typed keys build a field's text, how Enter, Tab and clicks move through a block or
 * submit it, and how clicks select hot spots. Each test runs a short script through
 * QuestionFixture, then drives the engine through an AnswerEntry or a QuestionPointer, or through
 * its own hot-spot calls, and reads the layout back.
 */
#include "QuestionFixture.h"
#include "questions/AnswerEntry.h"
#include "questions/QuestionPointer.h"

// One typing case. The field letter sets the field type, the separator is the learner's decimal
// mark, and in keys a '<' is sent as Backspace.
struct TypingCase {
    const char* name;
    const char* field;      // field code letter
    char separator;
    const char* keys;       // typed in order; '<' stands for Backspace
    const char* text;       // the field's text afterwards
};

class TypingTest : public QuestionFixture, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingTest, BuildsTheFieldText)
{
    const TypingCase& c = GetParam();
    // The separator must be set before runScript, so the field is judged with it from the start.
    session().decimalSeparator = c.separator;
    runScript(script({"@inputwidth 60", std::string("#[") + c.field + "]", "@answer 1, 1"}));
    AnswerEntry entry(*engine);
    for (const char* k = c.keys; *k; ++k) {
        if (*k == '<')
            entry.backspace();
        else
            entry.typeKey(*k);
    }
    EXPECT_EQ(engine->layout().field(1).text, c.text);
}

// Traces: "1.2.3" gives "1.23 " because the second point is ignored and the 3 is still taken.
// "-4-" gives "4 " because the second '-' switches the sign off. The eleventh digit is refused at
// ten. In a letter field "bc" gives "c ": it holds one letter and a new one replaces it.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypingTest,
    ::testing::Values(TypingCase{"digits", "n", '.', "12.5", "12.5 "},
                      TypingCase{"secondSeparatorRefused", "n", '.', "1.2.3", "1.23 "},
                      TypingCase{"commaLocale", "n", ',', "1,5.", "1,5 "},
                      TypingCase{"signSwitches", "n", '.', "-4-", "4 "},
                      TypingCase{"signThenDigits", "n", '.', "-45", "-45 "},
                      TypingCase{"lettersIgnoredInNumbers", "n", '.', "3a", "3 "},
                      TypingCase{"eleventhDigitRefused", "n", '.', "12345678901", "1234567890 "},
                      TypingCase{"backspace", "n", '.', "123<", "12 "},
                      TypingCase{"backspaceToEmpty", "n", '.', "1<", ""},
                      TypingCase{"letterReplaces", "a", '.', "bc", "c "},
                      TypingCase{"capitalIgnored", "a", '.', "B", ""},
                      TypingCase{"letterBackspace", "a", '.', "b<", ""},
                      TypingCase{"formulaIgnoresKeys", "f", '.', "12", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestionFixture, EnterSubmitsOnlyAFilledBlock)
{
    // The two fields expect 1 and 2. Enter after only the first is filled must not submit.
    runScript(script({"@inputwidth 20", "#[n] #[n]", "@answer 1, 1, 2", "@feedback 1", "done"}));
    AnswerEntry entry(*engine);
    entry.typeKey('1');
    entry.typeKey(AnswerEntry::kEnter);
    EXPECT_FALSE(engine->questionDone());
    entry.nextField();
    EXPECT_EQ(engine->currentField(), 2);
    entry.typeKey('2');
    entry.typeKey(AnswerEntry::kEnter);
    EXPECT_TRUE(engine->questionDone());
    // The feedback line of the script is shown once, on the successful submit.
    EXPECT_EQ(feedback.texts, std::vector<std::string>{"done"});
}

TEST_F(QuestionFixture, TabWrapsRoundTheBlock)
{
    runScript(script({"@inputwidth 20", "#[n] #[n] #[n]", "@answer 1, 1, 2, 3"}));
    AnswerEntry entry(*engine);
    EXPECT_EQ(engine->currentField(), 1);
    // previousField from field 1 wraps to the last field, 3, and nextField from 3 wraps back to 1.
    entry.previousField();
    EXPECT_EQ(engine->currentField(), 3);
    entry.nextField();
    EXPECT_EQ(engine->currentField(), 1);
}

TEST_F(QuestionFixture, NoTypingOnAnEarlierPageOrAfterTheQuestion)
{
    runScript(script({"one", "@newpage", "#[n]", "@answer 1, 1"}));
    AnswerEntry entry(*engine);
    // On an earlier page typeKey returns false and changes nothing. After submit it also returns
    // false and the text stays "5 ".
    engine->showPreviousPage();
    EXPECT_FALSE(entry.typeKey('5'));
    engine->showNextPage();
    EXPECT_TRUE(entry.typeKey('5'));
    EXPECT_EQ(engine->layout().field(1).text, "5 ");
    submit();
    EXPECT_FALSE(entry.typeKey('6'));
    EXPECT_EQ(engine->layout().field(1).text, "5 ");
}

TEST_F(QuestionFixture, ClickingAFieldOfTheBlockSelectsIt)
{
    runScript(script({"@at 10,10", "@inputwidth 30", "#[n] #[n]", "@answer 1, 1, 2"}));
    QuestionPointer pointer(*engine);
    env.scheduler.advance(300);
    const auto& second = engine->layout().field(2).rect;
    pointer.mouseDown(second.left + 3, second.top + 3, true);
    pointer.mouseUp(second.left + 3, second.top + 3, true);
    EXPECT_EQ(engine->currentField(), 2);
    // The field marker is the field rect grown by one pixel on the right and bottom.
    EXPECT_EQ(engine->fieldMarker(), (QuestionLayout::Rect{second.left, second.top, second.right + 1, second.bottom + 1}));
}

// One selection case. groupSize goes into the @multmode line, clicks lists hot-spot indexes, and
// states is each spot's state afterwards, where -1 is selected and 0 is not.
struct HotSpotCase {
    const char* name;
    int groupSize;
    std::vector<int> clicks;       // hot spots clicked in order
    std::vector<int> states;       // their states afterwards
};

class HotSpotClickTest : public QuestionFixture, public ::testing::WithParamInterface<HotSpotCase> {};

TEST_P(HotSpotClickTest, SelectsAsItsGroupAllows)
{
    const HotSpotCase& c = GetParam();
    // Four hot spots at x 10, 30, 50 and 70, each with two pictures.
    runScript(script({"@multmode " + std::to_string(c.groupSize), "@atgraphic 10,10", "@hspicture red.bmp, blue.bmp",
                      "@atgraphic 30,10", "@hspicture red.bmp, blue.bmp", "@atgraphic 50,10",
                      "@hspicture red.bmp, blue.bmp", "@atgraphic 70,10", "@hspicture red.bmp, blue.bmp",
                      "@answer 1, 1, 2"}));
    // 12 + 20 * k lands two pixels inside hot spot k.
    for (int k : c.clicks)
        engine->clickHotSpot(engine->hotSpotAt(12 + 20 * k, 12));
    std::vector<int> states;
    for (const auto& h : engine->hotSpots())
        states.push_back(h.state);
    EXPECT_EQ(states, c.states);
    for (size_t k = 0; k < states.size(); ++k)
        EXPECT_EQ(engine->surface().pixel(12 + 20 * static_cast<int>(k), 12), states[k] ? 0x0000FFu : 0xFF0000u);
}

// Traces. With singles, spot 0 toggles on and off while spot 2 stays on. With groups of two,
// clicking 1 after 0 moves the choice within the first pair, and 3 is chosen in the second pair.
// Clicking the same spot twice in a group keeps it selected.
INSTANTIATE_TEST_SUITE_P(
    Clicks, HotSpotClickTest,
    ::testing::Values(HotSpotCase{"singlesToggle", 0, {0, 2, 0}, {0, 0, -1, 0}},
                      HotSpotCase{"groupOfTwoKeepsOne", 2, {0, 1, 3}, {0, -1, 0, -1}},
                      HotSpotCase{"reclickKeepsSelected", 2, {2, 2}, {0, 0, -1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestionFixture, FramedHotSpotsDoNotReactToClicks)
{
    // A picture field in the block frames the hot spot, and a click on it is expected to leave its
    // state at 0.
    runScript(script({"@atgraphic 10,10", "@hspicture red.bmp", "#[p]", "@answer 1, 1"}));
    engine->clickHotSpot(engine->hotSpotAt(12, 12));
    EXPECT_EQ(engine->hotSpots()[0].state, 0);
}
