#include "CourseTestSupport.h"
#include "course/AtomicFile.h"
#include "course/LearnerFile.h"
#include "course/LearnerFileCommands.h"
#include "course/LearnerProfileStore.h"
#include <chrono>
#include <csignal>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// A learner's work must survive whatever happens while it is saved: the program killed at any
// moment, a folder it may not write, a write that fails half way, and a file damaged afterwards.
namespace {
namespace fs = std::filesystem;

// Runs `body` in a child process and returns its exit status (-1 when it did not exit normally).
template <typename Body>
int inChild(Body body)
{
    const pid_t child = fork();
    if (child == 0) {
        int code = 1;
        try {
            code = body();
        } catch (...) {
            code = 99;
        }
        _exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class LearnerFileSafetyTest : public CourseTest {
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        oldBytes = writeLearnerFile(db->record(), state());
        fillLearner(db->record(), state());
        newBytes = writeLearnerFile(db->record(), state());
        ASSERT_NE(oldBytes, newBytes);
        path = env.root() / "learners" / "Ann.QVM";
        fs::create_directories(path.parent_path());
        writeFile(path, oldBytes);
    }

    std::string oldBytes;   // the file on disk before each save
    std::string newBytes;   // what the save writes
    fs::path path;
};
} // namespace

TEST_F(LearnerFileSafetyTest, KilledSaveLeavesTheOldOrTheNewRecord)
{
    // The child saves the new record over and over; it is killed at a random moment of its work.
    // Whatever the moment, the learner file holds one whole record, and the next save works.
    // The kills are spread over twice the time a child takes to start and make one save here.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(inChild([&] { return db->putUserProfile(path.string()) ? 0 : 1; }), 0);
    const auto oneSave = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    std::mt19937 random(20261213);
    std::uniform_int_distribution<long> delayMicroseconds(0, 2 * oneSave.count() + 100);
    int sawOld = 0;
    int sawNew = 0;
    for (int round = 0; round < 300; ++round) {
        writeFile(path, oldBytes);
        const pid_t child = fork();
        if (child == 0) {
            for (;;)
                db->putUserProfile(path.string());
        }
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::string onDisk = readFile(path);
        ASSERT_TRUE(onDisk == oldBytes || onDisk == newBytes)
            << "round " << round << ": " << onDisk.size() << " bytes, neither record";
        (onDisk == oldBytes ? sawOld : sawNew)++;
    }
    // Both outcomes happened, so the kills really fell inside the saves.
    EXPECT_GT(sawOld, 0);
    EXPECT_GT(sawNew, 0);
    ASSERT_TRUE(db->putUserProfile(path.string()));
    EXPECT_EQ(readFile(path), newBytes);
}

TEST_F(LearnerFileSafetyTest, SaveIntoAFolderThatMayNotBeWrittenFailsAndKeepsTheOldFile)
{
    // Root may write anywhere, so the child drops to an ordinary user before it tries.
    fs::permissions(env.root(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(path.parent_path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                            fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    state().dataFilePath = path.string();
    state().dataFileTitle = "Ann.QVM";
    const int outcome = inChild([&] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            return 10;
        state().dataDirty = kTrue;
        env.prompter.shown.clear();
        const bool saved = db->fileCommands().fileSave();
        if (saved)
            return 11;
        if (state().dataDirty != kTrue || state().lastSaveSucceeded != kFalse)
            return 12;
        // The true reason, not the disk-space advice.
        if (env.prompter.shown !=
            std::vector<std::string>{"Failed to save your data in 'Ann.QVM' (Permission denied). Please try again."})
            return 13;
        return 0;
    });
    fs::permissions(path.parent_path(), fs::perms::owner_all);
    EXPECT_EQ(outcome, 0) << "10 no ordinary user, 11 saved, 12 marks wrong, 13 message wrong";
    EXPECT_EQ(readFile(path), oldBytes);
}

TEST_F(LearnerFileSafetyTest, WriteErrorPartWayFailsTheSaveAndKeepsTheOldFile)
{
    // The child may write files of at most 4096 bytes: the record's write fails part way, as on a
    // full disk.
    state().dataFilePath = path.string();
    state().dataFileTitle = "Ann.QVM";
    const int outcome = inChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 10;
        state().dataDirty = kTrue;
        env.prompter.shown.clear();
        if (db->fileCommands().fileSave())
            return 11;
        if (state().dataDirty != kTrue || state().lastSaveSucceeded != kFalse)
            return 12;
        if (env.prompter.shown !=
            std::vector<std::string>{"Failed to save your data in 'Ann.QVM' (File too large). Please try again."})
            return 13;
        if (db->fileCommands().askToSaveDataFirst() || state().dataDirty != kTrue)
            return 14;   // the scripted pupil says Yes: the save fails again, so the caller must stop
        return 0;
    });
    EXPECT_EQ(outcome, 0) << "10 no limit, 11 saved, 12 marks wrong, 13 message wrong, 14 went on unsaved";
    EXPECT_EQ(readFile(path), oldBytes);
    for (const auto& entry : fs::directory_iterator(path.parent_path()))
        EXPECT_EQ(entry.path(), path) << "a temporary file was left behind";
}

TEST_F(LearnerFileSafetyTest, EveryTruncationIsRefusedAndChangesNothing)
{
    const std::string before = writeLearnerFile(db->record(), state());
    auto record = std::make_unique<LearnerRecord>(db->record());
    for (std::size_t length = 0; length < newBytes.size(); ++length) {
        const LearnerFileStatus status = readLearnerFile(std::string_view(newBytes).substr(0, length), *record, state());
        ASSERT_NE(status, LearnerFileStatus::Loaded) << length << " bytes";
        ASSERT_TRUE(*record == db->record()) << length << " bytes";
    }
    EXPECT_EQ(writeLearnerFile(db->record(), state()), before);

    // Through the File menu's reader a sample of them gives the pupil the damaged-file message.
    // An empty file shows nothing of this program's; any other cut is its learner file damaged.
    for (std::size_t length = 0; length < newBytes.size(); length += 4999) {
        writeFile(path, newBytes.substr(0, length));
        env.prompter.shown.clear();
        EXPECT_EQ(db->getUserProfile(path.string()), 2) << length << " bytes";
        EXPECT_EQ(env.prompter.shown, std::vector<std::string>{length == 0 ? "T190 'Ann.QVM'" : "T300 'Ann.QVM'"})
            << length << " bytes";
    }
}

TEST_F(LearnerFileSafetyTest, ChangedBytesAreRefusedOrLoadAsAValidRecord)
{
    // Every byte of the header and a random sample of the rest, each changed on its own. A file
    // that loads must be a record the program can save and load again unchanged.
    std::mt19937 random(4242);
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < 64; ++i)
        positions.push_back(i);
    std::uniform_int_distribution<std::size_t> anywhere(0, newBytes.size() - 1);
    for (int i = 0; i < 3000; ++i)
        positions.push_back(anywhere(random));
    std::uniform_int_distribution<int> flip(1, 255);
    int loaded = 0;
    int refused = 0;
    for (const std::size_t position : positions) {
        std::string damaged = newBytes;
        damaged[position] = static_cast<char>(damaged[position] ^ flip(random));
        auto record = std::make_unique<LearnerRecord>(db->record());
        SessionState loadedState = state();
        if (readLearnerFile(damaged, *record, loadedState) != LearnerFileStatus::Loaded) {
            ASSERT_TRUE(*record == db->record()) << "byte " << position;
            ++refused;
            continue;
        }
        ++loaded;
        const std::string saved = writeLearnerFile(*record, loadedState);
        auto again = std::make_unique<LearnerRecord>();
        SessionState againState;
        ASSERT_EQ(readLearnerFile(saved, *again, againState), LearnerFileStatus::Loaded) << "byte " << position;
        ASSERT_EQ(writeLearnerFile(*again, againState), saved) << "byte " << position;
    }
    EXPECT_GT(loaded, 0);
    EXPECT_GT(refused, 0);
}

TEST_F(LearnerFileSafetyTest, SaveBeyondTheFileSizeLimitIsReportedNotFatal)
{
    // The limit as a shell's ulimit -f sets it, with the signal's default action: the save must
    // fail like any other, and the program carry on.
    state().dataFilePath = path.string();
    state().dataFileTitle = "Ann.QVM";
    const int outcome = inChild([&] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{8192, 8192};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 10;
        state().dataDirty = kTrue;
        env.prompter.shown.clear();
        if (db->fileCommands().fileSave())
            return 11;
        if (state().dataDirty != kTrue || state().lastSaveSucceeded != kFalse)
            return 12;
        if (env.prompter.shown.size() != 1 || env.prompter.shown[0].find("'Ann.QVM' (") == std::string::npos)
            return 13;
        return 0;
    });
    EXPECT_EQ(outcome, 0) << "-1 killed by the signal, 10 no limit, 11 saved, 12 marks wrong, 13 message wrong";
    EXPECT_EQ(readFile(path), oldBytes);
    for (const auto& entry : fs::directory_iterator(path.parent_path()))
        EXPECT_EQ(entry.path(), path) << "a temporary file was left behind";
}

TEST_F(LearnerFileSafetyTest, WhatAKilledSaveLeftIsClearedByTheNextSave)
{
    // Saves killed at random moments; then one save that completes. Nothing but the learner file
    // is left in the folder.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(inChild([&] { return db->putUserProfile(path.string()) ? 0 : 1; }), 0);
    const auto oneSave = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    std::mt19937 random(7);
    std::uniform_int_distribution<long> delayMicroseconds(0, 2 * oneSave.count() + 100);
    for (int round = 0; round < 100; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            for (;;)
                db->putUserProfile(path.string());
        }
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
    }
    // And a save killed just before it took the file's place, its temporary file half written.
    writeFile(temporaryFileFor(path), newBytes.substr(0, 1000));

    ASSERT_TRUE(db->putUserProfile(path.string()));
    EXPECT_EQ(readFile(path), newBytes);
    for (const auto& entry : fs::directory_iterator(path.parent_path()))
        EXPECT_EQ(entry.path(), path) << "left behind";
}

TEST_F(LearnerFileSafetyTest, OnlyAnOrdinaryFileIsReplaced)
{
    // A save (or a report) named after a named pipe or a folder, directly or through a link, fails
    // with the reason and leaves the thing of that name as it was.
    const fs::path pipe = path.parent_path() / "pipe.QVM";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path folder = path.parent_path() / "folder.QVM";
    fs::create_directories(folder / "inside");
    const fs::path link = path.parent_path() / "link to pipe.QVM";
    fs::create_symlink(pipe, link);
    struct Case {
        fs::path named;
        fs::path stays;
        bool (*isStill)(const fs::path&);
    };
    const Case cases[] = {
        {pipe, pipe, [](const fs::path& p) { return fs::is_fifo(p); }},
        {link, pipe, [](const fs::path& p) { return fs::is_fifo(p); }},
        {folder, folder / "inside", [](const fs::path& p) { return fs::is_directory(p); }},
    };
    for (const Case& c : cases) {
        WriteFailure failure;
        EXPECT_FALSE(writeFileAtomically(c.named, newBytes, &failure)) << c.named;
        EXPECT_NE(failure.reason.find("not an ordinary file"), std::string::npos) << c.named << ": " << failure.reason;
        EXPECT_TRUE(c.isStill(c.stays)) << c.named;
        EXPECT_FALSE(fs::exists(temporaryFileFor(c.named))) << c.named;
    }
    EXPECT_TRUE(fs::is_symlink(link));
    ASSERT_TRUE(writeFileAtomically(path, newBytes)) << "an ordinary file is still saved over";
    EXPECT_EQ(readFile(path), newBytes);
}
