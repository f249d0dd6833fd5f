/*
 * Checks how the question engine lays a script out on its surface: answer fields with their types
 * and sizes, value items and tiles, lowered runs, formulas, hot-spot frames and box lines, and
 * when the calculator utility is opened or brought forward. Expected positions are built from
 * bodyWidth, which measures text on a throwaway surface, so the tests follow the font's metrics
 * instead of fixed numbers. Pixel checks read the engine's surface after runScript has drawn the
 * page.
 */
#include "QuestionFixture.h"
#include "platform/graphics/Surface.h"
#include "questions/QuestionLayout.h"

namespace {
int bodyWidth(const std::string& text, bool bold = false)
{
    // A 1x1 surface is enough because only the font metrics are used.
    Surface probe(1, 1);
    FontChoice font;
    font.bold = bold;
    probe.setFont(font);
    return probe.textWidth(text);
}

// True when any pixel from x1 to x2 inclusive on row y has a grey value under 128.
bool inkedRow(const Surface& s, int y, int x1, int x2)
{
    for (int x = x1; x <= x2; ++x)
        if (qGray(s.pixel(x, y)) < 128)
            return true;
    return false;
}
} // namespace

TEST_F(QuestionFixture, NumberFieldFollowsItsTextAndTheUnitFollowsTwoPixelsRight)
{
    // #[n] makes a number field after "Answer: ", the #pcm# item follows it, and @answer closes
    // the block.
    runScript(script({"@at 10,20", "@inputwidth 40", "Answer: #[n]#pcm#", "@answer 1, 3"}));
    ASSERT_EQ(engine->layout().fieldCount(), 1);
    const auto& field = engine->layout().field(1);
    // With @at 10,20 the field starts where "Answer: " ends. It is 40 wide from @inputwidth and 15
    // tall, from 20 to 35.
    const int left = 10 + bodyWidth("Answer: ");
    EXPECT_EQ(field.rect, (QuestionLayout::Rect{left, 20, left + 40, 35}));
    EXPECT_EQ(field.type, QuestionLayout::Number);
    EXPECT_TRUE(field.text.empty());
    ASSERT_EQ(engine->layout().itemCount(), 1);
    // The unit sits 2 pixels right of the field's right edge: left + 40 + 2.
    EXPECT_EQ(engine->layout().item(1).x, left + 40 + 2);
    EXPECT_EQ(engine->layout().item(1).y, 20);
    EXPECT_EQ(engine->layout().item(1).text, "cm");
    // The field is drawn: white inside, black edge.
    EXPECT_EQ(engine->surface().pixel(left + 5, 25), 0xFFFFFFu);
    // Column left is the field's edge; left + 5 is inside it.
    EXPECT_EQ(engine->surface().pixel(left, 25), 0x000000u);
}

// One field letter with the type and height it should give. The field's top is 0, so its bottom
// equals the height.
struct FieldCase {
    const char* code;
    int type;
    int height;
};

class FieldTypeTest : public QuestionFixture, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FieldTypeTest, LetterChoosesTypeAndHeight)
{
    runScript(script({"@at 0,0", "@inputwidth 30", std::string("#[") + GetParam().code + "]", "@answer 1, x"}));
    ASSERT_EQ(engine->layout().fieldCount(), 1);
    EXPECT_EQ(engine->layout().field(1).type, GetParam().type);
    EXPECT_EQ(engine->layout().field(1).rect.bottom, GetParam().height);
}

// n and N both give type 1, a gives 2 and p gives 4; F gives 5 and is 38 tall; an unknown letter
// such as x gives type 0 at the usual 15.
INSTANTIATE_TEST_SUITE_P(Letters, FieldTypeTest,
                         ::testing::Values(FieldCase{"n", 1, 15}, FieldCase{"N", 1, 15}, FieldCase{"a", 2, 15},
                                           FieldCase{"p", 4, 15}, FieldCase{"F", 5, 38}, FieldCase{"x", 0, 15}));

TEST_F(QuestionFixture, WithoutInputWidthAFieldHasNoWidth)
{
    // With no @inputwidth, the field's left and right are both the text position, 50.
    runScript(script({"@at 50,60", "#[n]", "@answer 1, 3"}));
    const auto& r = engine->layout().field(1).rect;
    EXPECT_EQ(r.left, 50);
    EXPECT_EQ(r.right, 50);
}

TEST_F(QuestionFixture, CalculatorComesForwardForTheFirstTwoFieldsOfABlockOnly)
{
    // Utility 0 is opened for the first field. The fake then reports it open, so the second field
    // only focuses it and the third adds no call.
    runScript(script({"@inputwidth 20", "#[n] #[n] #[n]", "@answer 1, 1, 2, 3"}));
    EXPECT_EQ(run.calls, (std::vector<std::string>{"open 0", "focus 0 back"}));
}

TEST_F(QuestionFixture, DisabledCalculatorIsNotOpenedButAnOpenOneComesForward)
{
    // TRUE and true are both read as set. With the calculator disabled nothing is opened, yet one
    // that is already open is still focused.
    runScript(script({"@disablecalculator TRUE", "#[n]", "@answer 1, 1"}));
    EXPECT_TRUE(run.calls.empty());
    run.openUtilities.insert(0);
    runScript(script({"@disablecalculator true", "#[n]", "@answer 1, 1"}));
    EXPECT_EQ(run.calls, std::vector<std::string>{"focus 0 back"});
}

TEST_F(QuestionFixture, TrainingWithoutAutoOpenLeavesTheCalculatorAlone)
{
    // Run mode 1 with autoOpen off.
    session().runMode = 1;
    session().autoOpen = kFalse;
    runScript(script({"#[n]", "@answer 1, 1"}));
    EXPECT_TRUE(run.calls.empty());
}

TEST_F(QuestionFixture, EachBlockStartsAfterTheLastFieldOfThePrevious)
{
    // The second block's fields are numbered on from the first block's, as 2 and 3, and the cursor
    // starts on field 2.
    runScript(script({"#[n]", "@answer 1, 1", "@question", "#[a]#[a]", "@answer 1, x, y"}));
    submit();
    EXPECT_EQ(engine->block().firstField, 2);
    EXPECT_EQ(engine->layout().fieldCount(), 3);
    EXPECT_EQ(engine->currentField(), 2);
    EXPECT_TRUE(engine->fieldMarkerShown());
}

TEST_F(QuestionFixture, KeyStepFieldSpansThePageWithItsMarker)
{
    runScript(script({"@at 10,100", "#[K]after", "@keypointanswer 2, 14"}));
    ASSERT_EQ(engine->layout().keyStepFieldCount(), 1);
    // With @at 10,100 the key-step field runs from x 28 to 229 and 17 rows down; the marker
    // rectangle is one pixel larger to the right and below.
    EXPECT_EQ(engine->layout().keyStepField(1).rect, (QuestionLayout::Rect{28, 100, 229, 117}));
    EXPECT_TRUE(engine->block().keyStepAnswering);
    ASSERT_EQ(engine->pages().current().pictures.size(), 1u) << "the key-step marker picture joins the page";
    EXPECT_EQ(engine->pages().current().pictures[0].x, 5);
    // A key-step field opens utility 3, not the calculator.
    EXPECT_EQ(run.calls, std::vector<std::string>{"open 3"});
    EXPECT_EQ(engine->fieldMarker(), (QuestionLayout::Rect{28, 100, 230, 118}));
}

TEST_F(QuestionFixture, LoweredRunDropsByFontSizePlusTwoAndTheLineContinuesLevel)
{
    // #sW# lowers its run. The line "W#sW#W;" mixes level and lowered text, and the item after it
    // is checked against the line's height.
    runScript(script({"@at 10,40", "@textgap 20", "#sW#", "@at 10,80", "W#sW#W;", "#p.#"}));
    const Surface& s = engine->surface();
    // Rows 40 to 49 stay clear while rows 50 to 61 take ink, so the lowered run sits below its @at
    // row.
    for (int y = 40; y < 50; ++y)
        EXPECT_FALSE(inkedRow(s, y, 10, 30)) << "nothing above the lowered run, row " << y;
    bool inked = false;
    for (int y = 50; y < 62; ++y)
        inked = inked || inkedRow(s, y, 10, 30);
    EXPECT_TRUE(inked) << "the run is 8 + 2 pixels lower";
    ASSERT_EQ(engine->layout().itemCount(), 1);
    EXPECT_EQ(engine->layout().item(1).y, 80) << "the text after the run is back at the line's height";
    // Three W glyphs come before the item, one of them lowered, so the item starts at 10 + 3 *
    // width("W").
    EXPECT_EQ(engine->layout().item(1).x, 10 + 3 * bodyWidth("W"));
}

// A #p run, the session's decimal separator, and the text the item should show.
struct ItemCase {
    const char* run;
    char separator;
    const char* text;
};

class ItemTest : public QuestionFixture, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(ItemTest, IsShownAndRecordedWithTheLocalesSeparator)
{
    session().decimalSeparator = GetParam().separator;
    runScript(script({"@at 10,10", std::string("#p") + GetParam().run + "#"}));
    ASSERT_EQ(engine->layout().itemCount(), 1);
    const auto& item = engine->layout().item(1);
    EXPECT_EQ(item.text, GetParam().text);
    EXPECT_EQ(item.kind, QuestionLayout::ValueItem);
    // Items are measured in bold and are 8 high.
    EXPECT_EQ(item.width, bodyWidth(GetParam().text, true));
    EXPECT_EQ(item.height, 8);
    EXPECT_EQ(item.page, 1);
}

// Only the first point is swapped: "1.2.3" with ',' shows "1,2.3", and text with no point is left
// as it is.
INSTANTIATE_TEST_SUITE_P(Items, ItemTest,
                         ::testing::Values(ItemCase{"2.5", ',', "2,5"}, ItemCase{"2.5", '.', "2.5"},
                                           ItemCase{"1.2.3", ',', "1,2.3"}, ItemCase{"centimetres", ',', "centimetres"}));

TEST_F(QuestionFixture, PlainTileTakesItsPrintedWidth)
{
    // Lower-case #a makes a plain tile as wide as its bold text and 10 high.
    runScript(script({"@at 10,10", "#aword#"}));
    ASSERT_EQ(engine->layout().tileCount(), 1);
    const auto& tile = engine->layout().tile(1);
    EXPECT_EQ(tile.x, 10);
    EXPECT_EQ(tile.width, bodyWidth("word", true));
    EXPECT_EQ(tile.height, 10);
}

TEST_F(QuestionFixture, RaisedTileTakesTheInputWidthAndTheSubjectsColours)
{
    course.subject = 2;
    // Upper-case #A takes the 50 from @inputwidth and is 15 high, spanning (20,30) to (70,45);
    // subject 2 chooses its colours.
    runScript(script({"@at 20,30", "@inputwidth 50", "#Aword##pnext#"}));
    ASSERT_EQ(engine->layout().tileCount(), 1);
    const auto& tile = engine->layout().tile(1);
    EXPECT_EQ(tile.width, 50);
    EXPECT_EQ(tile.height, 15);
    EXPECT_EQ(engine->layout().item(1).x, 70) << "the text goes on at the tile's right edge";
    // The points lie around the tile's corner (20,30): the outline two pixels left and one above,
    // the light edge on the top row, the shadow on the bottom row and the face one pixel in.
    // Colours are masked to 24 bits to match pixel().
    EXPECT_EQ(engine->surface().pixel(18, 29), 0x000000u) << "outline";
    EXPECT_EQ(engine->surface().pixel(18, 30), (vbRgb(0xBBE7BB) & 0xFFFFFFu)) << "inner light edge";
    EXPECT_EQ(engine->surface().pixel(68, 45), (vbRgb(0x176F57) & 0xFFFFFFu)) << "shadow";
    EXPECT_EQ(engine->surface().pixel(19, 31), (vbRgb(0x57A673) & 0xFFFFFFu)) << "face";
}

TEST_F(QuestionFixture, FormulaIsADraggableItemAndTheQuestionsFormulaText)
{
    // #f makes a formula item 5 pixels left of the text position (40 gives 35) and 38 high, and
    // its text becomes the question's formula.
    runScript(script({"@at 40,50", "#fx+1#"}));
    ASSERT_EQ(engine->layout().itemCount(), 1);
    const auto& item = engine->layout().item(1);
    EXPECT_EQ(item.kind, QuestionLayout::FormulaItem);
    EXPECT_EQ(item.x, 35);
    EXPECT_EQ(item.height, 38);
    EXPECT_EQ(engine->formulaText(), "x+1");
}

TEST_F(QuestionFixture, FieldsTakeTheFrameOfTheLastFramedHotSpot)
{
    // A framed hot-spot picture, the 12x10 red.bmp, turns on hot-spot field mode. The field then
    // takes a frame one pixel wider and taller: 13 by 11.
    runScript(script({"@atgraphic 100,100", "@hspicture red.bmp", "@at 10,10", "#[p]", "@answer 1, 1"}));
    ASSERT_EQ(engine->hotSpots().size(), 1u);
    EXPECT_TRUE(engine->hotSpots()[0].framed);
    EXPECT_TRUE(engine->hotSpotFieldMode());
    const auto& r = engine->layout().field(1).rect;
    EXPECT_EQ(r.right - r.left, 13);
    EXPECT_EQ(r.bottom - r.top, 11);
}

TEST_F(QuestionFixture, BoxLineRunsAboveTheBlocksFields)
{
    // The line above fields 1 and 2 runs from one pixel left of field 1 to one pixel right of
    // field 2, two rows above their top: 50 - 2 = 48.
    runScript(script({"@at 10,50", "@inputwidth 20", "#[n] #[n]", "@boxline above, 1, 2", "@answer 1, 1, 2"}));
    const auto& lines = engine->pages().current().boxLines;
    ASSERT_EQ(lines.size(), 1u);
    const auto& f1 = engine->layout().field(1).rect;
    const auto& f2 = engine->layout().field(2).rect;
    EXPECT_EQ(lines[0].x1, f1.left - 1);
    EXPECT_EQ(lines[0].y1, 48);
    EXPECT_EQ(lines[0].x2, f2.right + 1);
    EXPECT_EQ(engine->surface().pixel(f1.left + 3, 48), 0x000000u);
}

TEST_F(QuestionFixture, MissingClosingHashStopsTheLineWithItsMessage)
{
    // "#L" opens a run whose closing # never comes.
    runScript(script({"@at 10,10", "#Lheading without end", "next"}));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0], "Error: Missing # to indicate end of # statement in printText() routine");
    // Both script lines are still recorded on the page.
    EXPECT_EQ(lineTexts().size(), 2u);
    engine->redrawPage();
    EXPECT_EQ(shown().size(), 1u) << "a redraw does not repeat the message";
}

TEST_F(QuestionFixture, FieldTableLimitLeavesTheLayoutGoing)
{
    // A 1-pixel input width and no text gap keep 111 fields small; the field table keeps only
    // kMaxFields of them.
    std::string text = "@inputwidth 1\r\n@textgap 0\r\n";
    for (int i = 0; i < 111; ++i)
        text += "#[n]\r\n";
    runScript(text + "#pafter#\r\n@answer 1, 1\r\n");
    EXPECT_EQ(engine->layout().fieldCount(), QuestionLayout::kMaxFields);
    // The #pafter# item after the overflow is still laid out, and no message is shown.
    EXPECT_EQ(engine->layout().itemCount(), 1);
    EXPECT_TRUE(shown().empty());
}
