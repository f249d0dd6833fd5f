/*
 * Writes learner files into a class folder beside the installed fixture course and checks the
 * figures ClassReport::read derives from them, along with the CSV and HTML pages made from the
 * report. Each pupil starts from a fresh LearnerRecord and SessionState. Marks are booked through
 * the record's saveScore with MenuTables built for the pupil's tier, and the file is written by
 * writeLearnerFile, so the report reads exactly what the program writes. The tests cover training
 * and testing figures, progress per tier and capped at 100, the menu grade after fifty items, exam
 * results, damaged files, an empty or missing folder, name sorting and escaping, and cells a
 * spreadsheet would take as a formula.
 */
#include "FixtureCourse.h"
#include "authoring/report/ClassCourse.h"
#include "authoring/report/ClassReport.h"
#include "authoring/report/ClassReportCsv.h"
#include "authoring/report/ClassReportHtml.h"
#include "core/SessionState.h"
#include "course/CourseTree.h"
#include "course/LearnerFile.h"
#include "course/LearnerRecord.h"
#include "course/MenuTables.h"
#include "support/TestEnvironment.h"
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;

namespace {

// One booked score: the mode, a four-part course position, the mark, and the weight it is out of.
// The weight is passed for both weight arguments of saveScore.
struct Mark {
    int mode;  // 1 training, 2 testing
    CoursePosition at;
    float mark;
    int weight;
};

// A class folder beside the fixture course, with learner files written as the program writes
// them and marked through the program's own bookkeeping.
class ClassReportTest : public ::testing::Test {
protected:
    // The course is installed before the class folder is made, and that folder sits under the same
    // root.
    ClassReportTest()
    {
        env.useShippedProgramTexts();
        course.install(env);
        fs::create_directories(folder());
    }

    // The folder name contains a space, so every file path in these tests includes one.
    fs::path folder() const { return env.root() / "class 7b"; }

    // Opens the course on the installed volume. On failure the reason is printed and null is
    // returned, so callers assert on the result.
    std::unique_ptr<ClassCourse> openCourse()
    {
        std::string why;
        auto opened = ClassCourse::open({env.root() / "volume"}, why);
        EXPECT_TRUE(opened) << why;
        return opened;
    }

    struct Pupil {
        std::unique_ptr<LearnerRecord> record = std::make_unique<LearnerRecord>();
        SessionState state;
    };

    // newUserProfile runs first, and tier and pass grade are set after it so it cannot undo them.
    // The counts are built for that tier from the fixture map, as the program builds them for the
    // menu.
    static Pupil pupil(int tier, int passGrade, const std::vector<Mark>& marks)
    {
        Pupil p;
        p.record->newUserProfile(p.state);
        p.state.tier = static_cast<std::int16_t>(tier);
        p.state.passGrade = static_cast<std::int16_t>(passGrade);
        p.state.learnerReady = kTrue;
        MenuTables counts;
        counts.build(std::get<CourseTree>(CourseTree::build(FixtureCourse().map)), tier);
        for (const Mark& m : marks)
            p.record->scores.saveScore(m.mode, m.at, m.mark, m.weight, m.weight, counts);
        return p;
    }

    void write(const std::string& fileName, const Pupil& p) const
    {
        // Written in binary so the file matches byte for byte what the program writes.
        std::ofstream(folder() / fileName, std::ios::binary) << writeLearnerFile(*p.record, p.state);
    }

    ClassReport read(ClassCourse* classCourse)
    {
        ClassReport report;
        std::string why;
        // EXPECT rather than ASSERT, so a failed read still returns its report for the caller's
        // own checks.
        EXPECT_TRUE(ClassReport::read(folder(), classCourse, report, why)) << why;
        return report;
    }

    TestEnvironment env;
    FixtureCourse course;
};

TEST_F(ClassReportTest, FiguresAreWhatTheProgramShowsThePupil)
{
    // Higher: Common denominators 3 of 4 and Balancing 1 of 4 in training, Common denominators
    // 4 of 4 in testing.
    write("Ann.QVM", pupil(1, 3, {{1, {1, 1, 1, 1}, 3, 4}, {1, {2, 1, 1, 1}, 1, 4}, {2, {1, 1, 1, 1}, 4, 4}}));
    auto classCourse = openCourse();
    ASSERT_TRUE(classCourse);
    const ClassReport report = read(classCourse.get());
    ASSERT_EQ(report.pupils.size(), 1u);
    EXPECT_TRUE(report.unreadable.empty());
    const PupilFigures& ann = report.pupils[0];
    EXPECT_EQ(ann.name, "Ann");
    EXPECT_EQ(ann.tierName, "Higher");
    EXPECT_EQ(ann.passGrade, "B") << "the third grade of the Higher list: A*, A, B";

    const auto& training = ann.views[PupilFigures::kTraining];
    // Index 0 is the whole course, followed by one entry per subject: 2 items in all, 1 in Number
    // and 1 in Algebra.
    EXPECT_EQ(training.itemsDone, (std::array<int, 5>{2, 1, 1, 0, 0}));
    // 3 marks out of 4 gives 75, and 1 out of 4 gives 25.
    EXPECT_EQ(training.score[1], 75.0);
    EXPECT_EQ(training.score[2], 25.0);
    EXPECT_FALSE(training.score[3].has_value()) << "never marked";
    EXPECT_EQ(training.grade[1], "A") << "75% is band 5 of the Higher tier";
    EXPECT_EQ(training.grade[2], "U");
    EXPECT_EQ(training.grade[3], "");
    EXPECT_FALSE(training.score[0].has_value()) << "the menu shows no whole-course score";
    // The Higher learning points of the fixture course: Number 3, Algebra 3, Shape 1, Data 1.
    // In whole percentages, as the progress window's bars show them.
    ASSERT_TRUE(training.progress.has_value());
    // 2 of 8 learning points gives 25, and 1 of 3 in Number and in Algebra gives 33. The
    // percentages are whole numbers, and 1 of 8 (12.5) comes out as 13 below.
    EXPECT_EQ(*training.progress, (std::array<int, 5>{25, 33, 33, 0, 0}));
    EXPECT_EQ(training.menuGrade, "") << "the menu shows no grade after two items";

    const auto& testing = ann.views[PupilFigures::kTesting];
    EXPECT_EQ(testing.itemsDone, (std::array<int, 5>{1, 1, 0, 0, 0}));
    EXPECT_EQ(testing.score[1], 100.0);
    EXPECT_EQ((*testing.progress)[0], 13) << "one of eight";
    EXPECT_FALSE(ann.examSat);
}

TEST_F(ClassReportTest, ProgressFollowsEachPupilsTier)
{
    // Balancing is for every tier; Foundation has four learning points in Algebra, Higher three.
    write("f.QVM", pupil(4, 2, {{1, {2, 1, 1, 1}, 1, 2}}));
    write("h.QVM", pupil(1, 3, {{1, {2, 1, 1, 1}, 1, 2}}));
    auto classCourse = openCourse();
    ASSERT_TRUE(classCourse);
    const ClassReport report = read(classCourse.get());
    ASSERT_EQ(report.pupils.size(), 2u);
    // The report lists f before h. Balancing is one of Foundation's four Algebra points (25) and
    // one of Higher's three (33).
    EXPECT_EQ((*report.pupils[0].views[0].progress)[2], 25);
    EXPECT_EQ((*report.pupils[1].views[0].progress)[2], 33);
    EXPECT_EQ(report.pupils[0].passGrade, "E") << "the second grade of the Foundation list: D, E";
}

TEST_F(ClassReportTest, ProgressStopsAtAHundredAsTheProgressWindowsBarsDo)
{
    // Both questions of the one Higher learning point in Shape and in Data, and of the three in
    // Number: more items marked than there are learning points, as a diligent pupil's are.
    std::vector<Mark> marks;
    // Subjects 1, 3 and 4, each with six questions, give 18 marks in all.
    for (int s : {1, 3, 4})
        for (int o : {1, 2, 3, 4, 5, 6})
            marks.push_back({1, {s, 1, 1, o}, 2, 2});
    write("keen.QVM", pupil(1, 3, marks));
    auto classCourse = openCourse();
    ASSERT_TRUE(classCourse);
    const ClassReport report = read(classCourse.get());
    ASSERT_EQ(report.pupils.size(), 1u);
    const auto& training = report.pupils[0].views[PupilFigures::kTraining];
    ASSERT_EQ(training.itemsDone, (std::array<int, 5>{18, 6, 0, 6, 6}));
    ASSERT_TRUE(training.progress.has_value());
    // Uncapped these would be 225 overall and 600 for Shape and Data, and neither figure may
    // appear on either page.
    EXPECT_EQ(*training.progress, (std::array<int, 5>{100, 100, 0, 100, 100})) << "18 items over 8 learning points";
    const std::string csv = classReportCsv(report);
    const std::string html = classReportHtml(report, "7b");
    for (const std::string* page : {&csv, &html})
        for (const char* beyond : {"225", "600"})
            EXPECT_EQ(page->find(beyond), std::string::npos) << beyond;
}

TEST_F(ClassReportTest, TheMenuGradeAppearsAfterFiftyItemsAsInTheMenu)
{
    struct Case {
        int items;
        const char* grade;
    };
    // One item on each side of the threshold: 50 items show no menu grade, and 51 do.
    for (const Case c : {Case{50, ""}, Case{51, "F"}}) {
        std::vector<Mark> marks;
        for (int i = 0; i < c.items; ++i)  // 60 of 100 each: 60%, a Foundation F
            marks.push_back({1, {1 + i % 4, 1 + i / 4 % 6, 1 + i / 24, 1}, 60, 100});
        // The same file name is rewritten on each pass, so the class always holds one pupil.
        write("pupil.QVM", pupil(4, 2, marks));
        // No course is opened, so the report has grades but no progress.
        const ClassReport report = read(nullptr);
        ASSERT_EQ(report.pupils.size(), 1u);
        EXPECT_EQ(report.pupils[0].views[PupilFigures::kTraining].menuGrade, c.grade) << c.items;
        EXPECT_EQ(report.pupils[0].views[PupilFigures::kTraining].itemsDone[0], c.items);
        EXPECT_EQ(report.pupils[0].views[PupilFigures::kTesting].menuGrade, "");
        EXPECT_FALSE(report.pupils[0].views[0].progress.has_value()) << "no course, no progress";
    }
}

TEST_F(ClassReportTest, TheExamResultAsTheExamPageShowsIt)
{
    Pupil finished = pupil(2, 3, {});
    finished.record->examBuilt = kTrue;
    finished.record->examWeights.fill(5);
    finished.record->examResults.fill(70.0f);
    // Position 17 after 16 exam questions counts as finished with 16 done, and position 3 below
    // counts as 2 done.
    finished.record->examPosition = 17;
    write("finished.QVM", finished);
    Pupil halfway = pupil(2, 3, {});
    halfway.record->examBuilt = kTrue;
    halfway.record->examWeights.fill(10);
    halfway.record->examResults.fill(255.0f);
    halfway.record->examResults[0] = 80.0f;
    halfway.record->examResults[1] = 40.0f;
    halfway.record->examPosition = 3;
    write("halfway.QVM", halfway);

    const ClassReport report = read(nullptr);
    ASSERT_EQ(report.pupils.size(), 2u);
    const PupilFigures& f = report.pupils[0];
    EXPECT_TRUE(f.examSat);
    EXPECT_TRUE(f.examFinished);
    EXPECT_EQ(f.examQuestionsDone, 16);
    EXPECT_NEAR(f.examPercentage, 70.0, 1e-9);
    EXPECT_EQ(f.examGrade, "C") << "70% is band 5 of the Intermediate tier";
    const PupilFigures& h = report.pupils[1];
    EXPECT_FALSE(h.examFinished);
    EXPECT_EQ(h.examQuestionsDone, 2);
    // 80% and 40% at weight 10 give 8 + 4 = 12 weighted marks, out of 16 × 10 = 160, which is
    // 7.5%.
    EXPECT_NEAR(h.examPercentage, 7.5, 1e-9) << "12 weighted marks over all 16 weights of 10";
    EXPECT_EQ(h.examGrade, "U");
    const std::string csv = classReportCsv(report);
    EXPECT_NE(csv.find(",finished,16,70.00,C\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find(",2 of 16 questions,2,7.50,U\r\n"), std::string::npos) << csv;
}

TEST_F(ClassReportTest, DamagedFilesAreListedWithTheirReasonAndTheRestReported)
{
    // One valid file's bytes, from which the truncated and version-altered copies below are built.
    const std::string good = writeLearnerFile(*pupil(4, 2, {}).record, pupil(4, 2, {}).state);
    write("good.QVM", pupil(4, 2, {}));
    std::ofstream(folder() / "cut.qvm", std::ios::binary) << good.substr(0, 30000);
    std::ofstream(folder() / "foreign.QVM", std::ios::binary) << "not a learner file at all";
    std::string otherVersion = good;
    // Overwrites 6 bytes from offset 2 with a version text the reader must reject.
    otherVersion.replace(2, 6, "V.9.99");
    std::ofstream(folder() / "old.QVM", std::ios::binary) << otherVersion;
    // One byte over the limit is enough to be refused.
    std::ofstream(folder() / "huge.QVM", std::ios::binary) << std::string(kLargestLearnerFile + 1, 'x');
    Pupil noTier = pupil(4, 2, {});
    noTier.state.tier = 3;  // no such tier: the program refuses the file rather than guess
    write("odd tier.QVM", noTier);
    // A named pipe has the learner-file extension but is not an ordinary file.
    ASSERT_EQ(::mkfifo((folder() / "pipe.qvm").c_str(), 0600), 0);
    // Not learner files: left alone, not called damaged.
    std::ofstream(folder() / "notes.txt") << "shopping list";
    std::ofstream(folder() / "good.QVM.lock") << "4242";
    // A directory with the learner-file extension is skipped too.
    fs::create_directories(folder() / "archive.QVM");

    const ClassReport report = read(nullptr);
    ASSERT_EQ(report.pupils.size(), 1u);
    EXPECT_EQ(report.pupils[0].name, "good");
    struct Expected {
        const char* name;
        const char* why;
    };
    // In name order, which is the order the report lists them; both ".qvm" and ".QVM" count as
    // learner files.
    const Expected expected[] = {
        {"cut.qvm", "damaged"},           {"foreign.QVM", "wrong signature"}, {"huge.QVM", "larger than"},
        {"odd tier.QVM", "values no learner file can"}, {"old.QVM", "another version"},
        {"pipe.qvm", "not an ordinary file"},
    };
    ASSERT_EQ(report.unreadable.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(report.unreadable[i].name, expected[i].name);
        EXPECT_NE(report.unreadable[i].why.find(expected[i].why), std::string::npos) << report.unreadable[i].why;
    }
    const std::string html = classReportHtml(report, "7b");
    EXPECT_NE(html.find("Files that could not be read"), std::string::npos);
    EXPECT_NE(html.find("<b>cut.qvm</b>"), std::string::npos);
}

TEST_F(ClassReportTest, AnEmptyFolderIsAnEmptyClassAndAMissingOneIsAnError)
{
    const ClassReport report = read(nullptr);
    EXPECT_TRUE(report.pupils.empty());
    EXPECT_TRUE(report.unreadable.empty());
    const std::string csv = classReportCsv(report);
    // The only line break is the one ending the header.
    EXPECT_EQ(csv.find("\r\n"), csv.size() - 2) << "the header alone";
    EXPECT_EQ(csv.rfind("Pupil,Tier,Pass grade,", 0), 0u);
    EXPECT_NE(classReportHtml(report, "7b").find("no learner files"), std::string::npos);

    ClassReport none;
    std::string why;
    // A folder that does not exist fails the read and gives a reason.
    EXPECT_FALSE(ClassReport::read(env.root() / "no such class", nullptr, none, why));
    EXPECT_FALSE(why.empty());
}

TEST_F(ClassReportTest, PagesAreSortedByNameSafeAndKeepTheNotesPrivate)
{
    Pupil withNotes = pupil(4, 2, {{1, {1, 1, 1, 1}, 1, 2}});
    withNotes.record->notepadText = "my secret diary";
    write("ben.QVM", withNotes);
    write("Ann <b>.QVM", pupil(1, 3, {}));
    write("=cara, \"c\".QVM", pupil(2, 3, {}));
    auto classCourse = openCourse();
    const ClassReport report = read(classCourse.get());
    ASSERT_EQ(report.pupils.size(), 3u);
    // Sorted without regard to letter case, and '=' comes before any letter.
    EXPECT_EQ(report.pupils[0].name, "=cara, \"c\"");
    EXPECT_EQ(report.pupils[1].name, "Ann <b>");
    EXPECT_EQ(report.pupils[2].name, "ben") << "letter case aside";

    // The class name contains '&', so the title's escaping is checked as well.
    const std::string html = classReportHtml(report, "7b & 7c");
    const std::string csv = classReportCsv(report);
    for (const std::string* page : {&html, &csv})
        EXPECT_EQ(page->find("secret"), std::string::npos) << "notes are private";
    EXPECT_NE(html.find("Ann &lt;b&gt;"), std::string::npos);
    EXPECT_EQ(html.find("Ann <b>"), std::string::npos);
    EXPECT_NE(html.find("<title>Class report: 7b &amp; 7c</title>"), std::string::npos);
    EXPECT_LT(html.find("&quot;c&quot;"), html.find("Ann &lt;b&gt;"));
    EXPECT_LT(html.find("Ann &lt;b&gt;"), html.find(">ben<"));
    // No script, link, remote source or stylesheet import: the page needs nothing outside itself.
    for (const char* outside : {"<script", "http:", "https:", "src=", "@import", "url("})
        EXPECT_EQ(html.find(outside), std::string::npos) << outside << ": the page stands alone";

    // One row per pupil after the header, each as wide as the header; a name stays a name.
    std::vector<std::string> lines;
    // Splits the CSV at each CRLF, and every row ends with one, the last row included.
    for (std::size_t at = 0, end; (end = csv.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(csv.substr(at, end - at));
    ASSERT_EQ(lines.size(), 4u);
    // Counts the commas outside quotes. A doubled quote flips the quoted state twice and so leaves
    // it unchanged.
    auto fields = [](const std::string& line) {
        int count = 1;
        bool quoted = false;
        for (char c : line) {
            if (c == '"')
                quoted = !quoted;
            else if (c == ',' && !quoted)
                ++count;
        }
        return count;
    };
    for (const std::string& line : lines)
        EXPECT_EQ(fields(line), fields(lines[0])) << line;
    // The name is quoted because it holds a comma, its quotes are doubled, and it gets the leading
    // apostrophe.
    EXPECT_EQ(lines[1].rfind("\"'=cara, \"\"c\"\"\",Intermediate,", 0), 0u) << lines[1];
    EXPECT_EQ(lines[3].rfind("ben,Foundation,E,1,", 0), 0u) << lines[3];
    // ben's single mark, 1 of 2, is 50%, a G on the Foundation tier.
    EXPECT_NE(lines[3].find(",1,50,G,"), std::string::npos) << "Number: 1 done, score 50%, grade G; " << lines[3];
}

// Whatever a spreadsheet would take for a formula keeps a leading "'"; ordinary names are left as
// they are, a sign inside a name too.
TEST(SpreadsheetText, ANameNeverStartsAFormula)
{
    // A leading '=', '+', '-', '@', tab or carriage return gets the apostrophe. A '-' later in a
    // name and a leading space do not.
    const struct { const char* name; const char* cell; } cases[] = {
        {"=HYPERLINK(1)", "'=HYPERLINK(1)"}, {"+44", "'+44"}, {"-x", "'-x"}, {"@sum", "'@sum"},
        {"\t=1+1", "'\t=1+1"}, {"\r=1+1", "'\r=1+1"}, {"Ann-Marie", "Ann-Marie"}, {"", ""}, {" =1", " =1"}};
    for (const auto& c : cases)
        EXPECT_EQ(spreadsheetText(c.name), c.cell) << c.name;
}

} // namespace
