/*
 * Checks the frame pictures of every tutor whose subject area holds a learning point, through the
 * shared MediaFileCheck. Subject areas are numbered by walking the outline, each tutor's frame
 * files are looked up under the frame cache's folder, and every missing or unreadable frame
 * becomes a fault naming the tutor and the area.
 */
#include "authoring/check/TutorFrameCheck.h"
#include "platform/graphics/FrameCache.h"
#include "presenter/TutorTables.h"
#include <set>

namespace TutorFrameCheck {

namespace {
// Subject areas counted from 1 in the order of the course, as the program numbers them.
std::set<int> subjectAreasWithLearningPoints(const CourseOutline& outline)
{
    std::set<int> areas;
    // Stays 0 until the first level-1 node, so type-3 nodes before it count for no area; a level-1
    // node, a type-3 node, then a second level-1 node with none below it gives the set {1}.
    int area = 0;
    for (const OutlineNode& node : outline.nodes) {
        if (node.record.level == 1)
            ++area;
        else if (node.record.nodeType == 3 && area > 0)
            areas.insert(area);
    }
    return areas;
}
} // namespace

std::vector<SourceError> check(const CourseOutline& outline, MediaFileCheck& media)
{
    std::vector<SourceError> faults;
    std::set<std::string> seen;
    for (const int area : subjectAreasWithLearningPoints(outline)) {
        const TutorDefinition& tutor = tutorOfSubjectArea(area);
        const std::string whose = "this frame of " + tutor.name + ", the tutor of subject area " + std::to_string(area);
        for (const std::string& frame : tutor.frameFiles()) {
            const std::string path = FrameCache::kFolder + frame;
            // Two tutors may share a frame file; each path is checked and reported once.
            if (!seen.insert(path).second)
                continue;
            const auto fault = media(path, CourseChecker::MediaUse::Picture);
            if (!fault)
                continue;
            // Missing frames get their own wording, since MediaFileCheck gives them no message.
            if (fault->missing)
                faults.push_back({path, 0, 0, whose + ", does not exist; the program stops at it with Retry and Cancel", false});
            else
                faults.push_back({path, 0, 0, whose + ", " + fault->message, fault->warning});
        }
    }
    return faults;
}

} // namespace TutorFrameCheck
