#include "CourseTestSupport.h"
#include "course/LearnerFile.h"
#include "course/LearnerFileCommands.h"
#include "support/HostileFiles.h"

// A learner file that is no ordinary file, or far larger than any record, is refused with its
// name before anything is read: a named pipe must not hang the program, /dev/zero or a file of
// gigabytes must not exhaust it. The learner in memory stays as it was.
class LearnerFileHostileTest : public CourseTest {
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        commands().setHooks({[](int) {}, [this] { ++resumed; }});
        state().tier = 2;
        state().dataFilePath = "/somewhere/Cat.QVM";
        state().dataFileTitle = "Cat.QVM";
    }
    LearnerFileCommands& commands() { return db->fileCommands(); }
    void expectUnchanged(const char* what)
    {
        EXPECT_EQ(state().tier, 2) << what;
        EXPECT_EQ(state().dataFilePath, "/somewhere/Cat.QVM") << what;
        EXPECT_EQ(state().fastForward, kFalse) << what;
        EXPECT_EQ(resumed, 0) << what;
    }
    std::string namedRefusal(const std::filesystem::path& file, const std::string& reason)
    {
        return "The file \"" + file.string() + "\" cannot be read: " + reason + ".";
    }
    static std::string reasonFor(HostileFiles::Kind kind)
    {
        const bool huge = kind == HostileFiles::Kind::HugeFile || kind == HostileFiles::Kind::LinkToHugeFile;
        return huge ? "it is larger than " + std::to_string(kLargestLearnerFile) + " bytes" : "it is not an ordinary file";
    }

    int resumed = 0;
};

TEST_F(LearnerFileHostileTest, FileOpenRefusesWhatIsNoLearnerFileByName)
{
    const auto file = env.root() / "Ann.QVM";
    for (const auto& c : HostileFiles::everyKind()) {
        HostileFiles::make(c.kind, file);
        dialogs.queue(file);
        EXPECT_FALSE(commands().fileOpen()) << c.what;
        ASSERT_FALSE(env.prompter.shown.empty()) << c.what;
        EXPECT_EQ(env.prompter.shown.back(), namedRefusal(file, reasonFor(c.kind))) << c.what;
        expectUnchanged(c.what);
    }
}

TEST_F(LearnerFileHostileTest, TheCommandLineRefusesWhatIsNoLearnerFileByName)
{
    const auto file = env.root() / "Ann.QVM";
    for (const auto& c : HostileFiles::everyKind()) {
        HostileFiles::make(c.kind, file);
        EXPECT_EQ(commands().openFromCommandLine(file.string()), 0) << c.what;
        ASSERT_FALSE(env.prompter.shown.empty()) << c.what;
        EXPECT_EQ(env.prompter.shown.back(), namedRefusal(file, reasonFor(c.kind))) << c.what;
        expectUnchanged(c.what);
    }
    EXPECT_EQ(commands().openFromCommandLine("/dev/zero"), 0);
    EXPECT_EQ(env.prompter.shown.back(), namedRefusal("/dev/zero", "it is not an ordinary file"));
}

TEST_F(LearnerFileHostileTest, BytesAfterTheRecordAreReadUpToTheLimit)
{
    const auto file = env.root() / "Dee.QVM";
    state().tier = 1;
    const std::string record = writeLearnerFile(db->record(), state());
    state().tier = 2;
    // An older writer left bytes after the record: still a learner file.
    writeFile(file, record + std::string(kLargestLearnerFile - record.size(), 'x'));
    EXPECT_EQ(commands().openFromCommandLine(file.string()), 1);
    EXPECT_EQ(state().tier, 1);
    state().tier = 2;
    // One byte more than any learner file can need: refused, not read.
    writeFile(file, record + std::string(kLargestLearnerFile - record.size() + 1, 'x'));
    EXPECT_EQ(commands().openFromCommandLine(file.string()), 0);
    EXPECT_EQ(env.prompter.shown.back(), namedRefusal(file, reasonFor(HostileFiles::Kind::HugeFile)));
    EXPECT_EQ(state().tier, 2);
}
