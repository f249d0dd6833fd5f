/*
 * Checks the learner file format from both sides. writeLearnerFile turns a LearnerRecord and a
 * SessionState into bytes; readLearnerFile turns bytes back into them and returns a
 * LearnerFileStatus; the profile store's getUserProfile and putUserProfile wrap these with file
 * access and messages to the pupil. The layout tests pin the byte offsets of a new record. The
 * round-trip tests compare a reload's rewrite with the original bytes. The damage tests require
 * that a refused file leaves the record and session in memory exactly as they were.
 */
#include "CourseTestSupport.h"
#include "course/AtomicFile.h"
#include "course/ByteReader.h"
#include "course/LearnerFile.h"
#include "course/LearnerProfileStore.h"
#include "course/LearnerRecord.h"
#include <fstream>

namespace {
// Reads the two-byte value at offset through the same ByteReader the format uses, so a field can
// be checked by its offset alone.
std::int16_t i16At(const std::string& bytes, std::size_t offset)
{
    ByteReader in(std::string_view(bytes).substr(offset));
    std::int16_t v = 0;
    in.i16(v);
    return v;
}

} // namespace

TEST(LearnerFileLayout, NewRecordIs54065BytesWithTheFieldsInPlace)
{
    auto record = std::make_unique<LearnerRecord>();
    SessionState state;
    record->newUserProfile(state);
    const std::string bytes = writeLearnerFile(*record, state);
    // 54065 bytes holds only for this new learner's state. The run state is stored with its
    // length, so the size moves with it, as the end of this test shows.
    ASSERT_EQ(bytes.size(), 54065u);
    // The file opens with two length-prefixed strings, each a two-byte length and then its
    // characters. 2 + 6 bytes for the version and 2 + 9 for the signature make the 19 bytes
    // compared here.
    EXPECT_EQ(bytes.substr(0, 19), std::string("\x06\x00V.1.02\x09\x00Quorvanta", 19));
    EXPECT_EQ(i16At(bytes, 29), 1) << "menuLevel";
    EXPECT_EQ(bytes[31], 3) << "selection of the whole course";
    // A new learner's run state "options" sits at 3671 as length 7 and then its text, so the
    // options block starts at 3671 + 2 + 7 = 3680. The values below are two-byte fields counted
    // from there.
    EXPECT_EQ(bytes.substr(3671, 9), std::string("\x07\x00options", 9));
    EXPECT_EQ(i16At(bytes, 3680), -1) << "useTutor";
    EXPECT_EQ(i16At(bytes, 3680 + 2 * 4), 1) << "runMode";
    EXPECT_EQ(i16At(bytes, 3680 + 2 * 6), 4) << "tier";
    EXPECT_EQ(i16At(bytes, 3680 + 2 * 10), 1) << "scoreView";
    // The notepad is a fixed block of 8000 bytes at the end, filled with spaces when it is empty.
    EXPECT_EQ(bytes.substr(bytes.size() - 8000), std::string(8000, ' ')) << "empty notepad";
    // A shorter run state shortens the file by the same number of bytes.
    state.runState = "LP";
    // "LP" is 5 characters shorter than "options", so the size is 54065 − 5 = 54060.
    EXPECT_EQ(writeLearnerFile(*record, state).size(), 54060u);
}

TEST(LearnerFileLayout, EveryFieldRoundTripsByteForByte)
{
    auto record = std::make_unique<LearnerRecord>();
    SessionState state;
    record->newUserProfile(state);
    fillLearner(*record, state);
    const std::string bytes = writeLearnerFile(*record, state);

    auto loaded = std::make_unique<LearnerRecord>();
    SessionState loadedState;
    ASSERT_EQ(readLearnerFile(bytes, *loaded, loadedState), LearnerFileStatus::Loaded);
    // Writing the loaded record again must give the very same bytes. This covers every field, not
    // only those checked by name below.
    EXPECT_EQ(writeLearnerFile(*loaded, loadedState), bytes);
    EXPECT_EQ(loadedState.runState, "Q");
    EXPECT_EQ(loadedState.walkCursor, state.walkCursor);
    EXPECT_EQ(loadedState.examSecondsLeft, 1234);
    EXPECT_EQ(loaded->examResults[0], 62.5f);
    EXPECT_EQ(loaded->scores.markEntry(2, {2, 3, 1, 2}), 3.5f);
    // The notepad comes back padded to its fixed 8000 bytes, so only its start is compared with
    // what was written.
    EXPECT_EQ(loaded->notepadText.substr(0, record->notepadText.size()), record->notepadText);
    EXPECT_EQ(loaded->notepadText.size(), 8000u);
}

TEST(LearnerFileLayout, DamagedOrForeignFilesChangeNothing)
{
    auto record = std::make_unique<LearnerRecord>();
    SessionState state;
    record->newUserProfile(state);
    fillLearner(*record, state);
    const std::string good = writeLearnerFile(*record, state);

    std::string wrongSignature = good;
    // Index 18 is the last character of the signature, which spans bytes 10 to 18.
    wrongSignature[18] = 'b';
    std::string wrongVersion = good;
    // Index 7 is the last character of the version text, which spans bytes 2 to 7.
    wrongVersion[7] = '3';
    std::string runStatePastEnd = good;
    // Low byte first, this writes a length of 0x7FFF for the run state at 3671, which points far
    // beyond the end of the file.
    runStatePastEnd[3671] = '\xFF';
    runStatePastEnd[3672] = '\x7F';
    std::string negativeVersionLength = good;
    // A high byte of 0x80 makes the version's length negative as a signed two-byte value. The
    // reader reports that as a foreign file, not a damaged one.
    negativeVersionLength[1] = '\x80';
    // A five-character version followed by a well-formed signature counts as another version of
    // this program's file, not as a foreign file.
    std::string shortVersion = std::string("\x05\x00V.1.0\x09\x00Quorvanta", 18) + good.substr(19);

    struct Case {
        const char* what;
        std::string bytes;
        LearnerFileStatus status;
    };
    const Case cases[] = {
        {"empty", "", LearnerFileStatus::WrongSignature},
        // Cut inside this program's own header: a damaged learner file, not a foreign one.
        {"version only", good.substr(0, 8), LearnerFileStatus::Damaged},
        {"signature cut", good.substr(0, 18), LearnerFileStatus::Damaged},
        {"one byte", good.substr(0, 1), LearnerFileStatus::Damaged},
        {"header only", good.substr(0, 19), LearnerFileStatus::Damaged},
        {"cut in the selections", good.substr(0, 1000), LearnerFileStatus::Damaged},
        {"one byte short", good.substr(0, good.size() - 1), LearnerFileStatus::Damaged},
        {"wrong signature", wrongSignature, LearnerFileStatus::WrongSignature},
        {"wrong version", wrongVersion, LearnerFileStatus::WrongVersion},
        {"version of another length", shortVersion, LearnerFileStatus::WrongVersion},
        {"run state length past the end", runStatePastEnd, LearnerFileStatus::Damaged},
        {"negative length", negativeVersionLength, LearnerFileStatus::WrongSignature},
    };
    for (const auto& c : cases) {
        auto current = std::make_unique<LearnerRecord>();
        SessionState currentState;
        current->newUserProfile(currentState);
        // A path the reader must leave alone, so the loop can see whether a refused file touched
        // the session.
        currentState.dataFilePath = "/kept.QVM";
        const auto before = std::make_unique<LearnerRecord>(*current);
        // The session's written bytes stand in for its whole state when it is compared after the
        // read.
        const std::string stateBefore = writeLearnerFile(*current, currentState);
        EXPECT_EQ(readLearnerFile(c.bytes, *current, currentState), c.status) << c.what;
        EXPECT_TRUE(*current == *before) << c.what;
        EXPECT_EQ(writeLearnerFile(*current, currentState), stateBefore) << c.what;
        EXPECT_EQ(currentState.dataFilePath, "/kept.QVM") << c.what;
    }
    // Bytes after a complete record are ignored, as older files may carry them.
    auto extra = std::make_unique<LearnerRecord>();
    SessionState extraState;
    // The record ends before "trailing", so those extra bytes are never read.
    EXPECT_EQ(readLearnerFile(good + "trailing", *extra, extraState), LearnerFileStatus::Loaded);
}

using LearnerProfileTest = CourseTest;

TEST_F(LearnerProfileTest, ReaderMessagesAndResults)
{
    const auto folder = env.root();
    const std::string good = writeLearnerFile(db->record(), state());
    std::string wrongVersion = good;
    wrongVersion[7] = '9';
    writeFile(folder / "version.QVM", wrongVersion);
    writeFile(folder / "foreign.QVM", "MZ not a learner file at all");
    writeFile(folder / "short.QVM", good.substr(0, 54064));
    // 12 bytes end two characters into the signature, just after the whole version string.
    writeFile(folder / "header.QVM", good.substr(0, 12));

    struct Case {
        std::string file;
        int result;
        std::string message;
    };
    const Case cases[] = {
        {"version.QVM", 2, LearnerProfileStore::kForeignVersion},
        {"foreign.QVM", 2, "T190 'foreign.QVM'"},
        // A learner file cut short is this program's file, damaged.
        {"short.QVM", 2, "T300 'short.QVM'"},
        {"header.QVM", 2, "T300 'header.QVM'"},
    };
    // Tier 1 differs from the tier saved in good, so an unchanged tier after each case shows that
    // the refused file was not loaded.
    state().tier = 1;
    for (const auto& c : cases) {
        env.prompter.shown.clear();
        EXPECT_EQ(db->getUserProfile((folder / c.file).string()), c.result) << c.file;
        ASSERT_EQ(env.prompter.shown.size(), 1u) << c.file;
        EXPECT_EQ(env.prompter.shown[0], c.message) << c.file;
        EXPECT_EQ(env.prompter.iconsShown[0], PromptIcon::Error);
        EXPECT_EQ(state().tier, 1) << "the learner in memory is kept";
    }
    // A file that cannot be read at all: its name and the system's reason.
    std::filesystem::create_directories(folder / "folder.QVM");
    const std::pair<std::string, std::string> unreadable[] = {
        {"missing.QVM", "T295 'missing.QVM' (No such file or directory)"},
        {"folder.QVM", "The file \"" + (folder / "folder.QVM").string() + "\" cannot be read: it is not an ordinary file."},
    };
    for (const auto& [file, message] : unreadable) {
        env.prompter.shown.clear();
        // A file that cannot be opened gives 0, while a file that is read and then refused gives
        // 2.
        EXPECT_EQ(db->getUserProfile((folder / file).string()), 0) << file;
        ASSERT_EQ(env.prompter.shown.size(), 1u) << file;
        EXPECT_EQ(env.prompter.shown[0], message);
        EXPECT_EQ(state().tier, 1) << "the learner in memory is kept";
    }

    writeFile(folder / "good.QVM", good);
    // Only a good file gives 1. It replaces the learner in memory and brings back the tier saved
    // with it.
    EXPECT_EQ(db->getUserProfile((folder / "good.QVM").string()), 1);
    EXPECT_EQ(state().tier, 4);
}

TEST_F(LearnerProfileTest, SavedFileOpensAgainWithEveryMark)
{
    fillLearner(db->record(), state());
    const auto path = (env.root() / "pupil.QVM").string();
    ASSERT_TRUE(db->putUserProfile(path));
    // A save that succeeds clears the unsaved-changes mark.
    EXPECT_EQ(state().dataDirty, kFalse);
    const std::string saved = readFile(path);

    TestEnvironment other;
    other.useProgramTexts(numberedTexts());
    course.install(other);
    ScriptedFileDialogs otherDialogs;
    // A second database over a fresh environment and fresh dialogs, sharing only the session,
    // shows that the file alone carries the learner's marks and results.
    CourseDataBase restarted(other.services, otherDialogs, session());
    restarted.newUserProfile();
    ASSERT_EQ(restarted.getUserProfile(path), 1);
    EXPECT_TRUE(restarted.scores() == db->scores());
    EXPECT_EQ(restarted.record().examResults, db->record().examResults);
    EXPECT_EQ(writeLearnerFile(restarted.record(), session()), saved);
}

TEST_F(LearnerProfileTest, FailedSaveLeavesTheOldFileAndSaysSo)
{
    // The temporary file beside a 250-character name cannot be created, whoever runs the test.
    const auto path = env.root() / (std::string(246, 'p') + ".QVM");
    writeFile(path, "old contents");
    state().dataDirty = kFalse;
    EXPECT_FALSE(db->putUserProfile(path.string()));
    EXPECT_EQ(readFile(path), "old contents");
    // A failed save marks the data unsaved even when it was marked saved before.
    EXPECT_EQ(state().dataDirty, kTrue);

    const auto underAFile = env.root() / "plain" / "pupil.QVM";
    writeFile(env.root() / "plain", "a file, not a folder");
    // A parent path that is a plain file cannot hold the temporary file, so the atomic write
    // fails.
    EXPECT_FALSE(writeFileAtomically(underAFile, "x"));
}

TEST(LearnerFileLayout, NewLearnerKeepsNothingOfThePreviousOne)
{
    // What the course tool writes for a new learner: a record and session made from nothing.
    const auto blank = std::make_unique<LearnerRecord>();
    SessionState blankState;
    blank->newUserProfile(blankState);
    const std::string newLearnerFile = writeLearnerFile(*blank, blankState);

    // A learner with notes, an exam half done, toggles, a place in the course and settings.
    auto record = std::make_unique<LearnerRecord>();
    SessionState state;
    record->newUserProfile(state);
    fillLearner(*record, state);
    // Slot 7 lies outside the new learner's pattern, so a reset that cleared only that pattern
    // would leave this selection behind and change the bytes.
    record->setSelection({1, 1, 7, 1}, 3);  // topic slot 7, outside the new learner's pattern
    state.indexSubject = 3;
    state.useTutor = kFalse;
    state.playSound = kFalse;
    state.changeTierMode = -1;
    state.dataFilePath = "/pupils/Ann.QVM";
    state.dataFileTitle = "Ann.QVM";
    // The session's own fields are not the learner's: they stay.
    state.decimalSeparator = ',';
    state.breakDueAt = 12345;
    state.fastForward = kTrue;

    // The same newUserProfile call on a filled learner must give the blank learner's file byte for
    // byte, while the session-only fields set above survive it.
    record->newUserProfile(state);
    EXPECT_EQ(writeLearnerFile(*record, state), newLearnerFile);
    EXPECT_TRUE(record->notepadText.empty());
    EXPECT_EQ(record->examBuilt, kFalse);
    EXPECT_EQ(state.examSecondsLeft, -1);
    EXPECT_TRUE(state.dataFilePath.empty());
    EXPECT_TRUE(state.dataFileTitle.empty());
    EXPECT_EQ(state.decimalSeparator, ',');
    EXPECT_EQ(state.breakDueAt, 12345u);
    EXPECT_EQ(state.fastForward, kTrue);
}
