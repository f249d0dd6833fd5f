/*
 * Drives QuestionTrial, which plays a question script with scripted entries in place of a pupil
 * and reports what each field held, how it was marked and what the question scored. TrialFixture
 * loads a small key-step table and, block by block, hands over entry lists parsed from readable
 * text. Once the lists run out it returns nothing, which stops the run. Parameterised cases cover
 * one number field's units, standard form, pounds and noted zeros, and also entry problems. Single
 * tests cover mixed blocks with tier weights, hot-spot drops, the learning-point penalty, decimal
 * commas, script errors and the JSON report.
 */
#include "support/QtTestApp.h"
#include "authoring/SourceText.h"
#include "authoring/trial/QuestionTrial.h"
#include "authoring/trial/TrialReport.h"
#include "course/KeyStepFile.h"
#include "presenter/KeyStepTable.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Course bytes of readable script lines, CR LF after each.
std::string script(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    // Whole scripts pass true to toCourse, while entry lists and expected answers elsewhere pass
    // false.
    return SourceText::toCourse(text, true).bytes;
}

// Holds the key-step table and the settings shared by a trial; tests change settings, such as tier
// or decimal separator, before calling run.
struct TrialFixture : ::testing::Test {
    KeyStepTable keySteps;
    QuestionTrial::Settings settings;

    TrialFixture()
    {
        ensureQtApplication();
        // Three key steps with ids 1 to 3, only step 2 created with its third field true; the
        // mixed-block test relies on the titles of steps 1 and 2.
        keySteps.loadBytes(KeyStepFile::encode(KeyStepFile::joinRecords({
            KeyStepFile::recordText({1, "Add fractions", false}),
            KeyStepFile::recordText({2, "Subtract fractions", true}),
            KeyStepFile::recordText({3, "Area of a circle", false}),
        })));
    }

    // Runs the script with one readable entry list per block.
    QuestionTrial::Result run(const std::string& text, const std::vector<std::string>& blocks)
    {
        // Every block text is parsed up front. A parse failure fails the test through EXPECT but
        // still pushes an empty list, so later blocks keep their places.
        std::vector<std::vector<TrialEntry>> entries;
        for (const auto& block : blocks) {
            std::string why;
            const auto parsed = TrialEntry::parseList(SourceText::toCourse(block, false).bytes, why);
            EXPECT_TRUE(parsed) << block << ": " << why;
            entries.push_back(parsed.value_or(std::vector<TrialEntry>{}));
        }
        // next counts the lists handed out. The callback ignores the block shape and returns the
        // next list, or nullopt once all are used, which leaves the run unfinished.
        std::size_t next = 0;
        return QuestionTrial::run(text, settings, keySteps, [&](const QuestionTrial::BlockShape&) {
            return next < entries.size() ? std::optional(entries[next++]) : std::nullopt;
        });
    }
};

// Turns course bytes back into the text the cases are written in, so comparisons read as ordinary
// text.
std::string readable(const std::string& bytes) { return TrialReport::readable(bytes); }

// --- One number field: what the keys and drops make of an entry, and how it is marked ---

struct FieldCase {
    const char* name;
    std::string expected;       // the @answer argument, readable
    std::string entry;
    std::string typed;          // what the field holds when submitted
    std::string entered;        // what the marking compared
    // The unit split off the entry, prefixed by > when it follows the number and by < when it
    // comes before, as in ">cm" and "<£".
    std::string unit;
    // "right" or "wrong" after marking; a wrong unit can redden the field while the marks still
    // count.
    std::string colour;
    // Count of notes the block records, such as a unit left out or a zero added or dropped.
    int notes;
    // The feedback window shown: "correct", "wrong" or "none".
    std::string window;
    double marks;
};

class FieldTrialTest : public TrialFixture, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FieldTrialTest, EntersAndMarks)
{
    const FieldCase& c = GetParam();
    // One 3-mark block with a full-marks outcome and a catch-all wrong outcome, so marks are 3 or
    // 0 and the window is correct or wrong.
    const auto result = run(script({"@weightingscore 3", "@inputwidth 60", "Answer: #[n]", "@answer 3, " + c.expected,
                                    "@feedback 3", "Right", "@feedback 0, ?", "Wrong"}),
                            {c.entry});
    // front() is read only when the assertion fails, that is, when problems is not empty.
    ASSERT_TRUE(result.problems.empty()) << result.problems.front();
    ASSERT_EQ(result.blocks.size(), 1u);
    const auto& block = result.blocks.front();
    ASSERT_EQ(block.fields.size(), 1u);
    const auto& f = block.fields.front();
    EXPECT_EQ(f.type, "number");
    EXPECT_EQ(readable(f.typed), c.typed);
    EXPECT_EQ(readable(f.entered), c.entered);
    EXPECT_EQ(readable(f.unit), c.unit);
    EXPECT_EQ(f.colour, c.colour);
    // After marking, the field shows the @answer argument, compared through the same readable
    // conversion with the false flag.
    EXPECT_EQ(readable(f.shown), readable(SourceText::toCourse(c.expected, false).bytes))
        << "marking shows the expected answer";
    EXPECT_EQ(static_cast<int>(block.notes.size()), c.notes);
    EXPECT_EQ(block.window, c.window);
    EXPECT_DOUBLE_EQ(block.marks, c.marks);
    EXPECT_TRUE(result.finished);
    // With a single block the question score equals the block's marks.
    EXPECT_DOUBLE_EQ(result.score, c.marks);
}

// In the entry column X types the standard-form key, so 3.4X05 becomes 3.4×10⁰⁵, and braced marks
// such as {^-03} enter superscripts. A unit dropped into the field leaves entered and moves to
// unit. unitLeftOutIsNoted still scores but adds one note, as do .5 read as 0.5 and 4.0 read as 4.
// In negativePounds the sign goes with the unit, leaving 2 as the compared number.
INSTANTIATE_TEST_SUITE_P(
    Entries, FieldTrialTest,
    ::testing::Values(
        FieldCase{"plain", "12", "12", "12", "12", "", "right", 0, "correct", 3},
        FieldCase{"wrongNumber", "12", "21", "21", "21", "", "wrong", 0, "wrong", 0},
        FieldCase{"standardFormKeys", "3.4{times}10{^05}", "3.4X05", "3.4×10⁰⁵", "3.4×10⁰⁵", "", "right", 0, "correct", 3},
        FieldCase{"standardFormAsShown", "5.2{times}10{^-03}", "5.2×10{^-03}", "5.2×10⁻⁰³", "5.2×10⁻⁰³", "", "right", 0,
                  "correct", 3},
        FieldCase{"unitDropped", "2.5cm", "2.5cm", "2.5cm", "2.5", ">cm", "right", 0, "correct", 3},
        FieldCase{"unitLeftOutIsNoted", "2.5cm", "2.5", "2.5", "2.5", ">cm", "right", 1, "correct", 3},
        // A wrong unit reddens the field, but an outcome without patterns looks at the number only.
        FieldCase{"otherUnitIsRedButCounts", "2.5cm", "2.5mm", "2.5mm", "2.5", ">mm", "wrong", 0, "correct", 3},
        FieldCase{"squaredUnit", "64cm{^2}", "64cm²", "64cm²", "64", ">cm²", "right", 0, "correct", 3},
        FieldCase{"pounds", "£3.2", "£3.2", "£3.2", "3.2", "<£", "right", 0, "correct", 3},
        FieldCase{"negativePounds", "-£2", "-£2", "-£2", "2", "<-£", "right", 0, "correct", 3},
        FieldCase{"leadingZeroNoted", "0.5", ".5", ".5", "0.5", "", "right", 1, "correct", 3},
        FieldCase{"trailingZeroNoted", "4", "4.0", "4.0", "4", "", "right", 1, "correct", 3},
        FieldCase{"signTyped", "-7", "-7", "-7", "-7", "", "right", 0, "correct", 3}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Blocks of every kind in one question, and the question's score ---

TEST_F(TrialFixture, EveryKindOfBlockIsAnsweredThroughTheEntryRules)
{
    // Four blocks split by @question and @newpage: a letter field fed from word tiles, a key step,
    // two hot spots, and a formula on page 2. The question total is 10, and with tier 4 the trial
    // takes tierWeight 1 and passGrade 2 from the remaining arguments.
    const auto text = script({
        "@weightingscore 10, 1, 2, 3",
        "#A3{/}5#  #A2{/}5#",
        "Sum: #[a]",
        "@answer 2, 3{/}5",
        "@feedback 2",
        "Right",
        "@question",
        "#[k]",
        "@keypointanswer 3, 2",
        "@keypointfeedback",
        "Right step",
        "@keypointfeedback 1, wrongoption, samegroup",
        "Same group",
        "@question",
        "@atgraphic 10,200",
        "@hspicture a.bmp, b.bmp",
        "@atgraphic 40,200",
        "@hspicture a.bmp, b.bmp",
        "@answer 2, 0, 1",
        "@feedback 2",
        "Right spots",
        "@feedback 0, ?, ?",
        "@newpage",
        "@inputwidth 160",
        "#[f]",
        "@answer 3, 5A00DA00",
        "@feedback 3",
    });
    settings.tier = 4;
    // One entry list per block: a typed fraction, key step 1, a click on hot spot 2, and the raw
    // formula data.
    const auto result = run(text, {"3{/}5", "step 1", "click 2", "5A00DA00"});
    ASSERT_TRUE(result.problems.empty()) << result.problems.front();
    ASSERT_EQ(result.blocks.size(), 4u);
    EXPECT_EQ(result.blocks[0].fields.at(0).type, "letter");
    EXPECT_EQ(readable(result.blocks[0].fields.at(0).entered), "3⁄5");
    EXPECT_EQ(result.blocks[0].fields.at(0).colour, "right");
    EXPECT_EQ(result.blocks[1].fields.at(0).type, "key step");
    EXPECT_EQ(result.blocks[1].fields.at(0).typed, "Add fractions");
    // Step 1 is not the expected step 2, so the samegroup outcome fires with its window text and 1
    // mark.
    EXPECT_EQ(result.blocks[1].fields.at(0).shown, "Subtract fractions") << "a wrong key step shows the right one";
    EXPECT_EQ(result.blocks[1].windowText, "Same group");
    EXPECT_DOUBLE_EQ(result.blocks[1].marks, 1);
    ASSERT_EQ(result.blocks[2].fields.size(), 2u);
    EXPECT_EQ(result.blocks[2].fields[0].entered, "0");
    EXPECT_EQ(result.blocks[2].fields[1].entered, "1");
    EXPECT_EQ(result.blocks[2].window, "correct");
    EXPECT_EQ(result.blocks[3].shape.page, 2);
    EXPECT_EQ(result.blocks[3].fields.at(0).type, "formula");
    EXPECT_EQ(result.blocks[3].window, "none") << "an outcome without text shows no window";
    EXPECT_DOUBLE_EQ(result.blocks[3].marks, 3);
    EXPECT_TRUE(result.finished);
    // 8 is 2 + 1 + 2 + 3: the fraction, the same-group key step, the hot spots and the formula.
    EXPECT_DOUBLE_EQ(result.score, 8);
    EXPECT_EQ(result.weightScore, 10);
    EXPECT_EQ(result.tierWeight, 1) << "the Foundation weight is the first of the three";
    EXPECT_EQ(result.passGrade, 2);
    EXPECT_TRUE(result.passes);
}

TEST_F(TrialFixture, HotSpotDraggedIntoAPictureFieldIsJudgedByItsNumber)
{
    // The two hot spots are numbered 1 and 2 in script order, and the answer expects spot 2
    // dropped into the picture field.
    const auto text = script({"@weightingscore 2", "@atgraphic 10,10", "@hspicture a.bmp", "@atgraphic 40,10",
                              "@hspicture b.bmp", "@at 10,100", "#[p]", "@answer 2, 2", "@feedback 2", "Right",
                              "@feedback 0, ?", "Wrong"});
    EXPECT_DOUBLE_EQ(run(text, {"drop 2"}).score, 2);
    EXPECT_DOUBLE_EQ(run(text, {"drop 1"}).score, 0);
    // Spot 3 does not exist, so the drop is reported as a problem rather than marked wrong.
    const auto missing = run(text, {"drop 3"});
    ASSERT_EQ(missing.problems.size(), 1u);
    EXPECT_NE(missing.problems.front().find("hot spot 3"), std::string::npos);
}

TEST_F(TrialFixture, LookingAtTheLearningPointCostsItsPenalty)
{
    const auto text = script({"@weightingscore 10", "#[n]", "@answer 10, 4", "@feedback 10", "@feedback 0, ?"});
    // Opening the learning point before entering 4 raises penaltyStep to 1.
    const auto paid = run(text, {"lp; 4"});
    EXPECT_EQ(paid.penaltyStep, 1);
    EXPECT_DOUBLE_EQ(paid.score, 8) << "20 percent off";
    // The block keeps its full 10 marks, so the penalty falls on the question score only.
    EXPECT_DOUBLE_EQ(paid.blocks.at(0).marks, 10);
    // An empty entry list submits an empty field, which is marked wrong.
    const auto empty = run(text, {""});
    EXPECT_EQ(empty.penaltyStep, 1) << "an empty submission raises the step";
    EXPECT_EQ(empty.blocks.at(0).fields.at(0).colour, "wrong");
}

TEST_F(TrialFixture, DecimalCommaIsTypedAndExpected)
{
    settings.decimalSeparator = ',';
    const auto text = script({"@weightingscore 1", "#[n]", "@answer 1, 2.5", "@feedback 1", "@feedback 0, ?"});
    // With a comma separator, 2,5 meets the script's 2.5 answer.
    EXPECT_DOUBLE_EQ(run(text, {"2,5"}).score, 1);
    EXPECT_DOUBLE_EQ(run(text, {"2.5"}).score, 0) << "the point is no key of a comma learner";
}

struct ProblemCase {
    const char* name;
    // Plain lines, joined and converted in the test as script() does.
    std::vector<std::string> script;
    std::vector<std::string> blocks;
    std::string problem;        // part of the one problem reported
};

class EntryProblemTest : public TrialFixture, public ::testing::WithParamInterface<ProblemCase> {};

TEST_P(EntryProblemTest, IsReportedWithTheBlock)
{
    const ProblemCase& c = GetParam();
    std::string text;
    for (const auto& line : c.script)
        text += line + "\n";
    const auto result = run(SourceText::toCourse(text, true).bytes, c.blocks);
    ASSERT_EQ(result.problems.size(), 1u);
    // rfind at position 0 is a prefix test: the problem must begin with "block 1: ".
    EXPECT_EQ(result.problems.front().rfind("block 1: ", 0), 0u) << result.problems.front();
    EXPECT_NE(readable(result.problems.front()).find(c.problem), std::string::npos) << result.problems.front();
}

// Each case gives one entry the block cannot take: an unknown unit, more entries than fields, a
// word tile the page lacks, a key step missing from the table (only ids 1 to 3 exist), and a click
// in a block without hot spots.
INSTANTIATE_TEST_SUITE_P(
    Entries, EntryProblemTest,
    ::testing::Values(
        ProblemCase{"unknownUnit", {"@weightingscore 1", "#[n]", "@answer 1, 2"}, {"2cn"}, "\"cn\" is neither a key nor a unit"},
        ProblemCase{"tooManyEntries", {"@weightingscore 1", "#[n]", "@answer 1, 2"}, {"2; 3"}, "one entry too many"},
        ProblemCase{"tileNotOnPage", {"@weightingscore 1", "#Aadd#", "#[a]", "@answer 1, add"}, {"take"}, "no word tile"},
        ProblemCase{"noSuchKeyStep", {"@weightingscore 1", "#[k]", "@keypointanswer 1, 2"}, {"step 9"}, "no key step 9"},
        ProblemCase{"clickWithoutHotSpots", {"@weightingscore 1", "#[n]", "@answer 1, 2"}, {"click 1; 2"},
                    "no hot spots"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrialFixture, RunStopsWhereTheEntriesEnd)
{
    // Two one-field blocks, with entries for only the first.
    const auto text = script({"@weightingscore 2", "#[n]", "@answer 1, 1", "@feedback 1", "@question", "#[n]",
                              "@answer 1, 2", "@feedback 1"});
    const auto result = run(text, {"1"});
    EXPECT_FALSE(result.finished);
    ASSERT_EQ(result.blocks.size(), 1u);
    EXPECT_TRUE(result.blocks[0].closed) << "the first block's result shows before the second waits";
}

TEST_F(TrialFixture, ScriptErrorIsAMessageAndEndsTheRun)
{
    const auto result = run(script({"@weightingscore 1", "@nosuch 1", "#[n]", "@answer 1, 1"}), {"1"});
    EXPECT_FALSE(result.finished);
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_EQ(result.messages.front(), "Don't reconize command nosuch at line 2");
}

TEST_F(TrialFixture, JsonCarriesTheFieldsAndTheQuestion)
{
    // The raw entry 3X05 is kept beside its converted form, and the window text keeps its two
    // lines with {times} and {^5} rendered.
    const auto result = run(script({"@weightingscore 2", "#[n]", "@answer 2, 3{times}10{^05}", "@feedback 2",
                                    "Right:", "3 {times} 10{^5}"}),
                            {"3X05"});
    // The JSON text is parsed back with Qt, so key names and value types are checked as a reader
    // would see them.
    const auto doc = QJsonDocument::fromJson(QByteArray::fromStdString(TrialReport::json(result)));
    ASSERT_TRUE(doc.isObject());
    const QJsonObject block = doc["blocks"][0].toObject();
    const QJsonObject field = block["fields"][0].toObject();
    EXPECT_EQ(field["type"].toString(), "number");
    EXPECT_EQ(field["entry"].toString(), "3X05");
    EXPECT_EQ(field["entered"].toString(), QString::fromUtf8("3×10⁰⁵"));
    EXPECT_EQ(field["colour"].toString(), "right");
    EXPECT_EQ(block["window"].toString(), "correct");
    EXPECT_EQ(block["windowText"].toString(), QString::fromUtf8("Right:\n3 × 10⁵"));
    EXPECT_EQ(block["marks"].toDouble(), 2);
    // Question totals sit under "question", apart from the per-block list.
    const QJsonObject question = doc["question"].toObject();
    EXPECT_EQ(question["score"].toDouble(), 2);
    EXPECT_EQ(question["weightScore"].toInt(), 2);
    EXPECT_TRUE(question["passes"].toBool());
}

} // namespace
