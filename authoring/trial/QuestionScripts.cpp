/*
 * Hands each question script of a course to a visitor once, in outline order, skipping items
 * marked as having no script and files missing from the course's script map.
 */
#include "authoring/trial/QuestionScripts.h"
#include "course/CourseTree.h"
#include <set>

namespace QuestionScripts {

void each(const CourseSource& source, const std::function<std::string(const OutlineNode&)>& scriptName,
          const std::function<void(const std::string& script, const std::string& name)>& visit)
{
    std::set<std::string> seen;
    for (const OutlineNode& node : source.outline.nodes) {
        if (node.record.nodeType != kQuestion || node.noScript)
            continue;
        const std::string file = source.outline.scriptFileOf(node);
        // Only the first outline item that names a shared file supplies the name used in messages.
        if (!seen.insert(file).second)
            continue;
        const auto script = source.scripts.find(file);
        if (script == source.scripts.end())
            continue;
        visit(script->second, scriptName ? scriptName(node) : file);
    }
}

} // namespace QuestionScripts
