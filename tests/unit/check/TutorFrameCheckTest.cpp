#include "authoring/check/TutorFrameCheck.h"
#include "presenter/TutorTables.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <filesystem>

namespace {

OutlineNode node(int level, int nodeType)
{
    OutlineNode n;
    n.record.level = level;
    n.record.nodeType = nodeType;
    return n;
}

// Only the tutors of subject areas that hold a learning point are ever drawn; a subject area of
// questions alone brings no tutor on, and its frames need not be on the volume.
TEST(TutorFrameCheck, LooksOnlyAtTheTutorsOfSubjectAreasWithLearningPoints)
{
    CourseOutline outline;
    outline.nodes = {node(0, 1), node(1, 1), node(2, 1), node(3, 1), node(4, 2),
                     node(1, 1), node(2, 1), node(3, 1), node(4, 3), node(4, 2)};
    QTemporaryDir volume;
    const std::filesystem::path root = volume.path().toStdString();
    std::filesystem::create_directory(root / "animate");
    MediaFileCheck media(root);

    const auto faults = TutorFrameCheck::check(outline, media);

    const auto frames = tutorOfSubjectArea(2).frameFiles();
    ASSERT_EQ(faults.size(), frames.size());
    for (std::size_t i = 0; i < faults.size(); ++i) {
        EXPECT_EQ(faults[i].file, "animate\\" + frames[i]);
        EXPECT_FALSE(faults[i].warning);
        EXPECT_NE(faults[i].message.find("the tutor of subject area 2, does not exist"), std::string::npos)
            << faults[i].message;
    }
}

} // namespace
