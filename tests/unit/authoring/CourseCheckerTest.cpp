/*
 * Checks the course checker on a fixture course that must pass with no faults, then on copies
 * spoiled in one script or outline line. Each spoiled copy must produce an error holding given
 * words at a given file and line. Options tell the checker which media files exist and which
 * animations a tutor knows; tests that leave them unset show what goes unchecked without them.
 * Warnings are tested on their own, for a topic and a group whose tier marking matches none of
 * their learning points.
 */
#include "CourseFixture.h"
#include "authoring/CourseChecker.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>

namespace {

// Parses the outline and scripts into a course source, expects no parse errors, and returns the
// checker's faults; the check runs even when parsing did report errors.
std::vector<SourceError> checkFixture(const CourseFixture& fixture, const CourseChecker::Options& options = {})
{
    std::vector<SourceError> errors;
    const auto source = CourseSource::fromTexts(fixture.outline, fixture.scripts, errors);
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // reached on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front().text();
    return CourseChecker::check(source, options);
}

// Joins every fault's text, one per line, to print alongside a failed expectation.
std::string all(const std::vector<SourceError>& faults)
{
    std::string out;
    for (const auto& f : faults)
        out += f.text() + "\n";
    return out;
}

TEST(CourseChecker, TheFixtureIsClean)
{
    const auto faults = checkFixture(CourseFixture());
    EXPECT_TRUE(faults.empty()) << all(faults);
}

struct FaultCase {
    const char* name;
    // Changes the fixture to bring in exactly the fault under test.
    std::function<void(CourseFixture&)> spoil;
    const char* file;
    // Expected line; 0 for a fault about the whole file, as with a missing weighting score.
    int line;
    const char* words;
};

// Each overwrites the whole script of learning point 2 or question 2, so the lines of the spoiled
// text are the lines expected.
void lp(CourseFixture& f, const std::string& text) { f.scripts["learning/ID2.txt"] = text; }
void q(CourseFixture& f, const std::string& text) { f.scripts["question/ID2.txt"] = text; }

// Question scripts lacking this line are faulted, so question spoils begin with it and their
// expected lines are shifted down by one.
const char* kWeighted = "@weightingscore 1\n";

class CheckerFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(CheckerFaults, AreFoundWithTheirPlace)
{
    CourseFixture fixture;
    GetParam().spoil(fixture);
    CourseChecker::Options options;
    // Any path without "missing" in it counts as present, so only names such as missing.wav or
    // missing.bmp are faulted.
    options.mediaExists = [](const std::string& path) { return path.find("missing") == std::string::npos; };
    // Vav, the tutor of subject area 1, knows one animation here.
    options.animationKnown = [](int subjectArea, const std::string& name) { return subjectArea == 1 && name == "babstand"; };
    const auto faults = checkFixture(fixture, options);
    // Warnings are passed over; the first error holding the words is the one whose place is
    // checked, even if other errors are reported as well.
    const auto found = std::find_if(faults.begin(), faults.end(), [&](const SourceError& e) {
        return !e.warning && e.message.find(GetParam().words) != std::string::npos;
    });
    ASSERT_NE(found, faults.end()) << GetParam().name << "\n" << all(faults);
    EXPECT_EQ(found->file, GetParam().file) << GetParam().name;
    EXPECT_EQ(found->line, GetParam().line) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CheckerFaults,
    testing::Values(
        FaultCase{"unknown command", [](auto& f) { lp(f, "text\n@flyAway 3\n"); }, "learning/ID2.txt", 2, "unknown command @flyAway"},
        FaultCase{"question command in a learning point", [](auto& f) { lp(f, "@answer 1, 2\n"); }, "learning/ID2.txt", 1,
                  "learning-point language has no such command"},
        FaultCase{"learning-point command in a question",
                  [](auto& f) { q(f, std::string(kWeighted) + "@prompt\n"); }, "question/ID2.txt", 2,
                  "question language has no such command"},
        FaultCase{"argument count", [](auto& f) { lp(f, "@at 10\n"); }, "learning/ID2.txt", 1, "takes 2 arguments, not 1"},
        FaultCase{"not a number", [](auto& f) { lp(f, "@at a,4\n"); }, "learning/ID2.txt", 1, "\"a\" is not a number"},
        FaultCase{"unclosed run", [](auto& f) { lp(f, "one\ntwo #Bbold\n"); }, "learning/ID2.txt", 2, "#B has no closing"},
        FaultCase{"unclosed field", [](auto& f) { q(f, std::string(kWeighted) + "x #[n\n"); }, "question/ID2.txt", 2,
                  "no closing \"]\""},
        FaultCase{"unknown field letter", [](auto& f) { q(f, std::string(kWeighted) + "x #[z]\n"); }, "question/ID2.txt", 2,
                  "not \"z\""},
        FaultCase{"missing label", [](auto& f) { q(f, std::string(kWeighted) + "@goto finish\n"); }, "question/ID2.txt", 2,
                  "no @label finish in the script"},
        FaultCase{"label only before the goto",
                  [](auto& f) { q(f, std::string(kWeighted) + "@label Finish\n@goto finish\n"); }, "question/ID2.txt", 3,
                  "only goes forward"},
        FaultCase{"hot spot without end", [](auto& f) { lp(f, "@hotSpotBegin\nclick me;\n@prompt\n"); }, "learning/ID2.txt",
                  1, "without a later @hotSpotEnd"},
        FaultCase{"sound without sentence", [](auto& f) { lp(f, "@playSoundFile missing.wav\n"); }, "learning/ID2.txt", 1,
                  "mathdemo\\wav\\missing.wav does not exist"},
        FaultCase{"missing picture", [](auto& f) { lp(f, "@atGraphic 1,1\n@picture missing.bmp\n"); }, "learning/ID2.txt",
                  2, "mathdemo\\pictures\\missing.bmp does not exist"},
        FaultCase{"missing hot-spot picture", [](auto& f) { q(f, std::string(kWeighted) + "@hspicture a.bmp, missing.bmp\n"); },
                  "question/ID2.txt", 2, "missing.bmp does not exist"},
        FaultCase{"unknown key step", [](auto& f) { lp(f, "@keyPoint 77\n@prompt\n"); }, "learning/ID2.txt", 1, "key step 77"},
        FaultCase{"unknown key step answer",
                  [](auto& f) { q(f, std::string(kWeighted) + "#[k]\n@keypointanswer 1, 9\n"); }, "question/ID2.txt", 3,
                  "key step 9"},
        FaultCase{"missing help item", [](auto& f) { lp(f, "@hotSpotPopup 99\n"); }, "learning/ID2.txt", 1,
                  "no help item 99"},
        FaultCase{"missing help word", [](auto& f) { lp(f, "a #Hnothing# here\n"); }, "learning/ID2.txt", 1,
                  "#Hnothing# has no help item"},
        FaultCase{"missing see-also target", [](auto& f) { lp(f, "@seeAlso 2Point 1\n"); }, "learning/ID2.txt", 1,
                  "leads to no learning point"},
        FaultCase{"missing link target", [](auto& f) { lp(f, "see #J1Point 99#\n"); }, "learning/ID2.txt", 1,
                  "leads to no learning point"},
        FaultCase{"another tutor's animation", [](auto& f) { lp(f, "@animate babstand, pasdrink\n"); }, "learning/ID2.txt", 1,
                  "no animation \"pasdrink\""},
        FaultCase{"loops too deep",
                  [](auto& f) {
                      std::string s;
                      for (int i = 0; i < 11; ++i)
                          s += "@loop 2\n";
                      lp(f, s);
                  },
                  "learning/ID2.txt", 11, "nested more than 10"},
        FaultCase{"endloop without loop", [](auto& f) { lp(f, "@endloop\n"); }, "learning/ID2.txt", 1, "without a @loop"},
        FaultCase{"too many key points",
                  [](auto& f) {
                      std::string s;
                      for (int i = 0; i < 19; ++i)
                          s += "@keyPoint 1\n@prompt\n";
                      lp(f, s);
                  },
                  "learning/ID2.txt", 37, "at most 18 key points"},
        FaultCase{"too many pages",
                  [](auto& f) {
                      std::string s = kWeighted;
                      for (int i = 0; i < 12; ++i)
                          s += "@newpage\n";
                      q(f, s);
                  },
                  "question/ID2.txt", 13, "at most 12 pages"},
        FaultCase{"a 121st text line",
                  [](auto& f) {
                      std::string s = kWeighted;
                      for (int i = 0; i < 121; ++i)
                          s += "line\n";
                      q(f, s);
                  },
                  "question/ID2.txt", 122, "halts there, and the program goes on"},
        FaultCase{"no weighting score", [](auto& f) { q(f, "text\n"); }, "question/ID2.txt", 0, "no @weightingscore"},
        FaultCase{"a third question",
                  [](auto& f) { f.editOutline("question 2 : Question 2\n", "question 2 : Question 2\n        question 99 : Q\n"); f.scripts["question/ID99.txt"] = kWeighted; },
                  "course.outline", 5, "has 3 questions of that tier"},
        FaultCase{"a question of a tier its learning point lacks",
                  [](auto& f) { f.editOutline("learning 2 : Point 2", "learning 2 HI : Point 2"); }, "course.outline", 10,
                  "is for the Foundation tier but its learning point is not"},
        FaultCase{"too few learning points for a tier",
                  [](auto& f) { f.editOutline("learning 2 : Point 2", "learning 2 HI : Point 2"); }, "course.outline", 2,
                  "has 2 learning points for the Foundation tier"},
        FaultCase{"learning point without question",
                  [](auto& f) {
                      f.editOutline("        learning 1 : Point 1\n", "        learning 50 : Alone\n        learning 1 : Point 1\n");
                      f.scripts["learning/ID50.txt"] = "@prompt\n";
                  },
                  "course.outline", 5, "is not followed by its question"},
        FaultCase{"seven groups",
                  [](auto& f) {
                      std::string extra;
                      for (int i = 0; i < 6; ++i)
                          extra += "    group : Extra\n";
                      f.editOutline("  subject : Algebra\n", extra + "  subject : Algebra\n");
                  },
                  "course.outline", 2, "7 groups; the topic menu holds at most 6"},
        FaultCase{"three subject areas",
                  [](auto& f) {
                      // With the Data subject line and the help branch both removed, three subject
                      // areas are counted, and the fault is reported on the course line.
                      f.editOutline("  subject : Data\n", "");
                      f.editOutline("  branch : help\n    branch : LPHelps\n      help 1 : 12\n      help 2 : word\n", "");
                  },
                  "course.outline", 1, "four subject areas; this one has 3"}));

TEST(CourseChecker, PicturesAreNotLookedForWithoutAVolume)
{
    CourseFixture fixture;
    // With no mediaExists option, an unknown picture raises no fault at all.
    fixture.scripts["learning/ID2.txt"] = "@picture anything.bmp\n";
    EXPECT_TRUE(checkFixture(fixture).empty());
}

TEST(CourseChecker, SoundsOfTheVolumeCountWithoutASentence)
{
    CourseFixture fixture;
    fixture.scripts["learning/ID2.txt"] = "@playSoundFile recorded.wav\n";
    CourseChecker::Options options;
    // Only this backslash path exists; the sound has no sentence under speech in the outline, yet
    // it still raises no fault.
    options.mediaExists = [](const std::string& path) { return path == "mathdemo\\wav\\recorded.wav"; };
    EXPECT_TRUE(checkFixture(fixture, options).empty());
}

// A topic or group offered in a tier's menu with nothing of that tier in it.
TEST(CourseChecker, TierLettersClaimingATierWithoutLearningPointsWarn)
{
    CourseFixture fixture;
    // Only the first topic's items, learning points 1 to 3 and questions 1 to 6, become Foundation
    // only. Appending the colon keeps "learning 1 " from matching learning 10.
    for (const char* item : {"learning 1 ", "learning 2 ", "learning 3 ", "question 1 ", "question 2 ", "question 3 ",
                             "question 4 ", "question 5 ", "question 6 "})
        fixture.editOutline(std::string(item) + ":", std::string(item) + "F :");
    const auto faults = checkFixture(fixture);
    // True when a warning, not an error, on the given outline line holds the words.
    auto warned = [&](int line, const std::string& words) {
        return std::any_of(faults.begin(), faults.end(), [&](const SourceError& e) {
            return e.warning && e.line == line && e.message.find(words) != std::string::npos;
        });
    };
    EXPECT_TRUE(warned(4, "topic \"Topic 1\" is marked for the Higher and Intermediate tiers but holds no learning point"))
        << all(faults);
    EXPECT_TRUE(warned(3, "group \"Group 1\" is marked for the Higher and Intermediate tiers")) << all(faults);

    // Letters that say what the topic holds quieten it.
    fixture.editOutline("topic : Topic 1", "topic F : Topic 1");
    fixture.editOutline("group : Group 1", "group F : Group 1");
    // Once both carry F, no remaining fault may mention a tier marking.
    for (const auto& fault : checkFixture(fixture))
        EXPECT_EQ(fault.message.find("is marked for the"), std::string::npos) << fault.text();
}

} // namespace
