/*
 * Drives MediaVolume through TestEnvironment, whose recording prompter queues answers and keeps
 * the messages, buttons and icons it showed. Looking for the media root and reading a media file
 * both prompt with Retry and Cancel when they fail; Cancel requests program exit, and Retry looks
 * again. Prompt texts come from a program-text file of numbered lines, so a shown message reads as
 * the numbers of the texts it joins. Some tests give MediaVolume their own Prompter, which changes
 * the files when asked, to show what happens on a retry.
 */
#include "core/MediaVolume.h"
#include "core/ProgramText.h"
#include "support/HostileFiles.h"
#include "support/TestEnvironment.h"
#include <gtest/gtest.h>

namespace {
// Line i of the file reads "Ti", so a prompt built from texts 200 and 61 shows as "T200 T61".
std::string texts()
{
    std::string file;
    for (int i = 1; i <= 300; ++i)
        file += "T" + std::to_string(i) + "\r\n";
    return file;
}
} // namespace

TEST(MediaVolume, MissingVolumeRetryThenCancelEndsAfterOfferingToSave)
{
    TestEnvironment env;
    env.useProgramTexts(texts());
    bool offered = false;
    // The before-exit callback must run before Cancel ends the program, so the pupil is offered
    // the chance to save.
    env.mediaVolume->setBeforeExit([&] { offered = true; });
    env.prompter.queue(PromptAnswer::Retry);
    env.prompter.queue(PromptAnswer::Cancel);
    EXPECT_FALSE(env.mediaVolume->findMediaRoot());
    // Retry looks again and fails, so a second prompt follows, and it is answered Cancel.
    ASSERT_EQ(env.prompter.shown.size(), 2u);
    EXPECT_EQ(env.prompter.shown[0], "T200 T61");
    EXPECT_EQ(env.prompter.buttonsShown[0], PromptButtons::RetryCancel);
    EXPECT_TRUE(offered);
    EXPECT_TRUE(env.programExit.exitRequested());
}

TEST(MediaVolume, RetryFindsAVolumeThatAppeared)
{
    TestEnvironment env;
    env.useProgramTexts(texts());
    env.prompter.queue(PromptAnswer::Retry);
    // The prompt is answered Retry; before the second look the disc "goes in".
    struct Inserting : Prompter {
        TestEnvironment& env;
        explicit Inserting(TestEnvironment& e) : env(e) {}
        PromptAnswer ask(const std::string&, PromptButtons, PromptIcon, const std::string&) override
        {
            // Adding maths.del while the prompt is shown makes the second look find the course.
            env.addMediaFile("maths.del", "");
            return PromptAnswer::Retry;
        }
    } inserting(env);
    MediaVolume volume(env.media, inserting, env.programExit);
    EXPECT_TRUE(volume.findMediaRoot());
    EXPECT_FALSE(env.programExit.exitRequested());
}

TEST(MediaVolume, UnreadableFileShowsItsTextAndTextOneNineSeven)
{
    TestEnvironment env;
    env.useProgramTexts(texts());
    env.makeVolume();
    env.addMediaFile("mathdemo\\database\\treeView.map", "MAP");
    // The stored name differs in letter case from the one asked for and is still found; a 3-byte
    // file fits atMost(3).
    EXPECT_EQ(env.mediaVolume->readMediaFile("MathDemo\\Database\\treeview.map", 188, FileLimit::atMost(3)).value_or(""), "MAP");
    EXPECT_TRUE(env.prompter.shown.empty());
    env.prompter.queue(PromptAnswer::Cancel);
    // The missing file's prompt joins the caller's text number 189 with text 197, and Cancel
    // requests exit.
    EXPECT_FALSE(env.mediaVolume->readMediaFile("question\\ID9.txt", 189, FileLimit::atMost(3)).has_value());
    ASSERT_EQ(env.prompter.shown.size(), 1u);
    EXPECT_EQ(env.prompter.shown[0], "T189 T197");
    EXPECT_TRUE(env.programExit.exitRequested());
}

TEST(MediaVolume, ChosenFolderWithoutTheCourseIsNamedOnceThenTheOtherVolumesAreTried)
{
    TestEnvironment env;
    env.useProgramTexts(texts());
    env.addMediaFile("maths.del", "");  // the volume of the candidates holds the course
    const auto chosen = env.root() / "no course here";
    std::filesystem::create_directories(chosen);
    env.mediaVolume->setChosenFolder(chosen);
    EXPECT_TRUE(env.mediaVolume->findMediaRoot());
    // The chosen folder is named once, with text 294 and an error icon, and the search then falls
    // back to the candidate volumes.
    EXPECT_EQ(env.prompter.shown, std::vector<std::string>{"T294 '" + chosen.string() + "'"});
    EXPECT_EQ(env.prompter.iconsShown[0], PromptIcon::Error);

    // A chosen folder that does hold the course says nothing.
    TestEnvironment good;
    good.useProgramTexts(texts());
    good.addMediaFile("maths.del", "");
    // Choosing the media root's parent points at a folder that does hold the course, so nothing is
    // shown.
    good.mediaVolume->setChosenFolder(good.mediaRoot().parent_path());
    EXPECT_TRUE(good.mediaVolume->findMediaRoot());
    EXPECT_TRUE(good.prompter.shown.empty());
}

namespace {
// A volume whose learning point 9 is whatever a test puts there.
struct ScriptOnVolume : ::testing::Test {
    TestEnvironment env;
    const std::string relative = "mathdemo\\database\\learning\\ID9.txt";
    // env is declared before file, so it is already constructed when env.mediaRoot() is called
    // here.
    const std::filesystem::path file = env.mediaRoot() / "mathdemo" / "database" / "learning" / "ID9.txt";

    ScriptOnVolume()
    {
        env.useProgramTexts(texts());
        env.makeVolume();
    }
};
} // namespace

TEST_F(ScriptOnVolume, AFileRefusedForWhatItIsIsNamedWithTheReason)
{
    // 32769 bytes is the most a script may hold; the cases both exceed it and are not ordinary
    // files, directly or through a link.
    const FileLimit script = FileLimit::atMost(32769);
    const struct {
        HostileFiles::Kind kind;
        const char* reason;
    } cases[] = {
        {HostileFiles::Kind::HugeFile, "it is larger than 32769 bytes"},
        {HostileFiles::Kind::LinkToHugeFile, "it is larger than 32769 bytes"},
        {HostileFiles::Kind::NamedPipe, "it is not an ordinary file"},
        {HostileFiles::Kind::LinkToPipe, "it is not an ordinary file"},
        {HostileFiles::Kind::Folder, "it is not an ordinary file"},
    };
    for (const auto& c : cases) {
        // Each case rebuilds the same path, and a Cancel is queued for its prompt, so every case
        // ends at its own message.
        HostileFiles::make(c.kind, file);
        env.prompter.queue(PromptAnswer::Cancel);
        EXPECT_FALSE(env.mediaVolume->readMediaFile(relative, 189, script).has_value());
        ASSERT_FALSE(env.prompter.shown.empty());
        EXPECT_EQ(env.prompter.shown.back(),
                  "T189 The file \"" + file.string() + "\" cannot be read: " + c.reason + ". T197");
        EXPECT_EQ(env.prompter.buttonsShown.back(), PromptButtons::RetryCancel);
    }
    // Each Cancel requested exit, so the request is set once the loop ends.
    EXPECT_TRUE(env.programExit.exitRequested());
}

TEST_F(ScriptOnVolume, RetryReadsTheFileOnceItFitsItsKind)
{
    // The sparse file is 32770 bytes, one over the limit, without writing that much data.
    HostileFiles::makeSparse(file, 32770);
    // The pupil swaps the disc while the message shows: the same script, one byte shorter.
    struct Swapping : Prompter {
        std::filesystem::path file;
        int asked = 0;
        PromptAnswer ask(const std::string&, PromptButtons, PromptIcon, const std::string&) override
        {
            ++asked;
            // Shrinking to 32769 bytes brings the file to exactly the limit, so the retried read
            // succeeds and the prompt is shown once.
            std::filesystem::resize_file(file, 32769);
            return PromptAnswer::Retry;
        }
    } swapping;
    swapping.file = file;
    MediaVolume volume(env.media, swapping, env.programExit);
    const auto bytes = volume.readMediaFile(relative, 189, FileLimit::atMost(32769));
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->size(), 32769u);
    EXPECT_EQ(swapping.asked, 1);
    EXPECT_FALSE(env.programExit.exitRequested());
}
