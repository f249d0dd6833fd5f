/*
 * Tests OutlineParser::parse on a full outline and on a table of faults, and tests
 * OutlineWriter::write by parsing its output back. Nodes are indented two spaces per level beneath
 * the course line. Each node may carry tier letters, a script ID, a file= path or noscript before
 * the ' : ' caption, and keysteps and speech form separate sections. Each fault must be reported
 * with the file name given to parse and the line it stands on.
 */
#include "authoring/OutlineParser.h"
#include "authoring/OutlineWriter.h"
#include <gtest/gtest.h>

namespace {

TEST(OutlineParser, ReadsNodesTiersScriptsKeywordsKeyStepsAndSpeech)
{
    // Course, subject, group, topic and learning point stand at indents 0, 2, 4, 6 and 8, with
    // keywords at 10. Only the first ' : ' separates the caption, so later colons stay in the
    // text.
    const auto r = OutlineParser::parse("# comment\n"
                                        "nextFreeId 40\n"
                                        "course : Maths {/} more\n"
                                        "  subject HI : Number\n"
                                        "    group : G\n"
                                        "      topic F : T\n"
                                        "        learning 3 HF file=lp/three.txt :  Two blanks\n"
                                        "          keywords : fraction ,  sum{^2}\n"
                                        "        question 4 noscript :\n"
                                        "keysteps unterminated\n"
                                        "  group\n"
                                        "    step 5 : First: with a colon\n"
                                        "    step 6 : Second\n"
                                        "speech\n"
                                        "  hi.wav : Hello: there\n",
                                        "course.outline");
    ASSERT_TRUE(r.ok()) << r.errors.front().text();
    const auto& o = r.outline;
    ASSERT_EQ(o.nodes.size(), 6u);
    EXPECT_EQ(o.nextFreeId, 40);
    // {/} in a caption becomes a single course byte, the same conversion SourceText makes.
    EXPECT_EQ(o.nodes[0].record.caption, "Maths \xC0 more");
    // Tier letters form a mask: HI gives 1 + 2 = 3, F gives 4, and HF on the learning point gives
    // 5.
    EXPECT_EQ(o.nodes[1].record.tierMask, 3);
    EXPECT_EQ(o.nodes[3].record.tierMask, 4);
    // The record holds level, kind, script ID, caption and tier mask. One blank after the colon is
    // the separator, so the second blank stays in the caption.
    EXPECT_EQ(o.nodes[4].record, (CourseMapRecord{4, 3, 3, " Two blanks", 5}));
    // file= sets the script path; without it, as for node 5, the path is built from the kind's
    // folder and the ID.
    EXPECT_EQ(o.scriptFileOf(o.nodes[4]), "lp/three.txt");
    // Keywords are split at commas and trimmed, and escapes inside them are converted too.
    EXPECT_EQ(o.nodes[4].keywords, (std::vector<std::string>{"fraction", "sum\x88"}));
    EXPECT_TRUE(o.nodes[5].noScript);
    EXPECT_EQ(o.nodes[5].record.caption, "");
    EXPECT_EQ(o.scriptFileOf(o.nodes[5]), "question/ID4.txt");
    // The word unterminated after keysteps is kept as a flag on the outline.
    EXPECT_TRUE(o.keyStepsUnterminated);
    ASSERT_EQ(o.keySteps.size(), 2u);
    // Within a group the first step is written with two leading blanks and the next with ' >',
    // each followed by its number and a comma.
    EXPECT_EQ(o.keySteps[0].record, "  5,First: with a colon");
    EXPECT_EQ(o.keySteps[1].record, " >6,Second");
    ASSERT_EQ(o.sounds.size(), 1u);
    EXPECT_EQ(o.sounds[0].sentence, "Hello: there");
}

struct FaultCase {
    const char* text;
    int line;
    const char* words;
};

class OutlineFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(OutlineFaults, AreReportedOnTheirLine)
{
    const auto r = OutlineParser::parse(GetParam().text, "course.outline");
    ASSERT_FALSE(r.errors.empty());
    const auto& e = r.errors.front();
    EXPECT_EQ(e.file, "course.outline");
    EXPECT_EQ(e.line, GetParam().line);
    EXPECT_NE(e.message.find(GetParam().words), std::string::npos) << e.message;
}

// Each case gives the text, the line of the first error and words its message must contain.
INSTANTIATE_TEST_SUITE_P(
    Table, OutlineFaults,
    testing::Values(FaultCase{"course : C\n  subject : S\n   group : G\n", 3, "two spaces"},
                    FaultCase{"course : C\n\tsubject : S\n", 2, "tabs"},
                    FaultCase{"course : C\n  group : G\n", 2, "\"group\" stands at indent 4"},
                    FaultCase{"course : C\n  subject : S\n    lesson 3 : L\n", 3, "unknown node kind \"lesson\""},
                    FaultCase{"course : C\n  subject : S\n    learning : L\n", 3, "needs its script ID"},
                    FaultCase{"course : C\n  subject XYZ : S\n", 2, "unknown word \"XYZ\""},
                    FaultCase{"course : C\n  subject\n", 2, "caption"},
                    FaultCase{"course : C\n  subject : S {bad}\n", 2, "unknown escape {bad}"},
                    FaultCase{"course : C\n  subject : S\n    keywords : x\n", 3, "below a learning point"},
                    FaultCase{"course : C\nkeysteps\n  step x : t\n", 3, "nine digits"},
                    FaultCase{"course : C\nkeysteps\n  stage 1 : t\n", 3, "key steps are written"},
                    FaultCase{"course : C\nspeech\n  a.wav\n", 3, "speech is written"},
                    FaultCase{"course : C\nsearch 4\n", 2, "tier digit"},
                    FaultCase{"course : C\nlessons\n", 2, "unknown section"},
                    FaultCase{"course : C\ncourse : D\n", 2, "one \"course\" line"},
                    FaultCase{"  subject : S\n", 1, "belongs to no section"},
                    FaultCase{"# nothing\n", 0, "no \"course\" line"}));

TEST(OutlineWriter, WritesWhatTheParserReadsBack)
{
    // The outline holds what plain source would rarely give. It has a caption with a trailing
    // blank, a caption with a colon and a brace, an empty caption, tier masks 0, 6 and 12, and
    // reserved values. It also has key-step records that break the usual prefix pattern and an
    // explicit search list for tier 2. The writer must spell each of these so the parser rebuilds
    // it.
    CourseOutline o;
    o.reserved = {0, 5, 0, 0};
    o.nextFreeId = 3;
    o.nodes.push_back({{0, 1, 0, "C ", 7}, 0, "", false, {}});
    o.nodes.push_back({{1, 1, 0, "S", 0}, 0, "", false, {}});
    o.nodes.push_back({{2, 1, 4, "G", 12}, 0, "", false, {}});
    o.nodes.push_back({{3, 1, 0, "T", 6}, 0, "", false, {}});
    o.nodes.push_back({{4, 3, 1, "L: {x}", 1}, 0, "a/b.txt", false, {"k1", "k2"}});
    o.nodes.push_back({{4, 2, 2, "", 7}, 0, "", true, {}});
    o.keyStepsPresent = true;
    o.keySteps = {{" >1,odd first", 0}, {"  2,two", 0}, {" >3,three", 0}, {"zz4,raw", 0}};
    o.sounds = {{"a.wav", "Say this.", 0}};
    o.explicitSearch[2] = {{"kw", {{"Title", "1,1,1,1"}}}};
    const auto r = OutlineParser::parse(OutlineWriter::write(o), "course.outline");
    ASSERT_TRUE(r.ok()) << r.errors.front().text();
    // Comparing course maps covers every record field at once, along with nextFreeId.
    EXPECT_EQ(r.outline.courseMap(), o.courseMap());
    EXPECT_EQ(r.outline.nodes[4].scriptFile, "a/b.txt");
    EXPECT_EQ(r.outline.nodes[4].keywords, o.nodes[4].keywords);
    EXPECT_TRUE(r.outline.nodes[5].noScript);
    ASSERT_EQ(r.outline.keySteps.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(r.outline.keySteps[i].record, o.keySteps[i].record);
    EXPECT_EQ(r.outline.sounds[0].sentence, "Say this.");
    EXPECT_EQ(r.outline.explicitSearch, o.explicitSearch);
}

} // namespace
