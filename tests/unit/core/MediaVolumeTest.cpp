#include "core/MediaVolume.h"
#include "core/ProgramText.h"
#include "support/TestEnvironment.h"
#include <gtest/gtest.h>

namespace {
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
    env.mediaVolume->setBeforeExit([&] { offered = true; });
    env.prompter.queue(PromptAnswer::Retry);
    env.prompter.queue(PromptAnswer::Cancel);
    EXPECT_FALSE(env.mediaVolume->findMediaRoot());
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
    EXPECT_EQ(env.mediaVolume->readMediaFile("MathDemo\\Database\\treeview.map", 188).value_or(""), "MAP");
    EXPECT_TRUE(env.prompter.shown.empty());
    env.prompter.queue(PromptAnswer::Cancel);
    EXPECT_FALSE(env.mediaVolume->readMediaFile("question\\ID9.txt", 189).has_value());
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
    EXPECT_EQ(env.prompter.shown, std::vector<std::string>{"T294 '" + chosen.string() + "'"});
    EXPECT_EQ(env.prompter.iconsShown[0], PromptIcon::Error);

    // A chosen folder that does hold the course says nothing.
    TestEnvironment good;
    good.useProgramTexts(texts());
    good.addMediaFile("maths.del", "");
    good.mediaVolume->setChosenFolder(good.mediaRoot().parent_path());
    EXPECT_TRUE(good.mediaVolume->findMediaRoot());
    EXPECT_TRUE(good.prompter.shown.empty());
}
