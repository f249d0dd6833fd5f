/*
 * Checks the course index tree built from a course map for one tier, the rule for showing
 * ampersands, and the keyword index. The main check, expectNumberingAgrees, takes each learning
 * point's four-number position from the index and gives it to the script store's index access. It
 * then compares the course-tree node the store opened with the node the index shows. It runs on
 * the fixture's small course and also on the built demo course when that map file can be read. The
 * keyword tests cover sorted listing, the row chosen by type-ahead, exact lookup and the parsing
 * of paths.
 */
#include "IndexCourseFixture.h"
#include "presenter/CourseIndexTree.h"
#include "presenter/KeywordIndex.h"
#include "platform/MediaStore.h"
#include <filesystem>

namespace {

std::vector<std::string> captions(const CourseIndexTree& index)
{
    std::vector<std::string> out;
    // Each caption is indented by two spaces for every level below 1, so level 1 has no indent and
    // level 4 has six spaces, as in the expected lists.
    for (const IndexNode& n : index.nodes())
        out.push_back(std::string(static_cast<size_t>(n.level - 1) * 2, ' ') + n.caption);
    return out;
}

// Every learning point of the index opens, through the script store's index access, the very
// node of the course the tree shows.
void expectNumberingAgrees(const CourseMap& map, const CourseTree& tree, ScriptStore& scripts, int tier)
{
    const CourseIndexTree index = CourseIndexTree::build(map, tier);
    int learningPoints = 0;
    for (const IndexNode& node : index.nodes()) {
        // Only type-3 nodes are learning points with a position to open, so all other nodes are
        // skipped.
        if (node.nodeType != 3)
            continue;
        ++learningPoints;
        // The position only sets the store's state. getIndexScript then opens that node, and
        // lastIndexNode reports which tree node it opened, so the three calls must come in this
        // order.
        scripts.setIndexAccess(node.position[0], node.position[1], node.position[2], node.position[3]);
        ASSERT_TRUE(scripts.getIndexScript()) << node.caption;
        const CourseNode& opened = tree.node(scripts.lastIndexNode());
        // The tree keeps the raw caption, with doubled ampersands, and the index shows it through
        // showCaption, so the two are compared in the same form.
        EXPECT_EQ(CourseIndexTree::showCaption(opened.caption), node.caption);
        EXPECT_EQ(opened.scriptId, node.scriptId) << node.caption;
        EXPECT_EQ(opened.nodeType, 3) << node.caption;
    }
    // This keeps a tier that shows no learning points from passing without checking anything.
    EXPECT_GT(learningPoints, 0);
}

TEST_F(IndexCourseFixture, TreeShowsTheFourSubjectAreasWithoutQuestionsOrOtherTiers)
{
    // In the fixture, "Higher only" has mask 1 and "Foundation topic" has mask 4. Tier 1 lists the
    // first, tier 4 the second. The level-1 "help" record is absent from both lists.
    const CourseIndexTree higher = CourseIndexTree::build(map, 1);
    EXPECT_EQ(captions(higher), (std::vector<std::string>{
                                    "Number", "  Fractions", "    Adding fractions", "      Same denominator",
                                    "      Higher only", "      Fractions & decimals", "    Subtracting fractions",
                                    "      Take away", "Algebra", "  Expressions", "    Brackets",
                                    "      Multiplying out brackets", "Shape and space", "Handling data"}));
    const CourseIndexTree foundation = CourseIndexTree::build(map, 4);
    std::vector<std::string> shown = captions(foundation);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "    Foundation topic"), shown.end());
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "      Higher only"), shown.end());
    for (const IndexNode& n : foundation.nodes())
        EXPECT_NE(n.nodeType, 2) << n.caption;
}

TEST_F(IndexCourseFixture, NodesKeepTheirKeysTypesAndCatalogueNumbering)
{
    const CourseIndexTree index = CourseIndexTree::build(map, 1);
    // Worked numbering under "Adding fractions": Same denominator 1, its question 2, Higher only
    // 3, its question 4, Fractions && decimals 5. Under "Fractions": Adding 1, Foundation topic 2,
    // Subtracting 3, which gives 1,1,3,1 for "Take away". A topic such as "Brackets" ends its
    // position in 0.
    const struct { const char* caption; int type; int script; std::array<int, 4> position; } cases[] = {
        {"Same denominator", 3, 1, {1, 1, 1, 1}},
        {"Higher only", 3, 2, {1, 1, 1, 3}},              // the question before it counts
        {"Fractions & decimals", 3, 3, {1, 1, 1, 5}},
        {"Take away", 3, 5, {1, 1, 3, 1}},                // the hidden topic before it counts
        {"Multiplying out brackets", 3, 6, {2, 1, 1, 1}},
        {"Brackets", 1, 0, {2, 1, 1, 0}},
    };
    for (const auto& c : cases) {
        const auto found = std::find_if(index.nodes().begin(), index.nodes().end(),
                                        [&](const IndexNode& n) { return n.caption == c.caption; });
        ASSERT_NE(found, index.nodes().end()) << c.caption;
        EXPECT_EQ(found->nodeType, c.type) << c.caption;
        EXPECT_EQ(found->scriptId, c.script) << c.caption;
        EXPECT_EQ(found->position, c.position) << c.caption;
    }
    // Keys count from k1 in list order. parent holds the list index of the parent node, so
    // "Fractions" points to "Number" at 0.
    EXPECT_EQ(index.at(0).key, "k1");
    EXPECT_EQ(index.at(1).key, "k2");
    EXPECT_EQ(index.at(1).parent, 0);
}

TEST_F(IndexCourseFixture, NumberingOpensTheLearningPointTheTreeShows)
{
    // Tiers 1, 2 and 4 each show a different set of nodes, and the numbering must hold for each of
    // them.
    for (int tier : {1, 2, 4})
        expectNumberingAgrees(map, *tree, *scripts, tier);
}

TEST(CourseIndexOfTheDemoCourse, NumberingOpensTheLearningPointTheTreeShows)
{
    std::optional<std::string> bytes;
    // The build folder is tried first, then source/build. The first map that can be read is used,
    // and readWholeFile gives no value when the file is missing.
    for (const char* build : {QV_BUILD_DIR, QV_SOURCE_DIR "/build"}) {
        bytes = readWholeFile(std::filesystem::path(build) / "media/brindlemath/mathdemo/database/treeView.map",
                              CourseMap::kLargestFile);
        if (bytes)
            break;
    }
    // A checkout without the built demo course skips this test and does not fail it.
    if (!bytes)
        GTEST_SKIP() << "the demo course has not been built";
    auto parsed = parseCourseMap(*bytes);
    ASSERT_TRUE(std::holds_alternative<CourseMap>(parsed));
    const CourseMap& demo = std::get<CourseMap>(parsed);
    // std::get throws if CourseTree::build returned its other alternative, which ends the test
    // with an error.
    const CourseTree demoTree = std::get<CourseTree>(CourseTree::build(demo));
    TestEnvironment env;
    env.makeVolume();
    // Every learning point gets a one-line script, so each position the index yields has a file
    // the store can open.
    for (const CourseMapRecord& r : demo.records)
        if (r.nodeType == 3)
            env.addMediaFile(ScriptFile::path(3, r.scriptId), ScriptFile::encode("x\r\n"));
    ScriptStore scripts(demoTree, session(), *env.mediaVolume, env.prompter);
    for (int tier : {1, 2, 4})
        expectNumberingAgrees(demo, demoTree, scripts, tier);
}

TEST(CourseIndexTree, ShowsDoubledAmpersandsSingly)
{
    // Each pair "&&" shows as one "&", and a single "&" is kept: "&&&&" gives "&&".
    const struct { const char* caption; const char* shown; } cases[] = {
        {"Fractions && decimals", "Fractions & decimals"}, {"A & B", "A & B"}, {"&&&&", "&&"}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(CourseIndexTree::showCaption(c.caption), c.shown) << c.caption;
}

TEST(KeywordIndex, TypingSelectsTheFirstKeywordNotBeforeIt)
{
    // The list comes back sorted alphabetically whatever order the keywords were given in.
    const KeywordIndex index({{"fraction", {}}, {"brackets", {}}, {"denominator", {}}, {"angle", {}}});
    EXPECT_EQ(index.list(), (std::vector<std::string>{"angle", "brackets", "denominator", "fraction"}));
    // typeAhead gives the first row whose keyword does not sort before the typed text, ignoring
    // case ("Br", "D"). "bracketsz" sorts after "brackets" and lands on row 2. "zebra" and "~"
    // sort after everything and land on the last row. Empty text gives row 0, and an empty index
    // gives -1.
    const struct { const char* typed; int row; } cases[] = {
        {"", 0}, {"b", 1}, {"Br", 1}, {"brackets", 1}, {"bracketsz", 2}, {"D", 2}, {"zebra", 3}, {"~", 3}};
    for (const auto& c : cases)
        EXPECT_EQ(index.typeAhead(c.typed), c.row) << c.typed;
    EXPECT_EQ(KeywordIndex().typeAhead("a"), -1);
}

TEST(KeywordIndex, FindsKeywordsExactly)
{
    const KeywordIndex index({{"fraction", {{"Adding", "1,1,1,1"}}}});
    ASSERT_NE(index.find("fraction"), nullptr);
    EXPECT_EQ(index.find("fraction")->topics.front().path, "1,1,1,1");
    // find is exact and case-sensitive, and the empty keyword finds nothing.
    EXPECT_EQ(index.find("Fraction"), nullptr);
    EXPECT_EQ(index.find(""), nullptr);
}

TEST(KeywordIndex, PathsAreFourNumbers)
{
    using P = std::optional<std::array<int, 4>>;
    // A path must have exactly four comma-separated integers with nothing else. Empty fields,
    // letters and a space after a comma are all refused.
    const struct { const char* path; P expected; } cases[] = {
        {"2,1,3,1", P({2, 1, 3, 1})}, {"12,7,7,12", P({12, 7, 7, 12})}, {"1,2,3", std::nullopt},
        {"1,2,3,4,5", std::nullopt},  {"1,,3,4", std::nullopt},          {"a,1,1,1", std::nullopt},
        {"", std::nullopt},           {"1, 2,3,4", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(KeywordIndex::parsePath(c.path), c.expected) << c.path;
}

} // namespace
