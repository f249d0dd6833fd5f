/*
 * Helpers shared by the course tests: numbered program texts, whole-file binary read and write, a
 * learner record and session filled in every part, and the CourseTest setup. That setup installs
 * the fixture course into the test environment and builds a CourseDataBase over the shared
 * session, then calls newUserProfile and createCStructure, so each test starts from a fresh
 * learner.
 */
#include "CourseTestSupport.h"
#include "course/MenuTables.h"
#include <fstream>

std::string numberedTexts()
{
    std::string file;
    for (int i = 1; i <= 300; ++i)
        file += "T" + std::to_string(i) + "\r\n";
    return file;
}

void CourseTest::SetUp()
{
    env.useProgramTexts(numberedTexts());
    course.install(env);
    db = std::make_unique<CourseDataBase>(env.services, dialogs, session());
    db->newUserProfile();
    db->createCStructure();
}

// Starts at node 1 and feeds each node found back in as the next start until 0 comes back.
std::vector<int> CourseTest::walkAll(int wantedType)
{
    std::vector<int> found;
    int node = db->getDatabaseInformation(1, wantedType);
    // A walk can never yield more items than the course holds.
    for (int guard = 0; node != 0 && guard < 100; ++guard) {
        found.push_back(node);
        node = db->getDatabaseInformation(node, wantedType);
    }
    return found;
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads until end of stream, so a file that cannot be opened gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    // The unnamed stream is flushed and closed at the end of this statement.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Sets something in every part of the learner file.
void fillLearner(LearnerRecord& r, SessionState& s)
{
    s.tier = 2;
    s.runState = "Q";
    s.runMode = 2;
    s.currentNode = 17;
    s.previousNode = 16;
    s.learnerReady = kTrue;
    s.maskPresentation = kTrue;
    s.walkCursor = {1, 2, 3, 1, 2};
    s.walkDepth = 4;
    s.walkTarget = {0, 2, 3, 0, 0};
    s.runPattern = 2;
    s.menuPath = {0, 2, 3, 1, 0};
    s.menuLevel = 3;
    s.examSecondsLeft = 1234;
    s.passGrade = 4;
    s.wholeCourse = kTrue;
    s.carriedOver = kTrue;
    r.setSelection({2, 3, 1, 2}, 1);
    r.setToggle({2, 3, 1, 2}, 1);
    r.utilityPlacement[26] = -300;
    r.examQuestions[15] = 218;
    r.examWeights[3] = 4;
    r.examResults[0] = 62.5f;
    r.examResults[1] = 255.0f;
    r.examPosition = 3;
    r.examBuilt = kTrue;
    r.notepadText = "Notes \x92\xE9\r\nline two";
    r.reservedMoreState[4] = 77;
    MenuTables counts;
    r.scores.saveScore(2, {2, 3, 1, 2}, 2.5f, 4, 3, counts);
}
