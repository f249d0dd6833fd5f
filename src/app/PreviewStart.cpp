/*
 * Turns a --preview item into a course place step by step. At the first failure it returns a
 * message for the command line. The steps are: parse the item, find the course volume, read and
 * parse the course map, build its tree, locate the item, and check that its script file exists.
 */
#include "app/PreviewStart.h"
#include "course/CourseCatalogue.h"
#include "course/CourseMap.h"
#include "course/CourseTree.h"
#include "course/ScriptFile.h"
#include "platform/MediaStore.h"

std::variant<PreviewPlace, std::string> findPreviewPlace(const std::string& itemText, int tier, MediaStore& media)
{
    auto item = PreviewItem::parse(itemText);
    if (!item)
        return "\"" + itemText + "\" names no item: write learning/ID7 or question/ID31";
    item->tier = tier;
    if (!media.locate())
        return std::string("no course volume found; name one with --media DIR");
    // The read is capped at the course map's largest allowed size.
    const auto bytes = media.readAll(CourseCatalogue::kCourseMapFile, FileLimit::atMost(CourseMap::kLargestFile));
    if (!bytes)
        return "the course map " + std::string(CourseCatalogue::kCourseMapFile) + " cannot be read";
    const auto map = parseCourseMap(*bytes);
    if (const auto* e = std::get_if<CourseMapError>(&map))
        return "the course map is damaged: " + e->reason;
    const auto tree = CourseTree::build(std::get<CourseMap>(map));
    if (const auto* e = std::get_if<CourseMapError>(&tree))
        return "the course map is damaged: " + e->reason;
    auto found = locatePreviewItem(std::get<CourseTree>(tree), *item);
    // Only a found place is checked for its script; an error from locatePreviewItem is returned as
    // it is.
    if (const auto* place = std::get_if<PreviewPlace>(&found)) {
        const std::string script = ScriptFile::path(item->nodeType, item->scriptId);
        if (!media.exists(script))
            return "the course has no script file " + script + " for " + item->name();
    }
    return found;
}
