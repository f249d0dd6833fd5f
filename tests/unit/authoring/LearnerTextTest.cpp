/*
 * Checks LearnerText::newFile, which writes a new learner's file for a given tier, and
 * LearnerText::show, which prints a file as aligned text or returns nothing with a reason in why.
 */
#include "authoring/LearnerText.h"
#include <gtest/gtest.h>

namespace {

TEST(LearnerText, ANewLearnersFileHasTheFullLayout)
{
    const std::string file = LearnerText::newFile(0);
    EXPECT_EQ(file.size(), 54065u);
    // The file opens with a two-byte count of six followed by the six characters of the version
    // text.
    EXPECT_EQ(file.substr(0, 8), std::string("\x06\x00V.1.02", 8));
    std::string why;
    const auto text = LearnerText::show(file, why);
    ASSERT_TRUE(text.has_value()) << why;
    // Tier 0 is written as tier 4, Foundation, and leaves the learner not ready.
    EXPECT_NE(text->find("tier                4 (Foundation)"), std::string::npos) << *text;
    EXPECT_NE(text->find("learner ready       no"), std::string::npos);
}

TEST(LearnerText, AChosenTierMakesTheLearnerReady)
{
    std::string why;
    const auto text = LearnerText::show(LearnerText::newFile(1), why);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("tier                1 (Higher)"), std::string::npos);
    EXPECT_NE(text->find("learner ready       yes"), std::string::npos);
    EXPECT_NE(text->find("pass grade          3"), std::string::npos);
}

TEST(LearnerText, DamagedAndForeignFilesAreExplained)
{
    std::string why;
    std::string cut = LearnerText::newFile(0);
    // Cutting the file to 30000 bytes keeps a valid start but loses the rest, which show reports
    // as damage rather than as a foreign file.
    cut.resize(30000);
    EXPECT_FALSE(LearnerText::show(cut, why).has_value());
    EXPECT_NE(why.find("damaged"), std::string::npos);
    EXPECT_FALSE(LearnerText::show("not a learner file", why).has_value());
    EXPECT_NE(why.find("signature"), std::string::npos);
}

} // namespace
