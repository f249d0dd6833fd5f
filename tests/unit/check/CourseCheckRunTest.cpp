/*
 * Builds the fixture course into a temporary volume, runs the course check over it and asserts on
 * the exit status and the printed report. CheckedVolume writes the built volume together with the
 * sound, the picture and the tutor frames the volume refers to. A test may change the fixture
 * before the build, or replace and remove files afterwards, before calling check(). check()
 * captures everything checkCourse prints, and expectCountsAddUp checks that the closing totals
 * line matches the error and warning lines above it. Table-driven suites put folders, FIFOs,
 * symbolic links and undrawable frames where files belong.
 */
#include "CourseFixture.h"
#include "support/ParamNames.h"
#include "authoring/CourseSource.h"
#include "authoring/VolumeBuilder.h"
#include "authoring/check/CourseCheckRun.h"
#include "course/AtomicFile.h"
#include "presenter/TutorTables.h"
#include "unit/audio/WavBytes.h"
#include "unit/graphics/BmpBuilder.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdio>
#include <fstream>
#include <functional>
#include <regex>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

using namespace wavbytes;

// The fixture course built into a volume, with its sound and a picture its first learning point shows.
class CheckedVolume {
public:
    explicit CheckedVolume(const std::function<void(CourseFixture&)>& change = {})
    {
        // The fixture's learning/ID2.txt is replaced before change runs, so a change may overwrite
        // that script again, as the animation test does.
        CourseFixture fixture;
        fixture.scripts["learning/ID2.txt"] = "@atGraphic 1,1\n@picture face.bmp\n@keyPoint 1\n@prompt\n";
        if (change)
            change(fixture);
        std::vector<SourceError> errors;
        const auto source = CourseSource::fromTexts(fixture.outline, fixture.scripts, errors);
        // An error here means the fixture or the change produced a source that cannot build, so
        // what follows would test the wrong volume.
        EXPECT_TRUE(errors.empty());
        const auto files = VolumeBuilder::build(source, errors);
        std::string why;
        EXPECT_TRUE(VolumeBuilder::write(files, folder(), why)) << why;
        // The media goes in after VolumeBuilder::write, so it lands inside the written tree under
        // root().
        put("mathdemo/wav/hello.wav", simpleWav(1, 22050, 16, 100));
        put("mathdemo/pictures/face.bmp", BmpBuilder::indexed(2, 2, {1, 2, 3, 4}).build());
        // Every subject area of the fixture has learning points, so every tutor is drawn.
        for (int area = 1; area <= 4; ++area)
            for (const std::string& frame : tutorOfSubjectArea(area).frameFiles())
                put(frameFile(frame), BmpBuilder::indexed(2, 2, {1, 2, 3, 4}).build());
    }

    // Frame names from the tutor tables are bare file names, and they live below animate/ in the
    // volume.
    static std::string frameFile(const std::string& frame) { return "animate/" + frame; }

    fs::path folder() const { return dir_.path().toStdString(); }
    // Every relative path a test passes, and every path in the report, is taken below this folder
    // rather than below the temporary folder itself.
    fs::path root() const { return folder() / "brindlemath"; }
    void put(const std::string& relative, const std::string& bytes)
    {
        fs::create_directories((root() / relative).parent_path());
        std::string why;
        // A failed write ends only this helper, not the test that called it.
        ASSERT_TRUE(writeFileAtomically(root() / relative, bytes, &why)) << why;
    }
    void remove(const std::string& relative) { fs::remove(root() / relative); }

    struct Outcome {
        int status = 0;
        std::string output;
    };
    // Sends the report to an anonymous temporary file so it can be read back whole; status is 0
    // for a clean volume and 1 once any error is reported.
    Outcome check() const
    {
        std::FILE* out = std::tmpfile();
        Outcome outcome;
        outcome.status = checkCourse(folder(), std::nullopt, out);
        // checkCourse has written through out, so the position must go back to the start before
        // reading.
        std::rewind(out);
        char buffer[4096];
        std::size_t got = 0;
        // The report is read in 4096-byte pieces until fread returns 0, so a report of any length
        // is kept.
        while ((got = std::fread(buffer, 1, sizeof buffer, out)) > 0)
            outcome.output.append(buffer, got);
        std::fclose(out);
        return outcome;
    }

private:
    QTemporaryDir dir_;
};

// Counts occurrences of what, including overlapping ones.
int count(const std::string& text, const std::string& what)
{
    int n = 0;
    // The search resumes one past the last hit rather than after it, so "aa" is found twice in
    // "aaa".
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The closing line counts exactly the faults printed above it.
void expectCountsAddUp(const std::string& output)
{
    std::smatch m;
    // The totals line must be the last line and end in a newline; "error" and "warning" may be
    // singular, as in "0 errors, 1 warning\n", and m[1] and m[2] capture the two counts.
    ASSERT_TRUE(std::regex_search(output, m, std::regex(R"(quorvanta-course: (\d+) errors?, (\d+) warnings?[^\n]*\n$)"))) << output;
    EXPECT_EQ(std::stoi(m[1]), count(output, ": error: ")) << output;
    EXPECT_EQ(std::stoi(m[2]), count(output, ": warning: ")) << output;
}

TEST(CourseCheckRun, TheFixtureVolumeIsClean)
{
    // With no change and all its media present, the volume must give exactly the totals line and
    // status 0.
    const CheckedVolume volume;
    const auto outcome = volume.check();
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_EQ(outcome.output, "quorvanta-course: 0 errors, 0 warnings\n");
}

TEST(CourseCheckRun, MarkingTrapsAreWarningsOnTheirLine)
{
    const CheckedVolume volume([](CourseFixture& fixture) {
        fixture.scripts["question/ID3.txt"] =
            "@weightingscore 1, 1, 1, 1\n@inputwidth 40\nAnswer: #[n]\n@answer 1, 3cm\n@feedback 1\nRight.\n@question\n";
    });
    // A warning alone leaves the status at 0.
    const auto outcome = volume.check();
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    // Report paths are relative to the volume root and use backslashes, followed by the script
    // line the fault is on.
    EXPECT_NE(outcome.output.find("mathdemo\\database\\question\\ID3.txt:5: warning: answer 1 expects 3cm"),
              std::string::npos)
        << outcome.output;
    EXPECT_NE(outcome.output.find("0 errors, 1 warning\n"), std::string::npos) << outcome.output;
}

TEST(CourseCheckRun, EveryFaultReadingTheVolumeIsCountedAndAMissingScriptIsAnError)
{
    CheckedVolume volume;
    volume.remove("mathdemo/database/question/ID4.txt");
    // A script whose length says more than the file holds.
    volume.put("mathdemo/database/learning/ID3.txt", std::string("\x40\x00@prompt", 9));
    // search2.dat sits at the volume root, beside mathdemo, not below it.
    volume.remove("search2.dat");
    const auto outcome = volume.check();
    // Any of these errors makes the status 1, and every fault must be counted in the totals.
    EXPECT_EQ(outcome.status, 1);
    expectCountsAddUp(outcome.output);
    EXPECT_NE(outcome.output.find("question\\ID4.txt: error: the script of \"Question 4\" is missing"), std::string::npos)
        << outcome.output;
    EXPECT_NE(outcome.output.find("learning\\ID3.txt: warning: the script file is cut short"), std::string::npos)
        << outcome.output;
    EXPECT_NE(outcome.output.find("search2.dat: error: the volume has no search2.dat"), std::string::npos) << outcome.output;
}

// One row of the table: a file below the volume root is deleted, make puts something that is not a
// regular file in its place, and words must appear on an error line.
struct StandIn {
    const char* name;
    const char* file;   // below MediaRoot
    std::function<void(const fs::path&)> make;
    const char* words;
};

class FilesThatAreNotFiles : public testing::TestWithParam<StandIn> {};

TEST_P(FilesThatAreNotFiles, AreErrorsWithTheirName)
{
    CheckedVolume volume;
    const fs::path path = volume.root() / GetParam().file;
    fs::remove(path);
    // The path was removed first, so make never collides with the file the build wrote.
    GetParam().make(path);
    const auto outcome = volume.check();
    EXPECT_EQ(outcome.status, 1) << GetParam().name << "\n" << outcome.output;
    expectCountsAddUp(outcome.output);
    const std::regex line(std::string(": error: [^\n]*") + GetParam().words);
    EXPECT_TRUE(std::regex_search(outcome.output, line)) << GetParam().name << "\n" << outcome.output;
    EXPECT_EQ(count(outcome.output, "does not exist"), 0) << GetParam().name << "\n" << outcome.output;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FilesThatAreNotFiles,
    testing::Values(
        StandIn{"script folder", "mathdemo/database/learning/ID5.txt", [](const fs::path& p) { fs::create_directory(p); },
                "learning.ID5.txt is a folder"},
        StandIn{"script FIFO", "mathdemo/database/question/ID3.txt",
                [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "ID3.txt is not a regular file"},
        StandIn{"script link loop", "mathdemo/database/question/ID6.txt",
                [](const fs::path& p) { fs::create_symlink(p.filename(), p); }, "ID6.txt is a symbolic link that loops"},
        StandIn{"script link out of the volume", "mathdemo/database/learning/ID4.txt",
                [](const fs::path& p) {
                    // Five steps up from root/mathdemo/database/learning/ID4.txt reach the
                    // temporary folder that holds root, so out.txt lies beside the volume, not
                    // inside it.
                    const fs::path outside = p.parent_path().parent_path().parent_path().parent_path().parent_path() / "out.txt";
                    std::ofstream(outside) << "x";
                    fs::create_symlink(outside, p);
                },
                "ID4.txt is a symbolic link that leads out of the volume"},
        StandIn{"key steps folder", "mathdemo/database/kPData.txt", [](const fs::path& p) { fs::create_directory(p); },
                "kPData.txt is a folder"},
        StandIn{"search file FIFO", "search1.dat", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
                "search1.dat is not a regular file"},
        StandIn{"picture folder", "mathdemo/pictures/face.bmp", [](const fs::path& p) { fs::create_directory(p); },
                "face.bmp is a folder"},
        StandIn{"sound FIFO", "mathdemo/wav/hello.wav", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
                "hello.wav is not a regular file"}),
    NamedAfterTheCase{});

// The tutor is drawn from his frames on every learning point of his subject area: a frame the
// program cannot draw stops it there, so it is an error naming the frame and its tutor.
struct FrameFault {
    const char* name;
    // spoil receives the frame's path below the volume root, as produced by
    // CheckedVolume::frameFile.
    std::function<void(CheckedVolume&, const std::string&)> spoil;
    const char* words;
};

class TutorFrames : public testing::TestWithParam<FrameFault> {};

TEST_P(TutorFrames, ThatTheProgramCannotDrawAreErrors)
{
    CheckedVolume volume;
    // Spoiling only the last frame of subject area 2 lets the test demand exactly one error,
    // naming that frame and its tutor.
    const std::string frame = tutorOfSubjectArea(2).frameFiles().back();
    GetParam().spoil(volume, CheckedVolume::frameFile(frame));
    const auto outcome = volume.check();
    EXPECT_EQ(outcome.status, 1) << GetParam().name << "\n" << outcome.output;
    expectCountsAddUp(outcome.output);
    // Any other error would mean the spoiled frame was also reported elsewhere, or another file
    // was reported.
    EXPECT_EQ(count(outcome.output, ": error: "), 1) << GetParam().name << "\n" << outcome.output;
    const std::string expected = "animate\\" + frame + ": error: this frame of Zud, the tutor of subject area 2, " +
                                 GetParam().words;
    EXPECT_NE(outcome.output.find(expected), std::string::npos) << GetParam().name << "\n" << outcome.output;
}

INSTANTIATE_TEST_SUITE_P(
    Table, TutorFrames,
    testing::Values(
        FrameFault{"missing", [](CheckedVolume& v, const std::string& f) { v.remove(f); },
                   "does not exist; the program stops at it with Retry and Cancel"},
        FrameFault{"true colour",
                   [](CheckedVolume& v, const std::string& f) {
                       BmpBuilder trueColour;
                       trueColour.width = 1;
                       trueColour.height = 1;
                       trueColour.bitsPerPixel = 24;
                       // A single pixel is enough; only the bit depth matters to the check.
                       trueColour.pixels = {0x123456};
                       v.put(f, trueColour.build());
                   },
                   "has 24 bits per pixel"},
        FrameFault{"not a picture", [](CheckedVolume& v, const std::string& f) { v.put(f, "not a picture at all"); },
                   "cannot be read as a picture"},
        FrameFault{"folder",
                   [](CheckedVolume& v, const std::string& f) {
                       v.remove(f);
                       fs::create_directory(v.root() / f);
                   },
                   "is a folder"}),
    NamedAfterTheCase{});

// Animation names are those the program's tutor tables know, also under the tutor's own name.
TEST(CourseCheckRun, AnimationsAreThoseTheProgramsTutorKnows)
{
    // Names are accepted without regard to letter case, as "babstand" and "vavpointup" show, but
    // only under a tutor whose tables hold that animation.
    const struct {
        const char* animate;
        bool known;
    } cases[] = {
        {"babstand, BabWalking", true},
        {"VavStand, vavpointup", true},
        {"pasdrink", false},   // Ziv's, not Vav's
        {"ZivDrink", false},
        {"VavDance", false},
    };
    for (const auto& c : cases) {
        // Each case builds a fresh volume, so a fault from one name cannot carry over to the next.
        const CheckedVolume volume([&](CourseFixture& fixture) {
            fixture.scripts["learning/ID2.txt"] = std::string("@animate ") + c.animate + "\n@prompt\n";
        });
        const auto outcome = volume.check();
        expectCountsAddUp(outcome.output);
        EXPECT_EQ(outcome.status, c.known ? 0 : 1) << c.animate << "\n" << outcome.output;
        // The words "has no animation" must appear exactly when the name is unknown.
        EXPECT_EQ(outcome.output.find("has no animation") == std::string::npos, c.known) << c.animate << "\n" << outcome.output;
    }
}

TEST(CourseCheckRun, PicturesAndSoundsAreDecodedAsTheProgramDecodesThem)
{
    CheckedVolume volume;
    BmpBuilder trueColour;
    trueColour.width = 1;
    trueColour.height = 1;
    trueColour.bitsPerPixel = 24;
    trueColour.pixels = {0x123456};
    // The picture that ID2.txt shows is replaced after the build, so the volume still refers to it
    // but it can no longer be drawn.
    volume.put("mathdemo/pictures/face.bmp", trueColour.build());
    volume.put("mathdemo/wav/hello.wav", "RIFF but no wave");
    const auto outcome = volume.check();
    EXPECT_EQ(outcome.status, 1);
    expectCountsAddUp(outcome.output);
    // A media fault is reported on the script line that uses the file, with the tag and the media
    // path below the volume root.
    EXPECT_NE(outcome.output.find("learning\\ID2.txt:2: error: @picture: the picture mathdemo\\pictures\\face.bmp has 24 bits"),
              std::string::npos)
        << outcome.output;
    EXPECT_NE(outcome.output.find("learning\\ID1.txt:1: error: @playSoundFile: the sound mathdemo\\wav\\hello.wav is not a sound"),
              std::string::npos)
        << outcome.output;
}

// In a source too, a FIFO or folder where a script belongs is named for what it is, not missing.
TEST(CourseCheckRun, ASourceScriptThatIsNotAFileIsNamedForWhatItIs)
{
    QTemporaryDir dir;
    // The fixture is saved as a source folder here, not built into a volume, so checkCourse is
    // given a course source.
    const fs::path folder = dir.path().toStdString();
    CourseFixture fixture;
    std::vector<SourceError> errors;
    const auto source = CourseSource::fromTexts(fixture.outline, fixture.scripts, errors);
    std::string why;
    ASSERT_TRUE(source.save(folder, why)) << why;
    fs::remove(folder / "question" / "ID3.txt");
    ASSERT_EQ(::mkfifo((folder / "question" / "ID3.txt").c_str(), 0600), 0);
    fs::remove(folder / "learning" / "ID5.txt");
    fs::create_directory(folder / "learning" / "ID5.txt");

    std::FILE* out = std::tmpfile();
    EXPECT_EQ(checkCourse(folder, std::nullopt, out), 1);
    std::rewind(out);
    // Reads at most 8192 bytes of the report, then shrinks the string to the number of bytes fread
    // actually returned.
    std::string output(8192, '\0');
    output.resize(std::fread(output.data(), 1, output.size(), out));
    std::fclose(out);
    expectCountsAddUp(output);
    // Source paths are printed with forward slashes, unlike the backslashed volume paths.
    EXPECT_NE(output.find("error: the script file question/ID3.txt is not a regular file"), std::string::npos) << output;
    EXPECT_NE(output.find("error: the script file learning/ID5.txt is a folder"), std::string::npos) << output;
}

// A volume has no outline: faults of its tree name its course map.
TEST(CourseCheckRun, FaultsOfAVolumesTreeNameItsCourseMap)
{
    // Editing the outline lines of learning points 4 to 6 changes the tiers marked on Topic 2,
    // which the check is expected to warn about.
    const CheckedVolume volume([](CourseFixture& f) {
        for (const char* point : {"learning 4 ", "learning 5 ", "learning 6 "})
            f.editOutline(std::string(point) + ":", std::string(point) + "H :");
    });
    const auto outcome = volume.check();
    expectCountsAddUp(outcome.output);
    EXPECT_NE(outcome.output.find("mathdemo\\database\\treeView.map: warning: topic \"Topic 2\" is marked for the Intermediate and Foundation tiers"),
              std::string::npos)
        << outcome.output;
    // The volume has no course.outline, so the warning must name treeView.map.
    EXPECT_EQ(outcome.output.find("course.outline"), std::string::npos) << outcome.output;
}

} // namespace
