/*
 * Tests VolumeBuilder and VolumeReader together. A course source from CourseFixture is built into
 * a map of volume paths to file bytes, written to a folder, read back as source and built again.
 * The first build is checked with the program's own readers of course map, scripts, key steps and
 * search files. The dump-and-build tests require the rebuilt files to equal both the original map
 * and what was written to disk. Further tests cover damaged and missing course files, stale files
 * left by an earlier write, and files the reader must refuse without reading them whole.
 */
#include "CourseFixture.h"
#include "authoring/SourceText.h"
#include "authoring/VolumeBuilder.h"
#include "authoring/VolumeReader.h"
#include "course/ByteWriter.h"
#include "course/CourseTree.h"
#include "course/KeyStepFile.h"
#include "course/ScriptFile.h"
#include "course/SearchFile.h"
#include "platform/MediaStore.h"
#include "support/HostileFiles.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Loads the fixture texts and flags any load error, so later failures are not blamed on the build.
CourseSource fixtureSource(const CourseFixture& fixture = CourseFixture())
{
    std::vector<SourceError> errors;
    auto source = CourseSource::fromTexts(fixture.outline, fixture.scripts, errors);
    EXPECT_TRUE(errors.empty()) << errors.front().text();
    return source;
}

VolumeBuilder::Files buildFiles(const CourseSource& source)
{
    std::vector<SourceError> errors;
    // build returns the files keyed by volume path and reports its faults through errors.
    auto files = VolumeBuilder::build(source, errors);
    EXPECT_TRUE(errors.empty()) << errors.front().text();
    return files;
}

// Looks a file up by its backslash media path through volumePath. A missing file fails the
// expectation and yields an empty string so the test can go on.
const std::string& file(const VolumeBuilder::Files& files, const std::string& mediaPath)
{
    static const std::string none;
    const auto it = files.find(VolumeBuilder::volumePath(mediaPath));
    EXPECT_NE(it, files.end()) << mediaPath;
    return it == files.end() ? none : it->second;
}

TEST(VolumeBuild, TheProgramsReadersReadWhatWasBuilt)
{
    const CourseSource source = fixtureSource();
    const auto files = buildFiles(source);

    // maths.del is among the built files at a fixed path.
    EXPECT_TRUE(files.count("brindlemath/maths.del"));
    const auto map = parseCourseMap(file(files, "mathdemo\\database\\treeView.map"));
    ASSERT_TRUE(std::holds_alternative<CourseMap>(map));
    const auto& courseMap = std::get<CourseMap>(map);
    // The map read back must equal the one the outline describes, record for record.
    EXPECT_EQ(courseMap, source.outline.courseMap());
    EXPECT_EQ(courseMap.nextFreeId, 25);   // one above the largest script ID
    const auto tree = CourseTree::build(courseMap);
    ASSERT_TRUE(std::holds_alternative<CourseTree>(tree));
    EXPECT_EQ(std::get<CourseTree>(tree).node(2).caption, "Number");

    const auto lp = ScriptFile::decode(file(files, ScriptFile::path(kLearningPoint, 1)));
    EXPECT_TRUE(lp.complete);
    EXPECT_EQ(lp.text, "@playSoundFile hello.wav\r\n@at 10,10\r\nA #Hword# and #K2,*#.\r\n@keyPoint 1\r\n@prompt\r\n");
    // Help items are found by the course walk in helps\ and by name in help\.
    EXPECT_EQ(ScriptFile::decode(file(files, ScriptFile::path(kHelpItem, 1))).text, "101\r\n");
    EXPECT_EQ(ScriptFile::decode(file(files, ScriptFile::path(kHelpItem, 1, true))).text, "101\r\n");

    const auto keySteps = KeyStepFile::decode(file(files, KeyStepFile::kPath));
    // The key-step text is split into records, and those into numbered steps.
    EXPECT_EQ(KeyStepFile::keySteps(KeyStepFile::records(keySteps.text)),
              (std::vector<KeyStep>{{1, "Add the numerators", false}, {2, "Simplify", true}}));

    // Tiers 1, 2 and 4 map to search1, search2 and search3.dat, and each is checked in turn.
    for (const int tier : {1, 2, 4}) {
        const auto search = SearchFile::decode(files.at(std::string("brindlemath/") + SearchFile::path(tier)));
        ASSERT_TRUE(std::holds_alternative<SearchFile::Decoded>(search));
        EXPECT_EQ(std::get<SearchFile::Decoded>(search).keywords,
                  (std::vector<SearchKeyword>{{"adding", {{"Point 1", "1,1,1,1"}}}, {"fraction", {{"Point 1", "1,1,1,1"}}}}));
    }
}

TEST(VolumeBuild, KeywordsFollowTheTierAndTheIndexPositions)
{
    CourseFixture fixture;
    fixture.editOutline("learning 5 : Point 5\n", "learning 5 HI : Point 5\n          keywords : fraction\n");
    const auto files = buildFiles(fixtureSource(fixture));
    auto keywords = [&](int tier) {
        // Index 1 of each list is the fraction entry, after adding.
        return std::get<SearchFile::Decoded>(SearchFile::decode(files.at("brindlemath/" + SearchFile::path(tier)))).keywords;
    };
    // Point 5 is the second learning point of subject 2's topic: item 4 after two questions.
    EXPECT_EQ(keywords(1)[1], (SearchKeyword{"fraction", {{"Point 1", "1,1,1,1"}, {"Point 5", "2,1,1,4"}}}));
    EXPECT_EQ(keywords(4)[1], (SearchKeyword{"fraction", {{"Point 1", "1,1,1,1"}}}));
}

TEST(VolumeBuild, AScriptTooLongForItsFileIsRefused)
{
    CourseFixture fixture;
    // 40000 bytes exceed the 32767 a script file may hold.
    fixture.scripts["learning/ID2.txt"] = std::string(40000, 'a');
    std::vector<SourceError> errors;
    const auto files = VolumeBuilder::build(fixtureSource(fixture), errors);
    // One over-long script stops the whole build: no files at all, and a single error naming the
    // source script.
    EXPECT_TRUE(files.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, "learning/ID2.txt");
    EXPECT_NE(errors[0].message.find("at most 32767"), std::string::npos);
}

// Reads every regular file under the volume into a map keyed like VolumeBuilder::Files, relative
// and with forward slashes, so it can be compared with a build.
VolumeBuilder::Files filesBelow(const fs::path& volume)
{
    VolumeBuilder::Files files;
    for (const auto& entry : fs::recursive_directory_iterator(volume))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), volume).generic_string()] = *readWholeFile(entry.path(), entry.file_size());
    return files;
}

// Writes the files, dumps the volume to a source folder, builds that source again: the course
// files must come back byte for byte.
void expectDumpBuildIdentity(const VolumeBuilder::Files& original)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path volume = fs::path(dir.path().toStdString()) / "volume";
    const fs::path source = fs::path(dir.path().toStdString()) / "source";
    std::string why;
    // The volume is written into a fresh temporary folder, so filesBelow later sees only what
    // write put there.
    ASSERT_TRUE(VolumeBuilder::write(original, volume, why)) << why;

    std::vector<SourceError> faults;
    // Warnings are allowed while reading; errors are not.
    const auto dumped = VolumeReader::read(*VolumeReader::mediaRoot(volume), faults);
    ASSERT_TRUE(dumped.has_value());
    for (const auto& f : faults)
        EXPECT_TRUE(f.warning) << f.text();
    ASSERT_TRUE(dumped->save(source, why)) << why;

    std::vector<SourceError> errors;
    const auto reread = CourseSource::load(source, errors);
    ASSERT_TRUE(errors.empty()) << errors.front().text();
    const auto rebuilt = VolumeBuilder::build(reread, errors);
    ASSERT_TRUE(errors.empty()) << errors.front().text();
    // The first comparison shows that write put exactly the built files on disk; the second shows
    // that dumping lost nothing of the original.
    EXPECT_EQ(rebuilt, filesBelow(volume));
    EXPECT_EQ(rebuilt, original);
}

TEST(DumpBuild, TheFixtureComesBackByteForByte) { expectDumpBuildIdentity(buildFiles(fixtureSource())); }

TEST(DumpBuild, AnOddVolumeComesBackByteForByte)
{
    // Everything a hand-made volume may hold that a plain outline would not write: reserved
    // values, an unusual nextFreeId and tier masks, a branch with a script ID, captions with
    // special codes and edge blanks, a script holding every byte, a key-step list without its
    // last line break and with an unusual record, and search files the keywords cannot give.
    CourseMap map;
    map.reserved = {1, -2, 3, 4};
    map.nextFreeId = 500;
    std::string everyByte;
    for (int b = 0; b < 256; ++b)
        everyByte.push_back(static_cast<char>(b));
    // Records are level, kind, script ID, caption and tier mask. "LP\xC0" "1" is split in two so
    // the hex escape does not swallow the 1.
    map.records = {{0, 1, 0, " Course @ home ", 7},       {1, 1, 7, "S1 \x86", 9},     {2, 1, 0, "G", -1},
                   {3, 1, 0, "T{x}", 0},                  {4, 3, 3, "LP\xC0" "1", 5},   {4, 2, 3, "Q", 3},
                   {4, 2, 4, "Q2 ", 1},                   {1, 1, 0, "S2", 7},            {1, 1, 0, "help", 7},
                   {2, 1, 0, "LPHelps", 7},               {3, 4, 9, "12", 7}};
    VolumeBuilder::Files files;
    files["brindlemath/maths.del"] = "";
    files[VolumeBuilder::volumePath("mathdemo\\database\\treeView.map")] = writeCourseMap(map);
    // The last line of two blanks checks that blanks ending a line survive the readable dump.
    files[VolumeBuilder::volumePath(ScriptFile::path(kLearningPoint, 3))] = ScriptFile::encode(everyByte + "\r\n  \r\n");
    files[VolumeBuilder::volumePath(ScriptFile::path(kQuestion, 3))] = ScriptFile::encode("@question");
    // An empty script for question 4 must come back empty.
    files[VolumeBuilder::volumePath(ScriptFile::path(kQuestion, 4))] = ScriptFile::encode("");
    files[VolumeBuilder::volumePath(ScriptFile::path(kHelpItem, 9))] = ScriptFile::encode("7\r\n");
    files[VolumeBuilder::volumePath(ScriptFile::path(kHelpItem, 9, true))] = ScriptFile::encode("7\r\n");
    files[VolumeBuilder::volumePath(KeyStepFile::kPath)] = KeyStepFile::encode(" >5,starts with >\r\nxx6,odd\r\n  7,last");
    // The two search1 entries stand in reverse alphabetical order. search2's keyword holds a
    // comma, which a keywords line would split.
    files["brindlemath/search1.dat"] = SearchFile::encode({{"b", {{"LP\xC0" "1", "1,1,1,1"}}}, {"a", {{"LP\xC0" "1", "1,1,1,1"}}}});
    files["brindlemath/search2.dat"] = SearchFile::encode({{"x, y", {{"Elsewhere", "9,9 9,9"}}}});
    // search3.dat holds no keywords at all.
    files["brindlemath/search3.dat"] = SearchFile::encode({});
    expectDumpBuildIdentity(files);
}

TEST(DumpBuild, AVolumeWithoutTheCourseMapIsRefused)
{
    QTemporaryDir dir;
    const fs::path volume(dir.path().toStdString());
    std::string why;
    // With only maths.del written, mediaRoot still resolves, yet read finds no course map, returns
    // nothing and gives one error.
    ASSERT_TRUE(VolumeBuilder::write({{"brindlemath/maths.del", ""}}, volume, why));
    std::vector<SourceError> errors;
    EXPECT_FALSE(VolumeReader::read(*VolumeReader::mediaRoot(volume), errors).has_value());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("no course map"), std::string::npos);
}

TEST(DumpBuild, ADamagedCourseMapIsRefusedNamingTheRecord)
{
    QTemporaryDir dir;
    const fs::path volume(dir.path().toStdString());
    CourseMap map;
    map.records = {{0, 1, 0, "root", 7}, {1, 1, 0, "subject", 7}};
    std::string bytes = writeCourseMap(map);
    // Dropping the last 3 bytes cuts into the second record, and the error must name it.
    bytes.resize(bytes.size() - 3);
    std::string why;
    ASSERT_TRUE(VolumeBuilder::write({{"brindlemath/maths.del", ""},
                                      {VolumeBuilder::volumePath("mathdemo\\database\\treeView.map"), bytes}},
                                     volume, why));
    std::vector<SourceError> errors;
    EXPECT_FALSE(VolumeReader::read(*VolumeReader::mediaRoot(volume), errors).has_value());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("record 2"), std::string::npos) << errors[0].message;
}

TEST(DumpBuild, ATruncatedScriptIsKeptAsFarAsItGoesWithAWarning)
{
    const auto files = buildFiles(fixtureSource());
    auto damaged = files;
    auto& script = damaged[VolumeBuilder::volumePath(ScriptFile::path(kQuestion, 2))];
    // Five bytes short, the question script is still read. The text decoded from the damaged bytes
    // becomes the source, and a warning names the file by its media path.
    script.resize(script.size() - 5);
    QTemporaryDir dir;
    const fs::path volume(dir.path().toStdString());
    std::string why;
    ASSERT_TRUE(VolumeBuilder::write(damaged, volume, why));
    std::vector<SourceError> faults;
    const auto source = VolumeReader::read(*VolumeReader::mediaRoot(volume), faults);
    ASSERT_TRUE(source.has_value());
    const auto warning = std::find_if(faults.begin(), faults.end(), [](const SourceError& e) {
        return e.warning && e.message.find("cut short") != std::string::npos;
    });
    ASSERT_NE(warning, faults.end());
    EXPECT_EQ(warning->file, ScriptFile::path(kQuestion, 2));
    EXPECT_EQ(source->scripts.at("question/ID2.txt"), ScriptFile::decode(script).text);
}

TEST(VolumeWrite, ScriptsTheSourceNoLongerHasAreRemovedAndPicturesKept)
{
    QTemporaryDir dir;
    const fs::path volume(dir.path().toStdString());
    std::string why;
    const std::string stale = VolumeBuilder::volumePath("mathdemo\\database\\learning\\ID99.txt");
    const std::string picture = VolumeBuilder::volumePath("mathdemo\\pictures\\keep.bmp");
    // The first write leaves behind a learning script with an ID the fixture lacks, and a picture.
    ASSERT_TRUE(VolumeBuilder::write({{stale, "x"}, {picture, "BM"}}, volume, why));
    ASSERT_TRUE(VolumeBuilder::write(buildFiles(fixtureSource()), volume, why));
    // The second write removes the script its files no longer hold but leaves the picture, which
    // is not a built file.
    EXPECT_FALSE(fs::exists(volume / stale));
    EXPECT_TRUE(fs::exists(volume / picture));
}

// A course file that the program would refuse (a pipe, a file of gigabytes, a link to one) is an
// error naming it; it is never read whole, and is not taken for a missing file.
TEST(DumpBuild, CourseFilesTheProgramWouldRefuseAreErrors)
{
    const auto files = buildFiles(fixtureSource());
    const std::string keySteps = KeyStepFile::kPath;
    const std::string script = ScriptFile::path(kQuestion, 2);
    const std::string map = "mathdemo\\database\\treeView.map";
    // Each case names the file to replace, the kind of replacement, words the error must contain
    // and whether read still returns a source.
    const struct {
        std::string relative;
        HostileFiles::Kind kind;
        const char* reason;
        bool courseRead;
    } cases[] = {
        {keySteps, HostileFiles::Kind::HugeFile, "it is larger than 65536 bytes", true},
        {keySteps, HostileFiles::Kind::LinkToHugeFile, "it is larger than 65536 bytes", true},
        {keySteps, HostileFiles::Kind::NamedPipe, "is not a regular file", true},
        {script, HostileFiles::Kind::HugeFile, "it is larger than 32769 bytes", true},
        {script, HostileFiles::Kind::LinkToPipe, "is not a regular file", true},
        {map, HostileFiles::Kind::HugeFile, "it is larger than 4194304 bytes", false},
    };
    // Only the bad course map stops the read; bad key steps or a bad script still leave a source
    // with one error.
    for (const auto& c : cases) {
        // Each case gets its own fresh volume, so one replaced file never affects another case.
        QTemporaryDir dir;
        const fs::path volume(dir.path().toStdString());
        std::string why;
        ASSERT_TRUE(VolumeBuilder::write(files, volume, why)) << why;
        const fs::path root = *VolumeReader::mediaRoot(volume);
        // The file is resolved beneath the media root from its backslash path and then replaced by
        // the chosen kind.
        const fs::path hostile = *MediaStore::resolveBelow(root, c.relative);
        HostileFiles::make(c.kind, hostile);
        std::vector<SourceError> faults;
        EXPECT_EQ(VolumeReader::read(root, faults).has_value(), c.courseRead) << c.relative;
        std::vector<SourceError> errors;
        // Warnings are set aside, and exactly one error must remain, naming the file by its media
        // path.
        std::copy_if(faults.begin(), faults.end(), std::back_inserter(errors), [](const SourceError& e) { return !e.warning; });
        ASSERT_EQ(errors.size(), 1u) << c.relative << ": " << c.reason;
        EXPECT_EQ(errors[0].file, c.relative);
        EXPECT_NE(errors[0].message.find(c.reason), std::string::npos) << errors[0].message;
        // No fault may call the file missing: it exists but is refused.
        for (const auto& f : faults)
            EXPECT_EQ(f.message.find("missing"), std::string::npos) << f.text();
    }
}

} // namespace
