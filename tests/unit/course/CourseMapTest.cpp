/*
 * Tests the course map file and the tree built from it. The helpers write a header of 16-bit words
 * ending in the record count, and records that are a length-prefixed "level@type@scriptId@caption"
 * string followed by a 16-bit tier mask. parseCourseMap returns either a CourseMap or a
 * CourseMapError naming the faulty record, and CourseTree::build links the parsed records into
 * parents and children. The later tests load a catalogue through CourseDataBase to check the
 * Retry/Cancel prompt, and check that the built demo course's branches claim only tiers their
 * learning points hold.
 */
#include "CourseTestSupport.h"
#include "course/ByteWriter.h"
#include "course/CourseMap.h"
#include "course/CourseTree.h"
#include "platform/MediaStore.h"
#include <array>
#include <optional>
#include <variant>

namespace {
// Twelve bytes, all little-endian 16-bit words: four zeros, a zero in the word that carries
// nextFreeId, then the record count.
std::string header(std::int16_t count)
{
    ByteWriter out;
    for (int i = 0; i < 5; ++i)
        out.i16(0);
    out.i16(count);
    return out.take();
}

// A record is a 16-bit length, the text, then the 16-bit tier mask, which defaults to 7.
std::string record(const std::string& text, std::int16_t mask = 7)
{
    ByteWriter out;
    out.string(text);
    out.i16(mask);
    return out.take();
}
} // namespace

TEST(CourseMap, WritesTheLayoutTheProgramReads)
{
    CourseMap map;
    map.nextFreeId = 0x0102;
    map.records.push_back({0, 1, 0, "Root", 7});
    map.records.push_back({1, 3, 12, "A@b", 5});
    const std::string bytes = writeCourseMap(map);
    // Worked through: nextFreeId 0x0102 is written low byte first as 02 01, the count 2 as 02 00,
    // and "0@1@0@Root" is 10 bytes, so its length prefix is 0A 00.
    const std::string expected = std::string("\0\0\0\0\0\0\0\0\x02\x01\x02\0", 12) + std::string("\x0A\0", 2) +
                                 "0@1@0@Root" + std::string("\x07\0", 2) + std::string("\x0A\0", 2) + "1@3@12@A@b" +
                                 std::string("\x05\0", 2);
    EXPECT_EQ(bytes, expected);
    const auto parsed = parseCourseMap(bytes);
    ASSERT_TRUE(std::holds_alternative<CourseMap>(parsed));
    EXPECT_EQ(std::get<CourseMap>(parsed), map);
    // Only the first three "@" separate fields, so "1@3@12@A@b" keeps "A@b" as its caption.
    EXPECT_EQ(std::get<CourseMap>(parsed).records[1].caption, "A@b");
}

TEST(CourseMap, FixtureCourseRoundTripsByteForByte)
{
    FixtureCourse course;
    const std::string bytes = writeCourseMap(course.map);
    const auto parsed = parseCourseMap(bytes);
    ASSERT_TRUE(std::holds_alternative<CourseMap>(parsed));
    EXPECT_EQ(writeCourseMap(std::get<CourseMap>(parsed)), bytes);
}

TEST(CourseMap, DamagedMapsNameTheFaultyRecord)
{
    struct Case {
        const char* what;
        std::string bytes;
        int record;
    };
    const std::string root = record("0@1@0@Root");
    // Records count from 1, and 0 blames the header: a header cut to 7 bytes, a count of -1, or a
    // count of 300 with one record. Length FF FF reads as -1. A text cut short fails at record 2,
    // and a mask missing its last byte fails at record 1.
    const Case cases[] = {
        {"short header", header(1).substr(0, 7), 0},
        {"negative count", header(-1), 0},
        {"count larger than the file", header(300) + root, 0},
        {"record text past the end", header(2) + root + record("1@3@5@Item").substr(0, 6), 2},
        {"tier mask missing", header(1) + root.substr(0, root.size() - 1), 1},
        {"three fields", header(2) + root + record("1@3@Item"), 2},
        {"level not a number", header(2) + root + record("x@3@5@Item"), 2},
        {"type out of range", header(2) + root + record("1@7@5@Item"), 2},
        {"script ID not a number", header(2) + root + record("1@3@5a@Item"), 2},
        {"negative string length", header(1) + std::string("\xFF\xFF\x07\0", 4), 1},
    };
    for (const auto& c : cases) {
        const auto parsed = parseCourseMap(c.bytes);
        ASSERT_TRUE(std::holds_alternative<CourseMapError>(parsed)) << c.what;
        EXPECT_EQ(std::get<CourseMapError>(parsed).record, c.record) << c.what;
    }
}

TEST(CourseTree, RefusesALevelWithoutABranchAboveIt)
{
    struct Case {
        const char* what;
        std::vector<CourseMapRecord> records;
        int record;
    };
    // Each case fails at the named record: a first record not at level 0, a second level-0 record,
    // a jump from level 1 to level 3, a record under a type-3 record, and a level-3 record whose
    // level-2 branch belonged to the previous subject.
    const Case cases[] = {
        {"root not first", {{1, 1, 0, "A", 7}}, 1},
        {"second root", {{0, 1, 0, "R", 7}, {0, 1, 0, "R2", 7}}, 2},
        {"skipped level", {{0, 1, 0, "R", 7}, {1, 1, 0, "S", 7}, {3, 3, 1, "LP", 7}}, 3},
        {"child of a leaf", {{0, 1, 0, "R", 7}, {1, 3, 1, "LP", 7}, {2, 2, 2, "Q", 7}}, 3},
        // A new subject closes the groups of the previous one.
        {"topic after a new subject", {{0, 1, 0, "R", 7}, {1, 1, 0, "S1", 7}, {2, 1, 0, "G", 7}, {1, 1, 0, "S2", 7},
                                      {3, 1, 0, "T", 7}}, 5},
    };
    for (const auto& c : cases) {
        CourseMap map;
        map.records = c.records;
        const auto built = CourseTree::build(map);
        ASSERT_TRUE(std::holds_alternative<CourseMapError>(built)) << c.what;
        EXPECT_EQ(std::get<CourseMapError>(built).record, c.record) << c.what;
    }
}

TEST(CourseTree, RecordsHangUnderTheLatestBranchOfTheLevelAbove)
{
    CourseMap map;
    // Nodes number the records from 1 in file order: R=1, S1=2, LP=3, Q=4, S2=5, LP2=6. Each
    // record hangs under the latest type-1 record one level up, so 3 and 4 go under 2, and 6 goes
    // under 5.
    map.records = {{0, 1, 0, "R", 7}, {1, 1, 0, "S1", 7}, {2, 3, 5, "LP", 7}, {2, 2, 6, "Q", 7},
                   {1, 1, 0, "S2", 7}, {2, 3, 7, "LP2", 7}};
    const auto tree = std::get<CourseTree>(CourseTree::build(map));
    EXPECT_EQ(tree.node(1).children, (std::vector<int>{2, 5}));
    EXPECT_EQ(tree.node(2).children, (std::vector<int>{3, 4}));
    EXPECT_EQ(tree.nextSibling(3), 4);
    EXPECT_EQ(tree.nextSibling(4), 0);
    EXPECT_EQ(tree.previousSibling(5), 2);
    EXPECT_EQ(tree.node(6).parent, 5);
    // A key is "k" plus the node number minus one, so node 1 is "k0" and "k5" is node 6; a key
    // that does not parse gives 0.
    EXPECT_EQ(CourseTree::key(1), "k0");
    EXPECT_EQ(CourseTree::nodeFromKey("k5"), 6);
    EXPECT_EQ(CourseTree::nodeFromKey("kx"), 0);
}

TEST(CourseCatalogueLoading, MissingMapGivesRetryCancelAndCancelEndsTheProgram)
{
    TestEnvironment env;
    env.useProgramTexts(numberedTexts());
    env.makeVolume();
    ScriptedFileDialogs dialogs;
    CourseDataBase db(env.services, dialogs, session());
    env.prompter.queue(PromptAnswer::Cancel);
    db.newUserProfile();
    ASSERT_EQ(env.prompter.shown.size(), 1u);
    // With numberedTexts the prompt shows text 188, a blank, then text 197. Answering Cancel asks
    // the program to exit.
    EXPECT_EQ(env.prompter.shown[0], "T188 T197");
    EXPECT_EQ(env.prompter.buttonsShown[0], PromptButtons::RetryCancel);
    EXPECT_TRUE(env.programExit.exitRequested());
    // With no course every walk simply finds nothing.
    EXPECT_EQ(db.getDatabaseInformation(1, 3), 0);
}

TEST(CourseCatalogueLoading, DamagedMapNamesTheRecordAndRetryReadsAgain)
{
    TestEnvironment env;
    env.useProgramTexts(numberedTexts());
    env.makeVolume();
    // Record 2 has "x" in its type field, so parsing fails at record 2.
    env.addMediaFile(CourseCatalogue::kCourseMapFile, header(2) + record("0@1@0@Root") + record("1@x@0@Broken"));
    ScriptedFileDialogs dialogs;
    // The author repairs the map while the message is up, then presses Retry.
    struct Repairing : Prompter {
        TestEnvironment& env;
        std::vector<std::string> shown;
        explicit Repairing(TestEnvironment& e) : env(e) {}
        PromptAnswer ask(const std::string& text, PromptButtons, PromptIcon, const std::string&) override
        {
            shown.push_back(text);
            // The fixture course replaces the damaged map while the prompt is up, so the read
            // after Retry finds a valid map.
            FixtureCourse().install(env);
            return PromptAnswer::Retry;
        }
    } repairing(env);
    // The volume and the services are rebuilt around this prompter so that the database's messages
    // and media reads go through it.
    MediaVolume volume(env.media, repairing, env.programExit);
    Services services = env.services;
    services.prompter = &repairing;
    services.mediaVolume = &volume;
    CourseDataBase repaired(services, dialogs, session());
    repaired.newUserProfile();
    ASSERT_EQ(repairing.shown.size(), 1u);
    // Only one prompt is recorded, so the reread after Retry succeeded. The message still opens
    // with text 188 and names record 2.
    EXPECT_NE(repairing.shown[0].find("Record 2"), std::string::npos) << repairing.shown[0];
    EXPECT_EQ(repairing.shown[0].substr(0, 5), "T188 ");
    EXPECT_FALSE(env.programExit.exitRequested());
    EXPECT_EQ(repaired.catalogue().tree().node(1).caption, "Maths && More");
}

// A subject area, group or topic that claims a tier must hold a learning point of that tier:
// otherwise the pupil of that tier opens an empty level of the topic menu.
TEST(DemoCourseMap, BranchesClaimOnlyTheTiersOfTheirLearningPoints)
{
    std::optional<std::string> bytes;
    // The map is looked for in the build directory, then in a build folder under the source tree,
    // and the test is skipped if neither has it.
    for (const char* build : {QV_BUILD_DIR, QV_SOURCE_DIR "/build"}) {
        bytes = readWholeFile(std::filesystem::path(build) / "media/brindlemath/mathdemo/database/treeView.map", CourseMap::kLargestFile);
        if (bytes)
            break;
    }
    if (!bytes)
        GTEST_SKIP() << "the demo course has not been built";
    const auto parsed = parseCourseMap(*bytes);
    ASSERT_TRUE(std::holds_alternative<CourseMap>(parsed));
    const auto& records = std::get<CourseMap>(parsed).records;

    // Tiers of the learning points below each branch, the branches open at each level.
    std::vector<int> heldBelow(records.size(), 0);
    // open[level] holds the index of the latest type-1 record at levels 1 to 3, or -1. Opening a
    // level clears every deeper one, so a new subject closes the groups of the old one.
    std::array<int, 4> open{-1, -1, -1, -1};
    for (std::size_t i = 0; i < records.size(); ++i) {
        const CourseMapRecord& r = records[i];
        if (r.nodeType == 1 && r.level >= 1 && r.level <= 3) {
            open[static_cast<std::size_t>(r.level)] = static_cast<int>(i);
            for (int deeper = r.level + 1; deeper <= 3; ++deeper)
                open[static_cast<std::size_t>(deeper)] = -1;
        }
        // A type-3 record ORs its tier mask into each open branch above its own level, so a
        // level-4 point with mask 5 adds 5 to the open subject, group and topic.
        if (r.nodeType == 3)
            for (int level = 1; level <= 3 && level < r.level; ++level)
                if (open[static_cast<std::size_t>(level)] >= 0)
                    heldBelow[static_cast<std::size_t>(open[static_cast<std::size_t>(level)])] |= r.tierMask;
    }
    int branches = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const CourseMapRecord& r = records[i];
        if (r.nodeType != 1 || r.level < 1 || r.level > 3 || heldBelow[i] == 0)
            continue; // the help branch holds no learning points
        ++branches;
        // Any claimed tier bit that is not held fails the test: a claim of 7 against a held 5
        // leaves bit 2.
        EXPECT_EQ(r.tierMask & ~heldBelow[i], 0) << r.caption << " claims tiers " << r.tierMask
                                                 << " but holds learning points of tiers " << heldBelow[i];
    }
    // Requiring more than ten branches keeps a nearly empty map from passing unchecked.
    EXPECT_GT(branches, 10);
}
