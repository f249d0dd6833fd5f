/*
 * Tests MarkingChecker through a QuestionEngine whose feedback goes to a recorder. Most tests
 * build a one-block script: an @answer declaration with its marks and expected values, then
 * @feedback outcomes, each with marks, an optional pattern and an optional text. They then write
 * entries and unit markers straight into the fields and submit. Each window the pupil would see is
 * kept along with the field colours at that moment, so the tests can check which notes come before
 * the result window and when fields are coloured. Key-step fields are marked against a
 * KeyStepTable, and hot spots by their pictures and the penalty step.
 */
#include "QuestionFixture.h"
#include "course/KeyStepFile.h"
#include "presenter/KeyStepTable.h"
#include "questions/AdviceNotes.h"
#include "questions/FieldDrop.h"
#include "questions/KeyStepCheck.h"
#include "questions/MarkingChecker.h"
#include "tools/NumberTexts.h"
#include "tools/ToolClipboardText.h"
#include <algorithm>
#include <optional>

namespace {
using Kind = FeedbackPresenter::Kind;
constexpr std::uint32_t kRight = MarkingChecker::kRightColour;
constexpr std::uint32_t kWrong = MarkingChecker::kWrongColour;
constexpr std::uint32_t kWhite = QuestionLayout::kWhite;

// What the pupil saw, with the field colours at the moment each window came up.
struct ShownWindow {
    Kind kind;
    std::string text;
    int blockBottom;
    std::vector<std::uint32_t> colours;
};

// Before each window is recorded, the colour of every field from 1 to fieldCount is copied, which
// shows whether marking had coloured the fields by then.
struct WindowRecorder : FeedbackPresenter {
    // Set just after the engine is made, and dereferenced by every call to showResult.
    QuestionEngine* engine = nullptr;
    std::vector<ShownWindow> windows;
    void showResult(Kind kind, const std::string& text, int bottom) override
    {
        std::vector<std::uint32_t> colours;
        for (int n = 1; n <= engine->layout().fieldCount(); ++n)
            colours.push_back(engine->layout().field(n).colour);
        windows.push_back({kind, text, bottom, colours});
    }
};

// An entry as the pupil left it: the field text and the unit marker, each written unchanged into
// the field.
struct Entry {
    std::string text;
    std::string unit;
};

struct MarkingFixture : QuestionFixture {
    KeyStepTable keySteps;
    MarkingChecker checker{keySteps};
    WindowRecorder windows;

    MarkingFixture()
    {
        session().decimalSeparator = '.';
        QuestionPorts p = ports();
        p.checker = &checker;
        p.feedback = &windows;
        // Replaces any engine the base fixture made with one that uses this checker and this
        // recorder.
        engine = std::make_unique<QuestionEngine>(env.services, p);
        windows.engine = engine.get();
    }
    // Puts back the point that parameterised cases swap for a comma.
    ~MarkingFixture() override { session().decimalSeparator = '.'; }

    // Runs a one-block question: `fields` field codes, then the declaration and its outcomes.
    void answer(const std::string& fields, std::initializer_list<std::string> block, const std::vector<Entry>& entries)
    {
        // Every one-block question has a weighting of 10 and fields 30 wide, and its field codes
        // go on one line.
        std::string text = "@weightingscore 10\r\n@inputwidth 30\r\n" + fields + "\r\n";
        for (const std::string& line : block)
            text += line + "\r\n";
        runScript(text);
        for (size_t i = 0; i < entries.size(); ++i) {
            // A non-empty entry gets the trailing space a typed field has, while an empty one
            // stays empty, so it counts as not filled in.
            engine->layout().field(static_cast<int>(i + 1)).text = entries[i].text.empty() ? "" : entries[i].text + " ";
            engine->layout().field(static_cast<int>(i + 1)).unitMarker = entries[i].unit;
        }
        submit();
    }
    std::vector<std::uint32_t> colours()
    {
        std::vector<std::uint32_t> out;
        for (int n = 1; n <= engine->layout().fieldCount(); ++n)
            out.push_back(engine->layout().field(n).colour);
        return out;
    }
    std::string fieldText(int n) { return engine->layout().field(n).text; }
    // The result window (the last one shown), if any.
    std::optional<ShownWindow> result() const
    {
        // Notes come before the result window, so when the last window is a note, no result window
        // came up at all.
        if (windows.windows.empty() || windows.windows.back().kind == Kind::Note)
            return std::nullopt;
        return windows.windows.back();
    }
    std::vector<std::string> notes() const
    {
        std::vector<std::string> out;
        for (const ShownWindow& w : windows.windows)
            if (w.kind == Kind::Note)
                out.push_back(w.text);
        return out;
    }
};

// --- One number field: entries against expected answers ---

struct NumberCase {
    const char* name;
    char separator;
    std::string expected;          // the @answer argument
    Entry entry;
    std::optional<Kind> window;    // the result window; nothing when no window comes up
    std::string text;              // its text
    // The colour of the only field once marking is done.
    std::uint32_t colour;
    // The advice notes expected, in the order they are shown.
    std::vector<std::string> notes;
    double score;                  // the question's score (10 marks for right, 0 for wrong)
};

class NumberMarkingTest : public MarkingFixture, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberMarkingTest, JudgesTheEntry)
{
    const NumberCase& c = GetParam();
    session().decimalSeparator = c.separator;
    // The declaration is worth 3 marks, and a right match picks the 10-mark outcome while any
    // wrong one falls to the 0-mark "?" outcome.
    answer("#[n]", {"@answer 3, " + c.expected, "@feedback 10", "Right", "@feedback 0, ?", "Wrong"}, {c.entry});
    const auto shown = result();
    // A window must come up exactly when the case expects one.
    ASSERT_EQ(shown.has_value(), c.window.has_value());
    if (shown) {
        EXPECT_EQ(shown->kind, *c.window);
        EXPECT_EQ(shown->text, c.text);
    }
    EXPECT_EQ(colours(), std::vector<std::uint32_t>{c.colour});
    EXPECT_EQ(notes(), c.notes);
    EXPECT_DOUBLE_EQ(engine->questionScore(), c.score);
}

const std::string kUnitNote = AdviceNotes::kUnit;
const std::string kPointNote = AdviceNotes::kDecimalPoint;
const std::string kZeroNote = AdviceNotes::kLeadingZero;
// The leading-zero note as it reads with a comma separator: its example is written with a comma.
const std::string kZeroNoteComma = "Always write a #bzero#\rbefore the decimal point\rif there are no whole units\r"
                                   "in the number.\r(ie 0,14, not .14)";
// A standard-form entry built from the number bytes, which the field compares as written.
const std::string kStandardForm = std::string("3\xD7") + "10" + NumberCodes::byte(134) + NumberCodes::byte(139);

// Each case is named by its name field, and a case with no result window expected gets no text
// check. For example, StandardFormOtherSpelling shows that 300000 does not match the standard form
// of the same number.
INSTANTIATE_TEST_SUITE_P(Entries, NumberMarkingTest, ::testing::Values(
    NumberCase{"UnitGiven", '.', "2.5cm", {"2.5", ">cm"}, Kind::Correct, "Right", kRight, {}, 10},
    NumberCase{"UnitLeftOut", '.', "2.5cm", {"2.5", ""}, Kind::Correct, "Right", kRight, {kUnitNote}, 10},
    // The wrong unit reddens the field, but the all-right outcome looks at the number only.
    NumberCase{"WrongUnit", '.', "2.5cm", {"2.5", ">mm"}, Kind::Correct, "Right", kWrong, {}, 10},
    NumberCase{"WrongNumber", '.', "2.5cm", {"2.6", ">cm"}, Kind::Wrong, "Wrong", kWrong, {}, 0},
    // An expected answer with trailing zeros can never be matched while they are stripped.
    NumberCase{"PoundsWithTrailingZero", '.', "\xA3" "3.20", {"3.20", "<\xA3"}, Kind::Wrong, "Wrong", kWrong, {}, 0},
    NumberCase{"PoundsWithoutTrailingZero", '.', "\xA3" "3.2", {"3.20", "<\xA3"}, Kind::Correct, "Right", kRight, {}, 10},
    NumberCase{"PointOfAnInteger", '.', "4", {"4.0", ""}, Kind::Correct, "Right", kRight, {kPointNote}, 10},
    NumberCase{"BarePoint", '.', "0.5", {".5", ""}, Kind::Correct, "Right", kRight, {kZeroNote}, 10},
    NumberCase{"NegativeBarePoint", '.', "-0.5", {"-.5", ""}, Kind::Correct, "Right", kRight, {kZeroNote}, 10},
    NumberCase{"LeadingZeros", '.', "7", {"007", ""}, Kind::Correct, "Right", kRight, {}, 10},
    NumberCase{"StandardForm", '.', kStandardForm, {kStandardForm, ""}, Kind::Correct, "Right", kRight, {}, 10},
    NumberCase{"StandardFormOtherSpelling", '.', "300000", {kStandardForm, ""}, Kind::Wrong, "Wrong", kWrong, {}, 0},
    NumberCase{"UnitWithoutOneExpected", '.', "12", {"12", ">cm"}, Kind::Correct, "Right", kRight, {}, 10},
    NumberCase{"CommaRight", ',', "2.5", {"2,5", ""}, Kind::Correct, "Right", kRight, {}, 10},
    NumberCase{"CommaWrong", ',', "2.5", {"2,6", ""}, Kind::Wrong, "Wrong", kWrong, {}, 0},
    NumberCase{"CommaBarePoint", ',', "0.5", {",5", ""}, Kind::Correct, "Right", kRight, {kZeroNoteComma}, 10},
    NumberCase{"CommaTrailingZero", ',', "4", {"4,0", ""}, Kind::Correct, "Right", kRight, {kPointNote}, 10},
    NumberCase{"CommaUnit", ',', "2.5cm", {"2,5", ">cm"}, Kind::Correct, "Right", kRight, {}, 10},
    NumberCase{"CommaNegativeBarePoint", ',', "-0.5", {"-,5", ""}, Kind::Correct, "Right", kRight, {kZeroNoteComma}, 10},
    // Money is written with pence: four pounds as 4.00 is no integer written with a needless point.
    NumberCase{"PoundsWithPence", '.', "\xA3" "4", {"4.00", "<\xA3"}, Kind::Correct, "Right", kRight, {}, 10},
    NumberCase{"PoundsWithPenceWithoutTheUnit", '.', "\xA3" "4", {"4.00", ""}, Kind::Correct, "Right", kRight,
               {kUnitNote}, 10},
    NumberCase{"NegativePoundsWithPence", '.', "-\xA3" "4", {"4.00", "<-\xA3"}, Kind::Correct, "Right", kRight, {}, 10},
    NumberCase{"CommaPoundsWithPence", ',', "\xA3" "4", {"4,00", "<\xA3"}, Kind::Correct, "Right", kRight, {}, 10},
    NumberCase{"PoundsWithOnePlace", '.', "\xA3" "4", {"4.0", "<\xA3"}, Kind::Correct, "Right", kRight, {kPointNote}, 10},
    NumberCase{"TwoPlacesOfAnInteger", '.', "4", {"4.00", ""}, Kind::Correct, "Right", kRight, {kPointNote}, 10},
    NumberCase{"PoundsAndPenceRight", '.', "\xA3" "4.5", {"4.50", "<\xA3"}, Kind::Correct, "Right", kRight, {}, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarkingFixture, TrailingZerosMatchWhenKept)
{
    // With stripping turned off, the expected answer keeps its trailing zero and "3.20" matches
    // it.
    answer("#[n]", {"@striptrailingzeros false", "@answer 3, \xA3" "3.20", "@feedback 10", "Right"}, {{"3.20", "<\xA3"}});
    EXPECT_EQ(colours(), std::vector<std::uint32_t>{kRight});
    EXPECT_DOUBLE_EQ(engine->questionScore(), 10);
}

TEST_F(MarkingFixture, ConvertKeepsLeadingZeros)
{
    // Under "@convert 1, 1", 007 is not read as 7, so the entry is wrong.
    answer("#[n]", {"@answer 3, 7", "@convert 1, 1", "@feedback 10", "Right", "@feedback 0, ?", "Wrong"}, {{"007", ""}});
    ASSERT_TRUE(result());
    EXPECT_EQ(result()->text, "Wrong");
    EXPECT_EQ(fieldText(1), "7 ");   // the expected answer is filled in
}

TEST_F(MarkingFixture, ConvertKeepsLeadingZerosForItsBlockOnly)
{
    // Two blocks split by @question: only the first has @convert, and the score is 0 from the
    // first plus 4 from the second.
    runScript(script({"@weightingscore 10", "@inputwidth 30", "#[n]", "@answer 3, 7", "@convert 1, 1", "@feedback 3",
                      "Right", "@feedback 0, ?", "Wrong", "@question", "#[n]", "@answer 4, 7", "@feedback 4", "Right",
                      "@feedback 0, ?", "Wrong"}));
    type(1, "007");
    submit();
    ASSERT_TRUE(result());
    EXPECT_EQ(result()->text, "Wrong") << "the block's own @convert keeps the zeros";
    type(2, "007");
    submit();
    ASSERT_TRUE(result());
    EXPECT_EQ(result()->text, "Right") << "the next block reads 007 as 7 again";
    EXPECT_DOUBLE_EQ(engine->questionScore(), 4);
}

TEST_F(MarkingFixture, ConvertReplacesTheEntry)
{
    // The convert line turns the entry x into y, which the declaration expects.
    answer("#[a]", {"@answer 3, y", "@convert x, y", "@feedback 10", "Right"}, {{"x", ""}});
    ASSERT_TRUE(result());
    EXPECT_EQ(result()->kind, Kind::Correct);
}

TEST_F(MarkingFixture, WrongUnitFailsAQuestionMarkPattern)
{
    // The "?" outcome comes first and the wrong unit matches it, so the all-right outcome is never
    // reached.
    answer("#[n]", {"@answer 3, 2.5cm", "@feedback 0, ?", "Unit", "@feedback 10", "Right"}, {{"2.5", ">mm"}});
    ASSERT_TRUE(result());
    EXPECT_EQ(result()->text, "Unit");
    // The outcome that judged the unit wrong also decides the window.
    EXPECT_EQ(result()->kind, Kind::Wrong);
    EXPECT_DOUBLE_EQ(engine->questionScore(), 0);
}

// --- Patterns over two answers ---

struct PatternCase {
    Entry first, second;
    const char* outcome;
};

class PatternTest : public MarkingFixture, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(PatternTest, FirstMatchingOutcomeWins)
{
    const PatternCase& c = GetParam();
    // The declaration expects 3 and then 4. Outcomes are tried in script order and the first match
    // wins: 12 and 4 skips "12, ?" because the 4 is right, and ends on the last outcome.
    answer("#[n] #[n]", {"@answer 9, 3, 4", "@feedback 2", "all right", "@feedback 0, 12, 5", "exactly 12 and 5",
                         "@feedback 0, 12, ?", "12 and a wrong second", "@feedback 0, ?, ?", "something wrong"},
           {c.first, c.second});
    ASSERT_TRUE(result());
    EXPECT_EQ(result()->text, c.outcome);
}

INSTANTIATE_TEST_SUITE_P(Entries, PatternTest, ::testing::Values(
    PatternCase{{"3", ""}, {"4", ""}, "all right"},
    PatternCase{{"12", ""}, {"5", ""}, "exactly 12 and 5"},
    PatternCase{{"12", ""}, {"6", ""}, "12 and a wrong second"},
    PatternCase{{"12", ""}, {"4", ""}, "something wrong"},   // the "?" there was right
    PatternCase{{"1", ""}, {"4", ""}, "something wrong"},
    PatternCase{{"3", ""}, {"9", ""}, "something wrong"}));

// A known wrong answer with decimals, named by an outcome as scripts write numbers (with a point).
struct KnownWrongCase {
    const char* name;
    char separator;
    const char* field;   // a number field, or a letter field that takes word tiles
    Entry entry;
    const char* outcome;
    double score;
};

class KnownWrongDecimalTest : public MarkingFixture, public ::testing::WithParamInterface<KnownWrongCase> {};

TEST_P(KnownWrongDecimalTest, IsRecognisedWhateverTheSeparator)
{
    const KnownWrongCase& c = GetParam();
    session().decimalSeparator = c.separator;
    // The known wrong 13.25 is written with a point in the script, yet comma entries of 13,25 and
    // 13,250 match it, while 13 alone does not.
    answer(c.field, {"@answer 3, 2.65", "@feedback 3", "Right", "@feedback 2, 13.25", "Divided by the columns",
                     "@feedback 0, ?", "Wrong"},
           {c.entry});
    ASSERT_TRUE(result());
    EXPECT_EQ(result()->text, c.outcome);
    EXPECT_DOUBLE_EQ(engine->questionScore(), c.score);
}

INSTANTIATE_TEST_SUITE_P(Entries, KnownWrongDecimalTest, ::testing::Values(
    KnownWrongCase{"Point", '.', "#[n]", {"13.25", ""}, "Divided by the columns", 2},
    KnownWrongCase{"Comma", ',', "#[n]", {"13,25", ""}, "Divided by the columns", 2},
    KnownWrongCase{"CommaTrailingZero", ',', "#[n]", {"13,250", ""}, "Divided by the columns", 2},
    KnownWrongCase{"CommaWholePartOnly", ',', "#[n]", {"13", ""}, "Wrong", 0},
    KnownWrongCase{"CommaRight", ',', "#[n]", {"2,65", ""}, "Right", 3},
    // A tile is dragged as it is written on the page, point and all.
    KnownWrongCase{"CommaTile", ',', "#[a]", {"13.25", ""}, "Divided by the columns", 2},
    KnownWrongCase{"CommaTileRight", ',', "#[a]", {"2.65", ""}, "Right", 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarkingFixture, NoMatchingOutcomeAddsTheDeclaredMarks)
{
    // When no outcome matches, no window comes up, the field turns the wrong colour, and the score
    // is the declaration's 3 marks.
    answer("#[n]", {"@answer 3, 1", "@feedback 0, 5", "five"}, {{"2", ""}});
    EXPECT_FALSE(result());
    EXPECT_EQ(colours(), std::vector<std::uint32_t>{kWrong});
    EXPECT_DOUBLE_EQ(engine->questionScore(), 3);
}

TEST_F(MarkingFixture, OutcomeWithoutTextShowsNoWindowButMarks)
{
    // An outcome with no text line after it still gives its 4 marks, but no window.
    answer("#[n] #[n]", {"@answer 3, 1, 2", "@feedback 4", "@feedback 0, ?, ?", "Wrong"}, {{"1", ""}, {"2", ""}});
    EXPECT_TRUE(windows.windows.empty());
    EXPECT_EQ(colours(), (std::vector<std::uint32_t>{kRight, kRight}));
    EXPECT_DOUBLE_EQ(engine->questionScore(), 4);
}

TEST_F(MarkingFixture, EachMarksCountTheRightAnswers)
{
    // Each-marks give 1 per right answer, so 1, 2 and 7 score 2, and the window counts as wrong
    // because not all are right.
    answer("#[n] #[n] #[n]", {"@answer 9, 1, 2, 3", "@feedback e1, ?, ?, ?", "Partly"}, {{"1", ""}, {"2", ""}, {"7", ""}});
    ASSERT_TRUE(result());
    EXPECT_EQ(result()->text, "Partly");
    EXPECT_EQ(result()->kind, Kind::Wrong);
    EXPECT_DOUBLE_EQ(engine->questionScore(), 2);
}

TEST_F(MarkingFixture, EachMarksWithNoneRightGiveNothingAndNoText)
{
    // With none right, the each-marks outcome gives 0 and brings up no window.
    answer("#[n] #[n] #[n]", {"@answer 9, 1, 2, 3", "@feedback e1, ?, ?, ?", "Partly"}, {{"7", ""}, {"8", ""}, {"9", ""}});
    EXPECT_FALSE(result());
    EXPECT_EQ(colours(), (std::vector<std::uint32_t>{kWrong, kWrong, kWrong}));
    EXPECT_DOUBLE_EQ(engine->questionScore(), 0);
}

TEST_F(MarkingFixture, ConditionalTextJoinsOnlyForWrongAnswers)
{
    // Only the first entry is wrong. The texts for 1, for 2|1 and for 0 are joined after the
    // outcome's text, each after a CR, and the text for 2 is left out.
    answer("#[n] #[n]", {"@answer 0, 1, 2", "@feedback 0, ?, ?", "Not quite.", "@feedbackc 1,The first,is wrong.",
                         "@feedbackc 2,The second is wrong.", "@feedbackc 2|1,One is wrong.", "@feedbackc 0, Try again."},
           {{"5", ""}, {"2", ""}});
    ASSERT_TRUE(result());
    // The text keeps its commas and its spaces.
    EXPECT_EQ(result()->text, "Not quite.\rThe first,is wrong.\rOne is wrong.\r Try again.");
}

// --- Answer groups ---

struct GroupCase {
    Entry first, second;
    std::vector<std::uint32_t> colours;
    std::vector<std::string> shown;
    // Fields 1 and 2 must between them hold 3 and 4, in either order.
    std::string group = "1&2=3|4";
    char separator = '.';
};

class AnswerGroupMarkingTest : public MarkingFixture, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(AnswerGroupMarkingTest, MembersTakeTheValuesInAnyOrder)
{
    const GroupCase& c = GetParam();
    session().decimalSeparator = c.separator;
    answer("#[n] #[n]", {"@answer 2, " + c.group + ", 0", "@feedback 2", "Right", "@feedback 0, ?, ?", "Wrong"},
           {c.first, c.second});
    EXPECT_EQ(colours(), c.colours);
    // After marking, each field shows its value in normal form, and a wrong member shows the group
    // value its partner did not take: with 4 and 5, field 2 shows 3.
    EXPECT_EQ(fieldText(1), c.shown[0]);
    EXPECT_EQ(fieldText(2), c.shown[1]);
    const bool bothRight = c.colours == std::vector<std::uint32_t>{kRight, kRight};
    // The 2 marks come only from the all-right outcome, that is, when both members are right.
    EXPECT_DOUBLE_EQ(engine->questionScore(), bothRight ? 2 : 0);
}

// For example, 6 and 5 are both wrong and are shown as 3 and 4, and "4,50" with a comma is shown
// as "4,5".
INSTANTIATE_TEST_SUITE_P(Entries, AnswerGroupMarkingTest, ::testing::Values(
    GroupCase{{"4", ""}, {"3", ""}, {kRight, kRight}, {"4 ", "3 "}},
    GroupCase{{"3", ""}, {"4", ""}, {kRight, kRight}, {"3 ", "4 "}},
    GroupCase{{"4", ""}, {"5", ""}, {kRight, kWrong}, {"4 ", "3 "}},
    GroupCase{{"6", ""}, {"5", ""}, {kWrong, kWrong}, {"3 ", "4 "}},
    GroupCase{{"4.0", ""}, {"3", ""}, {kRight, kRight}, {"4 ", "3 "}},
    // Members are matched in the form they are judged in: a point with only zeros after it goes.
    GroupCase{{"4.0", ""}, {"3.0", ""}, {kRight, kRight}, {"4 ", "3 "}},
    GroupCase{{"4.50", ""}, {"3.5", ""}, {kRight, kRight}, {"4.5 ", "3.5 "}, "1&2=3.5|4.5"},
    GroupCase{{"4.5", ""}, {"3.6", ""}, {kRight, kWrong}, {"4.5 ", "3.5 "}, "1&2=3.5|4.5"},
    // Every value of the group is written with the pupil's separator, not only the first.
    GroupCase{{"4,5", ""}, {"3,5", ""}, {kRight, kRight}, {"4,5 ", "3,5 "}, "1&2=3.5|4.5", ','},
    GroupCase{{"3,5", ""}, {"4,5", ""}, {kRight, kRight}, {"3,5 ", "4,5 "}, "1&2=3.5|4.5", ','},
    GroupCase{{"4,50", ""}, {"3,50", ""}, {kRight, kRight}, {"4,5 ", "3,5 "}, "1&2=3.5|4.5", ','},
    GroupCase{{"4,5", ""}, {"3", ""}, {kRight, kWrong}, {"4,5 ", "3,5 "}, "1&2=3.5|4.5", ','}));

// --- Closing a block ---

TEST_F(MarkingFixture, NotesComeFirstInTheirOrderAndMarksAreAddedOnce)
{
    // The fields hold .5, 2.5 without its unit, and 4.0, yet the notes come out as unit, point,
    // zero, not in field order.
    answer("#[n] #[n] #[n]", {"@answer 5, 0.5, 2.5cm, 4", "@feedback 5", "Well done."},
           {{".5", ""}, {"2.5", ""}, {"4.0", ""}});
    ASSERT_EQ(windows.windows.size(), 4u);
    EXPECT_EQ(windows.windows[0].text, AdviceNotes::kUnit);
    EXPECT_EQ(windows.windows[1].text, AdviceNotes::kDecimalPoint);
    EXPECT_EQ(windows.windows[2].text, AdviceNotes::kLeadingZero);
    EXPECT_EQ(windows.windows[3].kind, Kind::Correct);
    EXPECT_EQ(windows.windows[3].text, "Well done.");
    // The fields are coloured only once the leading-zero note is out of the way.
    EXPECT_EQ(windows.windows[0].colours, (std::vector<std::uint32_t>{kWhite, kWhite, kWhite}));
    EXPECT_EQ(windows.windows[2].colours, (std::vector<std::uint32_t>{kWhite, kWhite, kWhite}));
    EXPECT_EQ(windows.windows[3].colours, (std::vector<std::uint32_t>{kRight, kRight, kRight}));
    EXPECT_DOUBLE_EQ(engine->questionScore(), 5);
}

// The notes word for word, as the pupil reads them.
struct NoteCase {
    const char* name;
    char separator;
    std::string expected;
    Entry entry;
    std::string note;
};

class AdviceNoteTextTest : public MarkingFixture, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(AdviceNoteTextTest, ReadsAsWritten)
{
    const NoteCase& c = GetParam();
    session().decimalSeparator = c.separator;
    // The outcome has no pattern and no text, so the notes are the only windows.
    answer("#[n]", {"@answer 5, " + c.expected, "@feedback 5"}, {c.entry});
    EXPECT_EQ(notes(), std::vector<std::string>{c.note});
}

const std::string kPointNoteWords = "It is unnecessary to write the decimal point\rif the answer is an integer, "
                                    "unless you are \rtold to give your answers to a specified\rnumber of decimal "
                                    "places.";

// The CR breaks and the #b markers belong to the note texts and are compared as they are.
INSTANTIATE_TEST_SUITE_P(Notes, AdviceNoteTextTest, ::testing::Values(
    NoteCase{"Unit", '.', "152kg", {"152", ""},
             "You should always\rinclude the unit of measurement.\r(ie 10#bcm#, #b\xA3#14, 5 #bdays#, 152#bkg#)"},
    NoteCase{"DecimalPoint", '.', "4", {"4.0", ""}, kPointNoteWords},
    NoteCase{"DecimalComma", ',', "4", {"4,00", ""}, kPointNoteWords},
    NoteCase{"LeadingZero", '.', "0.14", {".14", ""},
             "Always write a #bzero#\rbefore the decimal point\rif there are no whole units\rin the number.\r"
             "(ie 0.14, not .14)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarkingFixture, NotesWithoutTheZeroNoteColourTheFieldsAtOnce)
{
    answer("#[n]", {"@answer 5, 2.5cm", "@feedback 5", "Well done."}, {{"2.6", ""}});
    // "Well done." did not apply and no other outcome did: the note is all the pupil sees, and the
    // block is worth the marks of its declaration.
    ASSERT_EQ(windows.windows.size(), 1u);
    EXPECT_EQ(windows.windows[0].kind, Kind::Note);
    EXPECT_EQ(windows.windows[0].text, AdviceNotes::kUnit);
    // The field is already coloured at the first window, since no zero note is waiting.
    EXPECT_EQ(windows.windows[0].colours, std::vector<std::uint32_t>{kWrong});
    EXPECT_DOUBLE_EQ(engine->questionScore(), 5);
}

TEST_F(MarkingFixture, EachBlockAddsItsMarksOnce)
{
    // "@newpage" splits the question into two blocks, each marked when its own field is submitted.
    runScript(script({"@weightingscore 10", "@inputwidth 30", "#[n]", "@answer 2, 1", "@feedback 2", "One right",
                      "@newpage", "#[n]", "@answer 3, 2", "@feedback 3", "Two right"}));
    engine->layout().field(1).text = "1 ";
    submit();
    EXPECT_DOUBLE_EQ(engine->questionScore(), 2);   // closed by the new page
    engine->layout().field(2).text = "2 ";
    submit();
    EXPECT_DOUBLE_EQ(engine->questionScore(), 5);
    ASSERT_EQ(windows.windows.size(), 2u);
    EXPECT_EQ(windows.windows[0].text, "One right");
    EXPECT_EQ(windows.windows[1].text, "Two right");
}

TEST_F(MarkingFixture, FeedbackTextShowsNumbersWithTheSeparator)
{
    session().decimalSeparator = ',';
    // The script writes 2.5 with a point, but the feedback text and the field both show it with
    // the comma.
    answer("#[n]", {"@answer 1, 2.5", "@feedback 1", "2.5 is 5 halves. Well done."}, {{"2,5", ""}});
    ASSERT_TRUE(result());
    EXPECT_EQ(result()->text, "2,5 is 5 halves. Well done.");
    EXPECT_EQ(fieldText(1), "2,5 ");
}

TEST_F(MarkingFixture, AMissingWeightScoreIsReported)
{
    // The script has no @weightingscore line.
    runScript(script({"#[n]", "@answer 1, 1", "@feedback 1", "Right"}));
    type(1, "1");
    submit();
    // The missing-weighting message is shown exactly once.
    EXPECT_EQ(std::count(shown().begin(), shown().end(), std::string(QuestionEngine::kNoWeightScore)), 1);
}

TEST_F(MarkingFixture, TheWindowSitsBelowTheBlocksLastField)
{
    // The two fields are on different lines, so the window must sit below the second one, not the
    // first.
    answer("#[n]\r\nnext line\r\n#[n]", {"@answer 1, 1, 2", "@feedback 1", "Right"}, {{"1", ""}, {"2", ""}});
    ASSERT_TRUE(result());
    EXPECT_EQ(result()->blockBottom, engine->layout().field(2).rect.bottom);
}

// --- Empty submissions ---

TEST_F(MarkingFixture, EmptySubmissionRaisesThePenaltyUnlessTheLearningPointWasSeen)
{
    struct Case { const char* entry; bool lpViewed; int start; int step; };
    // Starting at 3, an empty submission leaves the step at 3. Having seen the learning point, or
    // having typed something, stops the step from rising.
    for (const Case& c : {Case{"", false, 0, 1}, Case{"", false, 3, 3}, Case{"", true, 0, 0}, Case{"5", false, 0, 0}}) {
        runScript(script({"@weightingscore 10", "#[n]", "@answer 1, 1"}));
        engine->setPenaltyStep(c.start);
        if (*c.entry)
            type(1, c.entry);
        engine->setLpViewed(c.lpViewed);
        // Calling submitted directly runs only the submission's effect on the penalty step,
        // without any marking.
        checker.submitted(*engine);
        EXPECT_EQ(engine->penaltyStep(), c.step) << c.entry << c.lpViewed << c.start;
    }
}

TEST_F(MarkingFixture, AnEmptySubmissionCostsAFifthOfTheScore)
{
    // No outcome applies, so the block is worth its declared 10 marks, less the step's 20 percent.
    runScript(script({"@weightingscore 10", "#[n]", "@answer 10, 1"}));
    // Nothing is typed, so no outcome applies and the block is worth 10, less step 1's 20 percent,
    // which books 8.
    submit();
    EXPECT_EQ(course.booking(), "saveScore 8,10,1");
}

// --- Key steps ---

struct KeyStepCase {
    const char* entered;
    const char* outcome;
    std::uint32_t colour;
    const char* shownTitle;
    double score;
};

class KeyStepMarkingTest : public MarkingFixture, public ::testing::WithParamInterface<KeyStepCase> {};

TEST_P(KeyStepMarkingTest, JudgesByTheKeyStepTable)
{
    const KeyStepCase& c = GetParam();
    // The table gets three records, each with a number, a title and a flag. "@keypointanswer 4, 2"
    // expects record 2 and is worth 4 marks.
    keySteps.loadBytes(KeyStepFile::encode(KeyStepFile::joinRecords({
        KeyStepFile::recordText({1, "Add fractions", false}),
        KeyStepFile::recordText({2, "Subtract fractions", true}),
        KeyStepFile::recordText({3, "Area of a circle", false}),
    })));
    runScript(script({"@weightingscore 10", "#[k]", "@keypointanswer 4, 2", "@keypointfeedback", "Right",
                      "@keypointfeedback 1, wrongoption, samegroup", "Same group", "@keypointfeedback 0, wrongoption",
                      "Other group"}));
    ASSERT_EQ(engine->layout().keyStepFieldCount(), 1);
    // The pupil's choice is the title, written straight into the key-step field.
    engine->layout().keyStepField(1).text = c.entered;
    submit();
    ASSERT_TRUE(result());
    EXPECT_EQ(result()->text, c.outcome);
    EXPECT_EQ(engine->layout().keyStepField(1).colour, c.colour);
    // After marking, the field shows the expected title, whatever was chosen.
    EXPECT_EQ(engine->layout().keyStepField(1).text, c.shownTitle);
    EXPECT_DOUBLE_EQ(engine->questionScore(), c.score);
}

// A right choice scores 4, a choice from the same group scores 1, and one from another group
// scores 0.
INSTANTIATE_TEST_SUITE_P(Entries, KeyStepMarkingTest, ::testing::Values(
    KeyStepCase{"Subtract fractions", "Right", kRight, "Subtract fractions", 4},
    KeyStepCase{"Add fractions", "Same group", kWrong, "Subtract fractions", 1},
    KeyStepCase{"Area of a circle", "Other group", kWrong, "Subtract fractions", 0}));

TEST_F(MarkingFixture, WrongGroupOutcomeAlsoTakesTheSameGroup)
{
    keySteps.loadBytes(KeyStepFile::encode(KeyStepFile::joinRecords({
        KeyStepFile::recordText({1, "Add fractions", false}),
        KeyStepFile::recordText({2, "Subtract fractions", true}),
    })));
    // The outcome names WrongOption and WrongGroup in mixed case, and a same-group choice still
    // matches it.
    runScript(script({"@weightingscore 10", "#[k]", "@keypointanswer 4, 2", "@keypointfeedback 0, WrongOption, WrongGroup",
                      "Not that one"}));
    engine->layout().keyStepField(1).text = "Add fractions";
    submit();
    EXPECT_EQ(checker.keyStepResult(), KeyStepCheck::SameGroup);
    ASSERT_TRUE(result());
    EXPECT_EQ(result()->text, "Not that one");
}
} // namespace

// --- Hot spots ---

namespace {
struct HotSpotFixture : MarkingFixture {
    HotSpotFixture()
    {
        // The marking pictures are solid 12 by 10 colours, so one pixel tells which picture a hot
        // spot now shows.
        env.addMediaFile("mathDemo\\pictures\\wrong.bmp", solidBmp(12, 10, 0x00FF00));
        env.addMediaFile("mathDemo\\pictures\\grey.bmp", solidBmp(12, 10, 0x808080));
    }
    // Two option groups of two hot spots; the second of the first group and the first of the
    // second are expected.
    std::string optionGroups()
    {
        // Four hot spots in two option groups. Each has four pictures, and the declaration
        // "@answer 2, 2, 1" is worth 2 marks.
        return script({"@weightingscore 10", "@multmode 2", "@atgraphic 10,10", "@hspicture red.bmp, blue.bmp, wrong.bmp, grey.bmp",
                       "@atgraphic 30,10", "@hspicture red.bmp, blue.bmp, wrong.bmp, grey.bmp", "@atgraphic 10,40",
                       "@hspicture red.bmp, blue.bmp, wrong.bmp, grey.bmp", "@atgraphic 30,40",
                       "@hspicture red.bmp, blue.bmp, wrong.bmp, grey.bmp", "@answer 2, 2, 1", "@feedback 2", "Right",
                       "@feedback 0, ?, ?", "Wrong"});
    }
    unsigned pictureColour(int k)
    {
        const auto& h = engine->hotSpots()[static_cast<size_t>(k)];
        // Reads pixel (5, 5) of the picture hot spot k shows now, and h.picture counts from 1.
        return engine->pages().current().pictures[static_cast<size_t>(h.picture - 1)].image.pixel(5, 5) & 0xFFFFFF;
    }
};

// A hot spot dragged into a picture field leaves its bare number there, as the drop writes it.
TEST_F(HotSpotFixture, OptionGroupsAreMarkedThroughTheirPictures)
{
    runScript(optionGroups());
    // Hot spot 0 is the first of the first group, which is not the expected one.
    engine->clickHotSpot(0);
    submit();
    ASSERT_TRUE(result());
    EXPECT_EQ(result()->text, "Wrong");
    EXPECT_EQ(result()->kind, Kind::Wrong);
    // A hot-spot block's window sits below its lowest picture.
    EXPECT_EQ(result()->blockBottom, 50);   // the lowest hot-spot picture ends at 40 + 10
    EXPECT_EQ(pictureColour(0), 0x00FF00u);   // chosen but wrong
    EXPECT_EQ(pictureColour(1), 0x0000FFu);   // the expected one, shown chosen
    EXPECT_EQ(pictureColour(2), 0x0000FFu);
    EXPECT_EQ(pictureColour(3), 0x808080u);   // neither chosen nor expected
    // Marked hot spots keep their looks but no longer take clicks.
    EXPECT_EQ(engine->hotSpotAt(15, 15), -1);
    EXPECT_EQ(engine->graphicY(), 0);
}

TEST_F(HotSpotFixture, RightChoicesMakeTheAllRightOutcome)
{
    runScript(optionGroups());
    // Hot spots 1 and 2 are the expected choices, one from each group.
    engine->clickHotSpot(1);
    engine->clickHotSpot(2);
    submit();
    ASSERT_TRUE(result());
    EXPECT_EQ(result()->text, "Right");
    EXPECT_EQ(pictureColour(0), 0x808080u);
    EXPECT_EQ(pictureColour(1), 0x0000FFu);
    EXPECT_DOUBLE_EQ(engine->questionScore(), 2);
}

TEST_F(HotSpotFixture, SingleHotSpotsShowTheExpectedState)
{
    // Three single hot spots: only the first has a third, marking picture, and only the second is
    // expected.
    runScript(script({"@weightingscore 10", "@atgraphic 10,10", "@hspicture red.bmp, blue.bmp, wrong.bmp",
                      "@atgraphic 30,10", "@hspicture red.bmp, blue.bmp", "@atgraphic 50,10", "@hspicture red.bmp, blue.bmp",
                      "@answer 1, 0, 1, 0", "@feedback 1", "Right", "@feedback 0, ?, ?, ?", "Wrong"}));
    engine->clickHotSpot(0);
    engine->clickHotSpot(2);
    submit();
    ASSERT_TRUE(result());
    EXPECT_EQ(result()->text, "Wrong");
    EXPECT_EQ(pictureColour(0), 0x00FF00u);   // wrongly chosen, with a marking picture
    EXPECT_EQ(pictureColour(1), 0x0000FFu);   // should have been chosen
    EXPECT_EQ(pictureColour(2), 0xFF0000u);   // wrongly chosen, no marking picture: shown unchosen
}

TEST_F(HotSpotFixture, PictureFieldsAreJudgedByTheDroppedHotSpotNumber)
{
    // A dropped hot spot leaves its bare number in the field, with no cursor space after it.
    struct Case { const char* name; const char* dropped; const char* outcome; double score; };
    for (const Case& c : {Case{"right card", "2", "Right", 2}, Case{"known wrong card", "1", "Slopes up", 0},
                          Case{"other wrong card", "3", "Wrong", 0}}) {
        runScript(script({"@weightingscore 10", "@atgraphic 10,10", "@hspicture red.bmp", "@atgraphic 30,10",
                          "@hspicture blue.bmp", "@atgraphic 50,10", "@hspicture grey.bmp", "@at 10,150", "#[p]",
                          "@answer 2, 2", "@feedback 2", "Right", "@feedback 0, 1", "Slopes up", "@feedback 0, ?", "Wrong"}));
        // A picture field on the page puts the engine in hot-spot field mode.
        ASSERT_TRUE(engine->hotSpotFieldMode()) << c.name;
        ASSERT_TRUE(FieldDrop::putValue(engine->layout().field(1), ToolTextFlags::Picture, c.dropped, '.')) << c.name;
        submit();
        ASSERT_TRUE(result()) << c.name;
        EXPECT_EQ(result()->text, c.outcome) << c.name;
        // The checker keeps the dropped number exactly as the drop wrote it.
        EXPECT_EQ(checker.answer(1).entered, c.dropped) << c.name;
        EXPECT_DOUBLE_EQ(engine->questionScore(), c.score) << c.name;
        // Only the right card colours the field right.
        EXPECT_EQ(engine->layout().field(1).colour, c.score > 0 ? kRight : kWrong) << c.name;
    }
}

TEST_F(HotSpotFixture, SubmissionsMoveThePenaltyStep)
{
    enum Block { OptionGroups, SingleHotSpots, PictureFields };
    struct Case {
        const char* name;
        Block block;
        std::vector<int> clicks;   // hot spots clicked; for picture fields, hot-spot numbers dropped
        bool lpViewed;             // the pupil looked at the learning point before submitting
        int start;
        int step;
    };
    // A complete choice is no empty submission; it never takes back the step a look has cost, in
    // this block or an earlier one.
    for (const Case& c : {Case{"complete", OptionGroups, {1, 2}, false, 0, 0},
                          Case{"incomplete", OptionGroups, {1}, false, 0, 1},
                          Case{"completeAfterALook", OptionGroups, {1, 2}, true, 1, 1},
                          Case{"incompleteAfterALook", OptionGroups, {1}, true, 1, 1},
                          Case{"completeAtTheTop", OptionGroups, {1, 2}, false, 3, 3},
                          Case{"single", SingleHotSpots, {}, false, 0, 0},
                          Case{"singleAfterALook", SingleHotSpots, {}, true, 1, 1},
                          Case{"picturesFilled", PictureFields, {1}, false, 0, 0},
                          Case{"picturesFilledAfterAnEarlierLook", PictureFields, {1}, false, 1, 1},
                          Case{"picturesFilledAfterALook", PictureFields, {1}, true, 1, 1},
                          Case{"picturesEmpty", PictureFields, {}, false, 0, 1}}) {
        if (c.block == OptionGroups)
            runScript(optionGroups());
        else if (c.block == SingleHotSpots)
            runScript(script({"@weightingscore 10", "@hspicture red.bmp, blue.bmp", "@answer 1, 1"}));
        else
            runScript(script({"@weightingscore 10", "@atgraphic 10,10", "@hspicture red.bmp", "@at 10,150", "#[p]",
                              "@answer 1, 1"}));
        // Picture fields are filled by a drop of the hot-spot number, while the other blocks get
        // clicks on hot spots.
        for (int k : c.clicks) {
            if (c.block == PictureFields)
                FieldDrop::putValue(engine->layout().field(1), ToolTextFlags::Picture, std::to_string(k), '.');
            else
                engine->clickHotSpot(k);
        }
        // The step and the look are set after the choices are made and just before submitted,
        // whose effect on the step is all that is checked.
        engine->setPenaltyStep(c.start);
        engine->setLpViewed(c.lpViewed);
        checker.submitted(*engine);
        EXPECT_EQ(engine->penaltyStep(), c.step) << c.name;
    }
}

TEST_F(HotSpotFixture, ALookAtTheLearningPointCostsItsStepWhenTheChoiceIsComplete)
{
    // A single hot spot worth 10, with an all-right outcome worth 10.
    runScript(script({"@weightingscore 10", "@hspicture red.bmp, blue.bmp", "@answer 10, 1", "@feedback 10", "Right"}));
    engine->setPenaltyStep(1);   // the look, as the access dialog's Yes leaves it
    engine->setLpViewed(true);
    engine->clickHotSpot(0);
    submit();
    EXPECT_EQ(course.booking(), "saveScore 8,10,1") << "ten marks less the look's 20 percent";
}
} // namespace
