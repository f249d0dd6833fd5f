/*
 * Drives the learner-file commands of a course database (the save question, Save, Save As, Open,
 * New and a file named on the command line) through a scripted prompter and scripted file dialogs.
 * Each test then checks what was shown, what the dialogs were asked, the session fields and the
 * bytes on disk. Answers and chosen paths are queued before each command, and a dialog with
 * nothing queued acts as cancelled. The fixture's hooks record New calls and count resumes, so
 * tests can tell which commands reach the main window.
 */
#include "CourseTestSupport.h"
#include "course/LearnerFile.h"
#include "course/LearnerFileCommands.h"
#include <fstream>

class LearnerFileCommandsTest : public CourseTest {
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        // The first hook receives the mode fileNew passes and the second runs when a loaded
        // learner is resumed; both only record, so no window is needed.
        commands().setHooks({[this](int mode) { newLearnerCalls.push_back(mode); }, [this] { ++resumed; }});
    }
    LearnerFileCommands& commands() { return db->fileCommands(); }
    std::filesystem::path dataFolder() { return env.folders->learnerDataFolder(); }
    // An existing learner file with a 250-character name: the temporary name beside it is too long,
    // so replacing it fails whoever runs the test (root ignores folder permissions).
    std::filesystem::path unsavable()
    {
        // Made once and reused: later calls find it and leave its bytes alone, which the tests
        // check after each failed save.
        const auto path = env.root() / (std::string(246, 'u') + ".QVM");
        if (!std::filesystem::exists(path))
            std::ofstream(path, std::ios::binary) << "previous learner";
        return path;
    }

    std::vector<int> newLearnerCalls;
    int resumed = 0;
};

TEST_F(LearnerFileCommandsTest, SaveQuestionAnswers)
{
    struct Case {
        const char* what;
        PromptAnswer answer;
        std::string path;         // the learner's file; empty for a new learner
        bool saveAsChosen;        // the Save As dialog is answered (else cancelled)
        bool mayGoOn;
        VBool dirtyAfter;
    };
    const std::string good = (env.root() / "pupil.QVM").string();
    // The No case clears the unsaved mark without writing anything; only the new-learner Yes cases
    // reach Save As.
    const Case cases[] = {
        {"yes, saved", PromptAnswer::Yes, good, false, true, kFalse},
        {"yes, save fails", PromptAnswer::Yes, unsavable().string(), false, false, kTrue},
        {"yes, new learner, Save As cancelled", PromptAnswer::Yes, "", false, false, kTrue},
        {"yes, new learner, Save As chosen", PromptAnswer::Yes, "", true, true, kFalse},
        {"no", PromptAnswer::No, good, false, true, kFalse},
        {"cancel", PromptAnswer::Cancel, good, false, false, kTrue},
    };
    for (const auto& c : cases) {
        state().dataFilePath = c.path;
        state().dataFileTitle = c.path.empty() ? "" : "pupil.QVM";
        state().dataDirty = kTrue;
        // Only the case that answers Save As queues a path; with none queued the dialog is
        // cancelled.
        if (c.saveAsChosen)
            dialogs.queue(env.root() / "chosen.QVM");
        // Cleared for each case so that index 0 is the save question this case asked.
        env.prompter.shown.clear();
        env.prompter.queue(c.answer);
        EXPECT_EQ(commands().askToSaveDataFirst(), c.mayGoOn) << c.what;
        ASSERT_FALSE(env.prompter.shown.empty()) << c.what;
        // A file's title is quoted; with no file the question quotes T61 instead.
        EXPECT_EQ(env.prompter.shown[0], c.path.empty() ? "T191 'T61'" : "T191 'pupil.QVM'") << c.what;
        EXPECT_EQ(env.prompter.buttonsShown[0], PromptButtons::YesNoCancel);
        EXPECT_EQ(env.prompter.iconsShown[0], PromptIcon::Warning);
        EXPECT_EQ(state().dataDirty, c.dirtyAfter) << c.what;
    }
    // Only the case that chose Save As writes chosen.QVM, so it is checked once after the loop.
    EXPECT_EQ(readFile(env.root() / "chosen.QVM").size(), 54065u);
}

TEST_F(LearnerFileCommandsTest, FailedSaveKeepsTheOldFileAndTheUnsavedMark)
{
    // Replacing this file needs a temporary name beside it that is too long, so the save fails and
    // the system's reason appears in the message.
    state().dataFilePath = unsavable().string();
    state().dataFileTitle = "x.QVM";
    state().dataDirty = kTrue;
    EXPECT_FALSE(commands().fileSave());
    ASSERT_EQ(env.prompter.shown.size(), 1u);
    EXPECT_EQ(env.prompter.shown[0], "Failed to save your data in '" + unsavable().filename().string() +
                                         "' (File name too long). Please try again.");
    EXPECT_EQ(env.prompter.iconsShown[0], PromptIcon::Error);
    EXPECT_EQ(state().lastSaveSucceeded, kFalse);
    EXPECT_EQ(state().dataDirty, kTrue);
    EXPECT_EQ(readFile(unsavable()), "previous learner");

    // A Save As that fails leaves the learner's file as it was.
    const auto own = dataFolder() / "Ann.QVM";
    state().dataFilePath = own.string();
    state().dataFileTitle = "Ann.QVM";
    // Only the chosen name is tried; Ann.QVM itself is never written.
    dialogs.queue(unsavable());
    EXPECT_FALSE(commands().fileSaveAs());
    EXPECT_EQ(state().dataFilePath, own.string());
    EXPECT_EQ(state().dataFileTitle, "Ann.QVM");
    EXPECT_EQ(state().dataDirty, kTrue);
    EXPECT_EQ(readFile(unsavable()), "previous learner");
}

TEST_F(LearnerFileCommandsTest, SaveWithoutAFileAsksWhereAndRemembersIt)
{
    const auto chosen = dataFolder() / "Ann.QVM";
    // There is no file yet, so fileSave must ask where; the queued path answers it.
    dialogs.queue(chosen);
    EXPECT_TRUE(commands().fileSave());
    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    const FileDialogRequest& r = dialogs.saveRequests[0];
    EXPECT_EQ(r.title, "Save as ...");
    EXPECT_EQ(r.defaultExtension, "QVM");
    EXPECT_EQ(r.initialPath, dataFolder() / "*.QVM");
    EXPECT_EQ(r.filterName, "Quorvanta data files");
    EXPECT_EQ(r.filterPattern, "*.QVM");
    EXPECT_TRUE(r.overwritePrompt);
    EXPECT_EQ(state().dataFilePath, chosen.string());
    EXPECT_EQ(state().dataFileTitle, "Ann.QVM");
    EXPECT_EQ(state().lastSaveSucceeded, kTrue);
    // The saved bytes match what writeLearnerFile produces from the same record and state.
    EXPECT_EQ(readFile(chosen), writeLearnerFile(db->record(), state()));

    // The next Save writes the same file without asking; Save As offers it.
    EXPECT_TRUE(commands().fileSave());
    EXPECT_EQ(dialogs.saveRequests.size(), 1u);
    // Nothing is queued this time, so the dialog is cancelled, yet it still starts at the
    // remembered file.
    EXPECT_FALSE(commands().fileSaveAs());
    EXPECT_EQ(dialogs.saveRequests.back().initialPath, chosen);
    EXPECT_EQ(state().lastSaveSucceeded, kFalse) << "Save As cancelled";
    EXPECT_EQ(state().dataFilePath, chosen.string());
}

TEST_F(LearnerFileCommandsTest, OpenLoadsTheLearnerAndResumesTheRun)
{
    const auto file = dataFolder() / "Ben.QVM";
    {
        // The file is written by another environment and database, so this copy's own state plays
        // no part; both end with the block before the file is opened here.
        TestEnvironment other;
        other.useProgramTexts(numberedTexts());
        course.install(other);
        ScriptedFileDialogs otherDialogs;
        CourseDataBase elsewhere(other.services, otherDialogs, session());
        elsewhere.newUserProfile();
        // Set after newUserProfile, so the file written next holds tier 1, a ready learner and run
        // state LP.
        session().tier = 1;
        session().learnerReady = kTrue;
        session().runState = "LP";
        ASSERT_TRUE(elsewhere.putUserProfile(file.string()));
    }
    // A fresh learner at tier 4, whose menus do not offer (1, 1, 2), shows that opening rebuilds
    // menus and maxima for the loaded tier.
    db->newUserProfile();
    db->createCStructure();
    EXPECT_FALSE(catalogue().menuTables().isAvailable(1, 1, 2));
    ASSERT_EQ(state().tier, 4);

    dialogs.queue(file);
    EXPECT_TRUE(commands().fileOpen());
    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    const FileDialogRequest& r = dialogs.openRequests[0];
    EXPECT_EQ(r.title, "Open ...");
    EXPECT_EQ(r.defaultExtension, "qvm");
    EXPECT_EQ(r.initialPath, dataFolder() / "*.QVM");
    EXPECT_TRUE(r.mustExist);
    EXPECT_EQ(state().tier, 1);
    EXPECT_EQ(state().runState, "LP");
    EXPECT_EQ(state().dataFilePath, file.string());
    EXPECT_EQ(state().dataFileTitle, "Ben.QVM");
    // An opened file sets fastForward, and the resume hook runs once.
    EXPECT_EQ(state().fastForward, kTrue);
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(catalogue().menuTables().isAvailable(1, 1, 2)) << "menus rebuilt for the loaded tier";
    EXPECT_EQ(db->progress().getTrueMax(1, 1, 2), 1) << "maxima rebuilt for the loaded tier";
}

TEST_F(LearnerFileCommandsTest, OpenThatDoesNotHappenChangesNothing)
{
    // A QVM name whose bytes are no learner record.
    std::ofstream(env.root() / "foreign.QVM", std::ios::binary) << "not ours";
    state().dataFilePath = "/somewhere/Cat.QVM";

    // Cancel to the save question: no dialog at all.
    state().dataDirty = kTrue;
    // With unsaved data Open asks first; Cancel stops before any dialog and keeps the mark.
    env.prompter.queue(PromptAnswer::Cancel);
    EXPECT_FALSE(commands().fileOpen());
    EXPECT_TRUE(dialogs.openRequests.empty());
    EXPECT_EQ(state().dataDirty, kTrue);

    // No to the save question, then the dialog is cancelled.
    state().dataDirty = kFalse;
    // Nothing is queued, so the open dialog is shown and then cancelled.
    EXPECT_FALSE(commands().fileOpen());
    EXPECT_EQ(dialogs.openRequests.size(), 1u);

    // A file of another program is refused and the learner stays.
    state().tier = 2;
    // The file is refused with T190 naming it; tier, path, fastForward and the resume count stay
    // as they were.
    dialogs.queue(env.root() / "foreign.QVM");
    EXPECT_FALSE(commands().fileOpen());
    EXPECT_EQ(env.prompter.shown.back(), "T190 'foreign.QVM'");
    EXPECT_EQ(state().tier, 2);
    EXPECT_EQ(state().dataFilePath, "/somewhere/Cat.QVM");
    EXPECT_EQ(state().fastForward, kFalse);
    EXPECT_EQ(resumed, 0);
}

TEST_F(LearnerFileCommandsTest, NewOpensTheNewLearnerDialog)
{
    // fileNew only calls the first hook, with mode 0.
    commands().fileNew();
    EXPECT_EQ(newLearnerCalls, (std::vector<int>{0}));
}

TEST_F(LearnerFileCommandsTest, CommandLineFileBecomesTheLearnersFileOnlyWhenLoaded)
{
    const auto foreign = env.root() / "letter.txt";
    std::ofstream(foreign, std::ios::binary) << "Dear Sir";
    // Any result other than 1 is a refusal.
    EXPECT_NE(commands().openFromCommandLine(foreign.string()), 1);
    EXPECT_EQ(env.prompter.shown.back(), "T190 'letter.txt'");
    EXPECT_TRUE(state().dataFilePath.empty()) << "a later Save must not overwrite the letter";

    const auto file = env.root() / "Dee.QVM";
    // Written by putUserProfile from the current learner, so it loads.
    ASSERT_TRUE(db->putUserProfile(file.string()));
    EXPECT_EQ(commands().openFromCommandLine(file.string()), 1);
    EXPECT_EQ(state().dataFilePath, file.string());
    EXPECT_EQ(state().dataFileTitle, "Dee.QVM");
    EXPECT_EQ(state().fastForward, kTrue);
    EXPECT_EQ(resumed, 0) << "the main window resumes by itself at start-up";
}

TEST_F(LearnerFileCommandsTest, OpenAndSaveAsStartInTheNamedDataFolder)
{
    const std::filesystem::path school = env.root() / "school share" / "7b";
    *env.folders = ProgramFolders(env.root(), school.string());
    state().dataFilePath.clear();
    state().dataFileTitle.clear();
    state().dataDirty = kFalse;
    // With no learner file and nothing dirty, both dialogs start in the named folder and are
    // cancelled; one of the two calls creates the folder, which is checked last.
    EXPECT_FALSE(commands().fileSaveAs());
    EXPECT_FALSE(commands().fileOpen());
    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    EXPECT_EQ(dialogs.saveRequests[0].initialPath, school / "*.QVM");
    EXPECT_EQ(dialogs.openRequests[0].initialPath, school / "*.QVM");
    EXPECT_TRUE(std::filesystem::is_directory(school));
}

TEST_F(LearnerFileCommandsTest, AMissingNamedDataFolderIsToldBeforeTheDialogStartsElsewhere)
{
    // A shared folder that is not mounted cannot be made: the dialogs would open somewhere else.
    std::ofstream(env.root() / "not a folder") << "in the way";
    // A regular file sits where the parent folder should be, so 7b cannot be created under it.
    const std::filesystem::path missing = env.root() / "not a folder" / "7b";
    const std::string told = std::string(LearnerFileCommands::kDataFolderMissing) + " '" + missing.string() + "'";
    struct Case {
        const char* what;
        std::optional<std::string> named;  // --data
        std::string learnersFile;          // empty for a new learner
        std::vector<std::string> shown;    // by Save As, then by Open
    };
    // Save As starts beside the learner's own file when there is one, so only Open reports the
    // missing folder then; a named folder that can be made, or none at all, shows nothing.
    const Case cases[] = {
        {"missing, new learner", missing.string(), "", {told, told}},
        {"missing, Save As beside the learner's own file", missing.string(), "Ann.QVM", {told}},
        {"there", (env.root() / "share" / "7b").string(), "", {}},
        {"nothing named", std::nullopt, "", {}},
    };
    for (const Case& c : cases) {
        *env.folders = ProgramFolders(env.root(), c.named);
        state().dataFilePath = c.learnersFile.empty() ? "" : (env.root() / c.learnersFile).string();
        state().dataFileTitle = c.learnersFile;
        // Not dirty, so Open asks no save question and the prompts hold only the missing-folder
        // messages.
        state().dataDirty = kFalse;
        env.prompter.shown.clear();
        env.prompter.iconsShown.clear();
        EXPECT_FALSE(commands().fileSaveAs()) << c.what;
        EXPECT_FALSE(commands().fileOpen()) << c.what;
        EXPECT_EQ(env.prompter.shown, c.shown) << c.what;
        // Every message shown here is a warning.
        for (PromptIcon icon : env.prompter.iconsShown)
            EXPECT_EQ(icon, PromptIcon::Warning) << c.what;
    }
}
