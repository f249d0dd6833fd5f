#include "CourseTestSupport.h"
#include "course/AtomicFile.h"
#include "course/LearnerFile.h"
#include "course/LearnerFileCommands.h"
#include "course/LearnerFileLock.h"
#include <sys/wait.h>
#include <unistd.h>

// Two copies of the program on one learner file (a pupil double-clicks it twice): the second is
// told the file is in use and may open it read-only; neither ever saves over the other's work.
namespace {
namespace fs = std::filesystem;

// A second copy of the program: its own services, catalogue and session.
struct SecondCopy {
    explicit SecondCopy(FixtureCourse& course)
    {
        session() = firstCopysSession;  // a test environment starts a fresh program-wide session
        env.useProgramTexts(numberedTexts());
        course.install(env);
        db = std::make_unique<CourseDataBase>(env.services, dialogs, state);
        db->newUserProfile();
        db->createCStructure();
    }
    LearnerFileCommands& commands() { return db->fileCommands(); }

    SessionState firstCopysSession = session();
    TestEnvironment env;
    ScriptedFileDialogs dialogs;
    SessionState state;
    std::unique_ptr<CourseDataBase> db;
};

class LearnerFileLockTest : public CourseTest {
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        fillLearner(db->record(), state());
        file = env.root() / "Ann.QVM";
        ASSERT_TRUE(db->putUserProfile(file.string()));
        annBytes = readFile(file);
    }
    LearnerFileCommands& commands() { return db->fileCommands(); }

    fs::path file;
    std::string annBytes;
};
} // namespace

TEST_F(LearnerFileLockTest, SecondCopyIsToldTheFileIsInUseAndMayOpenItReadOnly)
{
    ASSERT_EQ(commands().openFromCommandLine(file.string()), 1);
    EXPECT_TRUE(fs::exists(LearnerFileLock::lockFileFor(file)));
    EXPECT_FALSE(commands().readOnly());

    SecondCopy second(course);
    // "Not at all": nothing is loaded.
    second.env.prompter.queue(PromptAnswer::No);
    EXPECT_EQ(second.commands().openFromCommandLine(file.string()), 0);
    ASSERT_EQ(second.env.prompter.shown, std::vector<std::string>{"T298 'Ann.QVM'"});
    EXPECT_EQ(second.env.prompter.buttonsShown[0], PromptButtons::YesNo);
    EXPECT_EQ(second.state.tier, 4) << "the second copy's learner is untouched";
    EXPECT_TRUE(second.state.dataFilePath.empty());

    // Read-only: loaded, but Save never writes over the file; it asks for another name.
    second.env.prompter.shown.clear();
    second.env.prompter.queue(PromptAnswer::Yes);
    ASSERT_EQ(second.commands().openFromCommandLine(file.string()), 1);
    EXPECT_TRUE(second.commands().readOnly());
    EXPECT_EQ(second.state.tier, 2);
    second.state.dataDirty = kTrue;
    EXPECT_FALSE(second.commands().fileSave()) << "Save As cancelled";
    EXPECT_EQ(second.dialogs.saveRequests.size(), 1u);
    // Choosing the same file in Save As is refused while the first copy has it.
    second.dialogs.queue(file);
    second.env.prompter.shown.clear();
    EXPECT_FALSE(second.commands().fileSave());
    EXPECT_EQ(second.env.prompter.shown, std::vector<std::string>{"T297 'Ann.QVM'"});
    EXPECT_EQ(second.state.lastSaveSucceeded, kFalse);
    EXPECT_EQ(readFile(file), annBytes);
    // Another name is saved, and is then the second copy's own file.
    const fs::path copy = env.root() / "Ann copy.QVM";
    second.dialogs.queue(copy);
    EXPECT_TRUE(second.commands().fileSave());
    EXPECT_FALSE(second.commands().readOnly());
    EXPECT_EQ(second.state.dataFileTitle, "Ann copy.QVM");
    EXPECT_TRUE(fs::exists(LearnerFileLock::lockFileFor(copy)));
    EXPECT_EQ(readFile(file), annBytes);

    // The first copy saves as before, and the file is free once it lets go of it.
    state().dataDirty = kTrue;
    EXPECT_TRUE(commands().fileSave());
    db.reset();
    EXPECT_FALSE(fs::exists(LearnerFileLock::lockFileFor(file)));
    SecondCopy third(course);
    EXPECT_EQ(third.commands().openFromCommandLine(file.string()), 1);
    EXPECT_TRUE(third.env.prompter.shown.empty());
    EXPECT_FALSE(third.commands().readOnly());
}

TEST_F(LearnerFileLockTest, LockOfACopyThatCrashedIsTakenOver)
{
    // A copy that opens the file and dies without a word leaves its lock behind.
    const pid_t child = fork();
    if (child == 0) {
        const int opened = commands().openFromCommandLine(file.string());
        _exit(opened == 1 ? 0 : 1);  // no destructors: as if killed
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(fs::exists(LearnerFileLock::lockFileFor(file)));

    EXPECT_EQ(commands().openFromCommandLine(file.string()), 1);
    EXPECT_TRUE(env.prompter.shown.empty()) << "a stale lock is not 'in use'";
    EXPECT_FALSE(commands().readOnly());
}

TEST_F(LearnerFileLockTest, SaveOverAFileChangedOnDiskAsksFirst)
{
    ASSERT_EQ(commands().openFromCommandLine(file.string()), 1);
    // Reopening the file this copy has open is not "in use".
    ASSERT_EQ(commands().openFromCommandLine(file.string()), 1);
    EXPECT_TRUE(env.prompter.shown.empty());

    // Something else writes the file (another program, or a copy that ignored the lock).
    SecondCopy other(course);
    other.state.tier = 1;
    ASSERT_TRUE(writeFileAtomically(file, writeLearnerFile(other.db->record(), other.state)));
    const std::string theirs = readFile(file);

    state().dataDirty = kTrue;
    env.prompter.queue(PromptAnswer::No);
    EXPECT_FALSE(commands().fileSave());
    EXPECT_EQ(env.prompter.shown, std::vector<std::string>{"T296 'Ann.QVM'"});
    EXPECT_EQ(readFile(file), theirs);
    EXPECT_EQ(state().lastSaveSucceeded, kFalse);
    EXPECT_EQ(state().dataDirty, kTrue);

    env.prompter.queue(PromptAnswer::Yes);
    EXPECT_TRUE(commands().fileSave());
    EXPECT_EQ(readFile(file), writeLearnerFile(db->record(), state()));
    // After its own save the copy knows the file again: the next save asks nothing.
    env.prompter.shown.clear();
    EXPECT_TRUE(commands().fileSave());
    EXPECT_TRUE(env.prompter.shown.empty());
}

TEST_F(LearnerFileLockTest, NewLearnerLetsGoOfThePreviousFile)
{
    ASSERT_EQ(commands().openFromCommandLine(file.string()), 1);
    db->newUserProfile();
    EXPECT_FALSE(fs::exists(LearnerFileLock::lockFileFor(file)));
    SecondCopy second(course);
    EXPECT_EQ(second.commands().openFromCommandLine(file.string()), 1);
    EXPECT_TRUE(second.env.prompter.shown.empty());
    // This copy's new learner cannot be saved over the file the other copy now has.
    dialogs.queue(file);
    EXPECT_FALSE(commands().fileSave());
    EXPECT_EQ(env.prompter.shown, std::vector<std::string>{"T297 'Ann.QVM'"});
    EXPECT_EQ(readFile(file), annBytes);
}

TEST_F(LearnerFileLockTest, SaveAsNeverTakesTheNameOfALockOrOfASaveUnderWay)
{
    ASSERT_EQ(commands().openFromCommandLine(file.string()), 1);
    const std::string lockBytes = readFile(LearnerFileLock::lockFileFor(file));
    for (const fs::path& reserved : {LearnerFileLock::lockFileFor(file), temporaryFileFor(file),
                                     env.root() / ".Bob.QVM.lock", env.root() / ".Bob.QVM.saving"}) {
        SCOPED_TRACE(reserved.filename().string());
        env.prompter.shown.clear();
        dialogs.queue(reserved);
        EXPECT_FALSE(commands().fileSaveAs());
        ASSERT_EQ(env.prompter.shown.size(), 1u);
        EXPECT_NE(env.prompter.shown[0].find("keeps that name for its own use"), std::string::npos)
            << env.prompter.shown[0];
        EXPECT_EQ(state().dataFileTitle, "Ann.QVM") << "the learner keeps the file it had";
    }
    EXPECT_EQ(readFile(LearnerFileLock::lockFileFor(file)), lockBytes);
    EXPECT_FALSE(fs::exists(env.root() / ".Bob.QVM.lock"));
    EXPECT_FALSE(fs::exists(temporaryFileFor(file)));
    // Once this copy lets go, the file is free again for the next.
    db.reset();
    SecondCopy second(course);
    EXPECT_EQ(second.commands().openFromCommandLine(file.string()), 1);
    EXPECT_TRUE(second.env.prompter.shown.empty());
}
