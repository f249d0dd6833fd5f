/*
 * Turns the parsed outline into its course map and names the script file a leaf uses when the
 * outline gives none.
 */
#include "authoring/CourseOutline.h"
#include "course/CourseTree.h"
#include <algorithm>

CourseMap CourseOutline::courseMap() const
{
    CourseMap map;
    map.reserved = reserved;
    int largest = 0;
    for (const auto& node : nodes) {
        map.records.push_back(node.record);
        largest = std::max(largest, node.record.scriptId);
    }
    // When unset, the next free ID is one past the largest script ID, at most 32767: largest 41
    // gives 42, and no nodes give 1.
    map.nextFreeId = nextFreeId ? *nextFreeId : static_cast<std::int16_t>(std::min(largest + 1, 32767));
    return map;
}

std::string CourseOutline::defaultScriptFile(int nodeType, int scriptId)
{
    // Any type other than question or learning point goes to "helps/": question 12 is
    // "question/ID12.txt".
    const char* folder = nodeType == kQuestion ? "question/" : nodeType == kLearningPoint ? "learning/" : "helps/";
    return folder + std::string("ID") + std::to_string(scriptId) + ".txt";
}

std::string CourseOutline::scriptFileOf(const OutlineNode& node) const
{
    return node.scriptFile.empty() ? defaultScriptFile(node.record.nodeType, node.record.scriptId) : node.scriptFile;
}
