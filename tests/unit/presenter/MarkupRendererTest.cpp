/*
 * Drives MarkupRenderer, which draws '#'-coded text onto a Surface, moves that surface's pen line
 * by line, keeps each printed text in a record list for reprinting, and enters help, link and
 * key-step words into hit tables. Most tests use RendererFixture: a 261 by 321 surface with a
 * ScriptedPrompter that collects shown messages. Expected pixels come from drawing the same words
 * straight onto a second Surface and comparing whole images. The last tests build renderers on the
 * feedback and question code sets, one with a run handler standing in for owner-drawn fields.
 */
#include "platform/graphics/Surface.h"
#include "presenter/MarkupRenderer.h"
#include "presenter/MarkupRunHandler.h"
#include "support/ScriptedPrompter.h"
#include <gtest/gtest.h>

namespace {
constexpr QRgb kWhite = 0xFFFFFF;

// Measures on a throwaway 1 by 1 surface, so expected positions use the same font metrics without
// disturbing the fixture's surface.
int widthIn(const FontChoice& font, const std::string& text)
{
    Surface probe(1, 1);
    probe.setFont(font);
    return probe.textWidth(text);
}
FontChoice body() { return FontChoice{}; }
FontChoice bold()
{
    FontChoice f;
    f.bold = true;
    return f;
}

// Both bounds are inclusive, as with QRect: QRect(5, 22, 10, 12) covers x 5 to 14 and y 22 to 33.
bool inked(const Surface& s, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (s.pixel(x, y) != kWhite)
                return true;
    return false;
}

int countColour(const Surface& s, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            n += s.pixel(x, y) == colour ? 1 : 0;
    return n;
}

// Members are built in declaration order, so surface and prompter exist before the renderer is
// given them.
struct RendererFixture : ::testing::Test {
    ScriptedPrompter prompter;
    Surface surface{261, 321};
    MarkupRenderer renderer{surface, prompter};

    void at(int x, int y) { renderer.moveTo(x, y); }
};
} // namespace

struct AdvanceCase {
    const char* text;
    int dy;
};

class LineAdvanceTest : public RendererFixture, public ::testing::WithParamInterface<AdvanceCase> {};

// An 8-point line advances 8 + 4 = 12 and a 12-point heading advances 16. A trailing '_' adds one
// more line of the same height, and ';' keeps the pen on the line even after '_'.
TEST_P(LineAdvanceTest, FollowsTheLargestFontOfTheLinePlusFour)
{
    at(7, 40);
    renderer.printText(GetParam().text);
    EXPECT_EQ(surface.currentY(), 40 + GetParam().dy) << GetParam().text;
    if (GetParam().dy != 0) {
        EXPECT_EQ(surface.currentX(), 7);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, LineAdvanceTest,
                         ::testing::Values(AdvanceCase{"plain 8-point text", 12},
                                           AdvanceCase{"", 12},
                                           AdvanceCase{"#LA heading#", 16},
                                           AdvanceCase{"Text and #la heading# run", 16},
                                           AdvanceCase{"#BBold# is still 8 point", 12},
                                           AdvanceCase{"one empty line after_", 24},
                                           AdvanceCase{"#LHeading#_", 32},
                                           AdvanceCase{"stays on the line;", 0},
                                           AdvanceCase{"both suffixes_;", 0}));

TEST_F(RendererFixture, SemicolonLeavesThePositionRightAfterTheText)
{
    at(10, 20);
    renderer.printText("abc;");
    EXPECT_EQ(surface.currentX(), 10 + widthIn(body(), "abc"));
    EXPECT_EQ(surface.currentY(), 20);
    renderer.printText("def");
    EXPECT_EQ(surface.currentY(), 32);
    // The continuing text began its line where the first one stopped.
    EXPECT_EQ(surface.currentX(), 10 + widthIn(body(), "abc"));
}

TEST_F(RendererFixture, RightAlignedHeadingsEndAtTwoHundredAndForty)
{
    for (const std::string title : {"Fractions", "A much longer heading", "x"}) {
        surface.wipe();
        at(5, 30);
        // "#<" right-aligns its run, so whatever the title's width, the pen ends at kRightEdge;
        // ink just left of that edge and none beyond it shows where the run was drawn.
        renderer.printText("#<" + title + "#;");
        EXPECT_EQ(surface.currentX(), MarkupRenderer::kRightEdge) << title;
        EXPECT_TRUE(inked(surface, QRect(MarkupRenderer::kRightEdge - 12, 20, 12, 30))) << title;
        EXPECT_FALSE(inked(surface, QRect(MarkupRenderer::kRightEdge + 1, 0, 20, 321))) << title;
    }
}

TEST_F(RendererFixture, TabMarkersOfOneTextPlaceThePartsOfTheNext)
{
    at(5, 10);
    // Each "#^" stores the current x as the next tab stop: first 5 plus the width of "ab", then
    // that plus the width of "cd".
    renderer.printText("ab#^cd#^ef");
    const int first = 5 + widthIn(body(), "ab");
    const int second = first + widthIn(body(), "cd");
    EXPECT_EQ(renderer.tabStop(0), first);
    EXPECT_EQ(renderer.tabStop(1), second);
    // In the next text each "#T" jumps to the next stop, so X starts at the first stop and Y at
    // the second, one 12-pixel line lower at y 22.
    renderer.printText("#TX#TY;");
    EXPECT_EQ(surface.currentX(), second + widthIn(body(), "Y"));
    EXPECT_TRUE(inked(surface, QRect(first, 22, widthIn(body(), "X"), 12)));
    EXPECT_FALSE(inked(surface, QRect(5, 22, first - 5, 12))) << "nothing before the first stop";
}

TEST_F(RendererFixture, ColumnRunsPutOneCharacterAtEachTabStop)
{
    at(5, 10);
    renderer.printText("ab#^cd#^ef");
    // "#c" puts '7' at stop 0 and '8' at stop 1 in the bold font, and raises no message.
    renderer.printText("#c78#;");
    EXPECT_EQ(surface.currentX(), renderer.tabStop(1) + widthIn(bold(), "8"));
    EXPECT_TRUE(prompter.shown.empty());
}

struct LookCase {
    const char* text;
    // Text that should appear, with the font flags, fore colour and downward shift in pixels that
    // should draw it.
    const char* shown;
    bool bold;
    bool italic;
    bool underline;
    std::uint32_t colour;
    int lowered;
};

class RunLookTest : public RendererFixture, public ::testing::WithParamInterface<LookCase> {};

TEST_P(RunLookTest, DrawsTheRunInItsCodesLook)
{
    const LookCase c = GetParam();
    at(20, 50);
    renderer.printText(c.text);
    Surface expected(261, 321);
    FontChoice font;
    font.bold = c.bold;
    font.italic = c.italic;
    font.underline = c.underline;
    expected.setFont(font);
    expected.setForeColour(c.colour);
    expected.moveTo(20, 50 + c.lowered);
    expected.print(c.shown);
    EXPECT_EQ(surface.image(), expected.image()) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Codes, RunLookTest,
                         ::testing::Values(LookCase{"#Bword#", "word", true, false, false, 0, 0},
                                           LookCase{"#bword#", "word", true, false, false, 0, 0},
                                           LookCase{"#iword#", "word", true, true, false, 0, 0},
                                           LookCase{"#Iword#", "word", true, true, false, 0, 0},
                                           LookCase{"#Uword#", "word", true, false, true, 0, 0},
                                           LookCase{"#uword#", "word", false, false, true, 0, 0},
                                           LookCase{"#Dword#", "word", true, false, false, 0x4000, 0},
                                           LookCase{"#sword#", "word", false, false, false, 0, 2},
                                           LookCase{"#Sword#", "word", false, false, false, 0, 2},
                                           LookCase{"#Zword#", "word", false, false, false, 0, 0},
                                           LookCase{"#Hword#", "word", true, false, true, 0x40, 0},
                                           LookCase{"#J4word#", "word", false, false, true, 0x408080, 0}));

TEST_F(RendererFixture, TheLookEndsWithTheRun)
{
    at(5, 10);
    renderer.printText("#Ubold# plain;");
    // Once the run's '#' is reached, the surface goes back to the plain body font and colour 0 for
    // the rest of the text.
    EXPECT_EQ(surface.currentX(), 5 + widthIn(FontChoice{"Ziduza8", 8.25, true, false, true}, "bold")
                                      + widthIn(body(), " plain"));
    EXPECT_FALSE(surface.font().bold);
    EXPECT_FALSE(surface.font().underline);
    EXPECT_EQ(surface.foreColour(), 0u);
}

TEST_F(RendererFixture, KeyStepWordsShowTheirCaptionOrTheTitle)
{
    // Only step 12 has a title here; step 3 has none.
    renderer.setKeyStepTitles([](int n) { return n == 12 ? std::string("Multiply out") : std::string(); });
    at(5, 10);
    renderer.printText("See #K12,*#");
    renderer.printText("#K11.6,brackets# and #K3,other#");
    ASSERT_EQ(renderer.keyWords().counter(), 3);
    const WordSpot& star = renderer.keyWords().at(1);
    EXPECT_EQ(star.target, "Multiply out");
    EXPECT_EQ(star.x, 5 + widthIn(body(), "See "));
    EXPECT_EQ(star.y, 10);
    // The word's box is as wide as the title it shows, measured in bold at the body size 8.
    EXPECT_EQ(star.width, widthIn(bold(), "Multiply out"));
    EXPECT_EQ(star.fontSize, 8);
    const WordSpot& caption = renderer.keyWords().at(2);
    EXPECT_EQ(caption.target, "Multiply out") << "11.6 rounds to 12";
    EXPECT_EQ(caption.width, widthIn(bold(), "brackets"));
    EXPECT_EQ(caption.y, 22);
    EXPECT_EQ(renderer.keyWords().at(3).target, "");

    // A number past any key step names none rather than wrapping round to one.
    std::vector<int> asked;
    renderer.setKeyStepTitles([&asked](int n) { asked.push_back(n); return std::string(); });
    // The title lookup runs once, with the number held at 1000000000 instead of the overflowing
    // value.
    renderer.printText("#K66666666666666666661,far#");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], 1000000000);
}

TEST_F(RendererFixture, LinkWordsHideTheirSubjectDigitButKeepItInTheTarget)
{
    at(5, 10);
    renderer.printText("#J2Solving equations#");
    ASSERT_EQ(renderer.linkWords().counter(), 1);
    // The target keeps the subject digit "2", while the drawn text and the box width leave it out.
    EXPECT_EQ(renderer.linkWords().at(1).target, "2Solving equations");
    EXPECT_EQ(renderer.linkWords().at(1).width, widthIn(body(), "Solving equations"));
    // The run is drawn in colour 0x408080, yet its pixels read back as 0x808040, with red and blue
    // in swapped places.
    EXPECT_GT(countColour(surface, 0x808040), 20) << "drawn in &H408080";
}

TEST_F(RendererFixture, HelpWordsBeyondTheTenthAreDrawnButNotEntered)
{
    for (int i = 0; i < 11; ++i) {
        at(5, 5 + 14 * i);
        renderer.printText("#Hword" + std::to_string(i) + "#");
    }
    // The table stops at kHelpWordCount entries, so the eleventh word is drawn but has no box;
    // entry 10 holds word9, from i = 9.
    EXPECT_EQ(renderer.helpWords().counter(), MarkupRenderer::kHelpWordCount);
    EXPECT_EQ(renderer.helpWords().at(10).target, "word9");
    EXPECT_TRUE(inked(surface, QRect(5, 5 + 14 * 10, 30, 12)));
}

TEST_F(RendererFixture, AMissingHashStopsTheTextWithItsMessage)
{
    at(5, 10);
    // Drawing stops at the unclosed "#B": the message is shown, no line break follows, and nothing
    // lies to the right of "abc ".
    renderer.printText("abc #Bbold and more");
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0], MarkupRenderer::kMissingHash);
    EXPECT_EQ(surface.currentY(), 10) << "no line break";
    EXPECT_EQ(surface.currentX(), 5 + widthIn(body(), "abc "));
    EXPECT_FALSE(inked(surface, QRect(surface.currentX(), 0, 261 - surface.currentX(), 321)));
    EXPECT_EQ(renderer.records().size(), 1) << "the text stays in the page's records";

    at(5, 60);
    renderer.printText("later");
    surface.wipe();
    renderer.reprint();
    // Reprinting redraws the broken text's start and the later text, but does not show the message
    // again.
    EXPECT_EQ(prompter.shown.size(), 1u) << "told once, when it was first drawn";
    EXPECT_TRUE(inked(surface, QRect(0, 55, 261, 30))) << "texts after it are redrawn";
    EXPECT_TRUE(inked(surface, QRect(5, 10, widthIn(body(), "abc "), 12))) << "and so is its own start";
    EXPECT_FALSE(inked(surface, QRect(5 + widthIn(body(), "abc "), 5, 200, 20)));

    renderer.printText("abc #Bbold and more", true); // put back from a key point's store
    EXPECT_EQ(prompter.shown.size(), 1u);
}

TEST_F(RendererFixture, WordRunsWithoutTheirHashAreDrawnSilently)
{
    at(5, 10);
    // A "#H" run with no closing '#' runs to the end of the text, is entered whole and still ends
    // the line.
    renderer.printText("see #Hthe help");
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(renderer.helpWords().at(1).target, "the help");
    EXPECT_EQ(surface.currentY(), 22);
}

TEST_F(RendererFixture, ReprintRedrawsTheSamePixelsAndAddsNothing)
{
    renderer.setKeyStepTitles([](int) { return std::string("A title"); });
    at(5, 10);
    renderer.printText("#LFractions#");
    renderer.printText("Plain, #Bbold#, #iitalic# and #uunder#_");
    renderer.printText("#Hhelp# #J1link# #K4,*#");
    renderer.printText("x#^y#^z");
    renderer.printText("#Tone#Ttwo;");
    at(40, 200);
    const QImage drawn = surface.image();
    const int records = renderer.records().size();

    surface.wipe();
    // Reprint draws the same pixels from the records, adds no records or words, and leaves the pen
    // at 40, 200, where at() put it.
    renderer.reprint();
    EXPECT_EQ(surface.image(), drawn);
    EXPECT_EQ(renderer.records().size(), records);
    EXPECT_EQ(renderer.helpWords().counter(), 1);
    EXPECT_EQ(renderer.linkWords().counter(), 1);
    EXPECT_EQ(renderer.keyWords().counter(), 1);
    EXPECT_EQ(surface.currentX(), 40) << "the position is where the script left it";
    EXPECT_EQ(surface.currentY(), 200);
}

TEST_F(RendererFixture, TextsBeyondTheEightiethAreDrawnButNotKept)
{
    for (int i = 0; i < 81; ++i) {
        at(5, 300);
        renderer.printText(std::to_string(i));
    }
    // All 81 texts are drawn, but only the first kCapacity are kept, so record 80 holds "79" and
    // the text "80" is dropped.
    EXPECT_EQ(renderer.records().size(), PrintRecordList::kCapacity);
    EXPECT_EQ(renderer.records().at(80).text, "79");
    EXPECT_TRUE(inked(surface, QRect(5, 300, 20, 12)));
}

TEST_F(RendererFixture, OnlyTheNewestMethodTextUpToTheKeyPointOnShowIsDrawn)
{
    int wipes = 0;
    renderer.setKeyPointAreaWiper([&] { ++wipes; });
    auto method = [&](int keyPointBefore, int y, const char* text) {
        // Each method block is written while a given key point is current, then printed and
        // closed.
        renderer.setCurrentKeyPoint(keyPointBefore);
        renderer.beginMethod();
        at(5, y);
        renderer.printText(text);
        renderer.endMethodAndDefinition();
    };
    method(0, 10, "Method for one");        // written before key point 1
    // Marks the first method record as the page's fixed part.
    renderer.records().setFixedCount(renderer.records().size());
    EXPECT_EQ(wipes, 0);
    method(2, 100, "Method for three");     // written after key point 2, before 3
    EXPECT_EQ(wipes, 1) << "a method block once key points have begun wipes the key-point area";
    EXPECT_FALSE(inked(surface, QRect(0, 8, 261, 14))) << "the earlier method text was erased";

    Surface one(261, 321);
    one.setForeColour(MarkupRenderer::kMethodColour);
    one.moveTo(5, 10);
    one.print("Method for one");
    Surface three(261, 321);
    three.setForeColour(MarkupRenderer::kMethodColour);
    three.moveTo(5, 100);
    three.print("Method for three");

    // At key points 1 and 2 only the first method is in force. From 3 on the newer one replaces
    // it, and each reprint shows just that text in kMethodColour.
    for (int keyPoint : {1, 2}) {
        renderer.setCurrentKeyPoint(keyPoint);
        surface.wipe();
        renderer.reprint();
        EXPECT_EQ(surface.image(), one.image()) << "key point " << keyPoint;
    }
    for (int keyPoint : {3, 4}) {
        renderer.setCurrentKeyPoint(keyPoint);
        surface.wipe();
        renderer.reprint();
        EXPECT_EQ(surface.image(), three.image()) << "key point " << keyPoint;
    }
}

TEST_F(RendererFixture, MethodRecordsRememberTheBoxTheirTextCovers)
{
    renderer.beginDefinition();
    at(5, 10);
    renderer.printText("Definition");
    const PrintRecord& r = renderer.records().at(1);
    EXPECT_EQ(r.colour, MarkupRenderer::kDefinitionColour);
    EXPECT_EQ(r.definitionTag, 1);
    // The recorded box starts one pixel left of the text, is one pixel wider and is 12 high.
    EXPECT_EQ(r.box, QRect(4, 10, widthIn(body(), "Definition") + 1, 12));

    renderer.setCurrentKeyPoint(1);
    // With 1 as the last argument the box keeps its ink; with 0 it is cleared.
    renderer.eraseChangingMethodAndDefinition(1, 1);
    EXPECT_TRUE(inked(surface, r.box));
    renderer.eraseChangingMethodAndDefinition(1, 0);
    EXPECT_FALSE(inked(surface, r.box));
}

TEST_F(RendererFixture, ResetEmptiesRecordsWordsAndModes)
{
    renderer.beginMethod();
    renderer.printText("#Hhelp# #J1link#");
    // reset also leaves method mode and drops the fixed count, not just the records and word
    // tables.
    renderer.reset();
    EXPECT_EQ(renderer.records().size(), 0);
    EXPECT_EQ(renderer.helpWords().counter(), 0);
    EXPECT_TRUE(renderer.linkWords().at(1).free());
    EXPECT_FALSE(renderer.methodMode());
    EXPECT_EQ(renderer.records().fixedCount(), 0);
}

TEST_F(RendererFixture, WidthCachesAreReadOnceAndNeverRefreshed)
{
    // The first call measures and caches the width, so later changes to the surface font do not
    // alter it.
    const int body = renderer.bodyTextWidth("abc");
    EXPECT_EQ(body, widthIn(FontChoice{}, "abc"));
    surface.setBold(true);
    EXPECT_EQ(renderer.bodyTextWidth("abc"), body);
    // Heading widths use bold Arial 12, and measuring puts the surface's own font back, bold flag
    // included.
    EXPECT_EQ(renderer.headingTextWidth("abc"), widthIn(FontChoice{"Arial", 12, true}, "abc"));
    EXPECT_TRUE(surface.font().bold) << "the surface's font is put back";
    EXPECT_EQ(surface.font().name, "Ziduza8");
}

TEST_F(RendererFixture, PrintingDrawsTheRecordsOntoThePageShiftedByTheMargin)
{
    at(5, 10);
    renderer.printText("#LTitle# and text");
    Surface page(600, 600);
    // Between beginPrinting and endPrinting, reprint draws onto page, offset by 100 across and 200
    // down, giving the same pixels as on screen.
    renderer.beginPrinting(page, 100, 200);
    renderer.reprint();
    renderer.endPrinting();
    EXPECT_EQ(page.image().copy(100, 200, 261, 321), surface.image());
}

// --- The other surfaces' code sets ---

TEST(FeedbackCodesTest, StarAndUnderscoreGiveFullHalfAndFullBreaks)
{
    ScriptedPrompter prompter;
    Surface surface(300, 300);
    MarkupRenderer renderer(surface, prompter, MarkupCodeSet::feedback());
    surface.moveTo(7, 5);
    renderer.drawLine("Well done*_");
    // The y moves 12 + 8 + 12 in all, from 5 to 37.
    EXPECT_EQ(surface.currentY(), 5 + 12 + 8 + 12);
    EXPECT_EQ(surface.currentX(), 7);
    renderer.drawLine("#LBig#");
    EXPECT_EQ(surface.currentY(), 37 + 16);
    const LineOutcome semicolon = renderer.drawLine("a;");
    // The feedback set has no ';' suffix, so the ';' is drawn and the line still advances.
    EXPECT_EQ(semicolon.endX, 7 + widthIn(FontChoice{}, "a;")) << "no ';' suffix in these windows";
    EXPECT_EQ(surface.currentY(), 53 + 12);
}

TEST(FeedbackCodesTest, BigRunsKeepTheSurfaceFontAndLowRunsDropFourPixels)
{
    ScriptedPrompter prompter;
    Surface surface(200, 60);
    MarkupRenderer renderer(surface, prompter, MarkupCodeSet::feedback());
    surface.moveTo(3, 10);
    // The run draws x in bold, 4 pixels below the line at y 14.
    renderer.drawLine("#Sx#");
    Surface expected(200, 60);
    expected.setBold(true);
    expected.moveTo(3, 14);
    expected.print("x");
    EXPECT_EQ(surface.image(), expected.image());
}

namespace {
// Logs every run's code, text and first-draw flag.
struct RecordingHandler : MarkupRunHandler {
    std::vector<std::pair<char, std::string>> runs;
    std::vector<bool> firstDraws;
    void drawRun(MarkupRenderer& renderer, char code, std::string_view runText, bool firstDraw) override
    {
        runs.emplace_back(code, std::string(runText));
        firstDraws.push_back(firstDraw);
        renderer.target().setCurrentX(renderer.target().currentX() + 50);   // a field 50 wide
    }
};
} // namespace

TEST(QuestionCodesTest, FieldRunsGoToTheOwnerAndEndAtTheBracket)
{
    ScriptedPrompter prompter;
    Surface surface(300, 100);
    MarkupRenderer renderer(surface, prompter, MarkupCodeSet::question());
    RecordingHandler handler;
    renderer.setRunHandler(&handler);
    surface.moveTo(5, 10);
    // The "#[" run goes to the handler as '[' with "n" and ends at ']'; "cm" follows the 50-pixel
    // field, and the true argument arrives as firstDraw.
    const LineOutcome outcome = renderer.drawLine("Answer: #[n]cm", true);
    ASSERT_EQ(handler.runs.size(), 1u);
    EXPECT_EQ(handler.runs[0], std::make_pair('[', std::string("n")));
    EXPECT_TRUE(handler.firstDraws[0]);
    EXPECT_EQ(outcome.endX, 5 + widthIn(FontChoice{}, "Answer: ") + 50 + widthIn(FontChoice{}, "cm"));
    surface.moveTo(5, 40);
    renderer.drawLine("#pitem#", false);
    EXPECT_EQ(handler.runs[1], std::make_pair('p', std::string("item")));
    EXPECT_FALSE(handler.firstDraws[1]);
}

TEST(QuestionCodesTest, LowRunsDropByTheFontSizePlusTwo)
{
    ScriptedPrompter prompter;
    Surface surface(200, 60);
    MarkupRenderer renderer(surface, prompter, MarkupCodeSet::question());
    surface.moveTo(3, 10);
    // The question set lowers "#s" by the font size plus 2, here 8 + 2 = 10, so "2" is drawn at y
    // 20.
    renderer.drawLine("#s2#");
    EXPECT_EQ(surface.currentY(), 22) << "the line continues at its own height";
    Surface expected(200, 60);
    expected.moveTo(3, 20);
    expected.print("2");
    EXPECT_EQ(surface.image(), expected.image());
}

TEST(QuestionCodesTest, AFixedTextGapReplacesTheFontRule)
{
    ScriptedPrompter prompter;
    Surface surface(200, 60);
    MarkupRenderer renderer(surface, prompter, MarkupCodeSet::question());
    // A fixed gap of 20 replaces the size-based advance, so even a 12-point heading moves from 10
    // to 30.
    renderer.setLineGap(20);
    surface.moveTo(3, 10);
    renderer.drawLine("#Lbig#");
    EXPECT_EQ(surface.currentY(), 30);
}

TEST_F(RendererFixture, HeadingsOnASmallFontLineAreRaised)
{
    FontChoice small;
    small.size = 6;
    surface.setFont(small);
    at(5, 40);
    renderer.printText("#LUp#");
    Surface expected(261, 321);
    expected.setFont(FontChoice{"Arial", 12, true});
    expected.moveTo(5, 38);   // 12 - 6 - 4 = 2 pixels higher
    expected.print("Up");
    EXPECT_EQ(surface.image(), expected.image());
    // The line still advances by the heading's 12 points plus 4, from 40 to 56.
    EXPECT_EQ(surface.currentY(), 56);
}

TEST_F(RendererFixture, AHashAtTheVeryEndIsAMissingHash)
{
    at(5, 10);
    // A '#' with nothing after it counts as unclosed: the message shows and "costs 5" stays on its
    // line.
    renderer.printText("costs 5#");
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(surface.currentX(), 5 + widthIn(body(), "costs 5"));
    EXPECT_EQ(surface.currentY(), 10);
}

TEST_F(RendererFixture, AKeyWordWithoutACommaShowsItsWholeText)
{
    renderer.setKeyStepTitles([](int n) { return "title " + std::to_string(n); });
    at(5, 10);
    // With no comma, "7" is both the step number and the bold text drawn.
    renderer.printText("#K7#");
    EXPECT_EQ(renderer.keyWords().at(1).target, "title 7");
    EXPECT_EQ(renderer.keyWords().at(1).width, widthIn(bold(), "7"));
}
