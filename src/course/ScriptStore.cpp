/*
 * Locates course items in the tree and loads their scripts through the shared session state.
 * loadNodeScript sets scriptPath and scriptNodeType, then loadScript reads that file into
 * currentScript. The index walk remembers the node it reached so that getIndexQScript can take its
 * next sibling. Help lookup walks captions down from the root while keeping the caller's search
 * position and script path.
 */
#include "course/ScriptStore.h"
#include "core/MediaVolume.h"
#include "core/SessionState.h"
#include "course/Cp1252Case.h"
#include "course/CourseTree.h"
#include "course/ScriptFile.h"
#include "platform/Prompter.h"
#include "platform/RegularFile.h"

ScriptStore::ScriptStore(const CourseTree& tree, SessionState& state, MediaVolume& media, Prompter& prompter)
    : tree_(tree), state_(state), media_(media), prompter_(prompter)
{
}

bool ScriptStore::loadScript()
{
    // The cap is the two count bytes plus the longest script a count can describe.
    const auto bytes = media_.readMediaFile(state_.scriptPath, 189, FileLimit::atMost(ScriptFile::kLargestFile));
    if (!bytes)
        return false;
    // A script cut short still loads what is there; its engine reports the missing end.
    state_.currentScript = ScriptFile::decode(*bytes).text;
    return true;
}

bool ScriptStore::loadNodeScript(int node, bool lookedUpAsHelp)
{
    if (!tree_.valid(node))
        return false;
    const auto& n = tree_.node(node);
    state_.scriptPath = ScriptFile::path(n.nodeType, n.scriptId, lookedUpAsHelp);
    state_.scriptNodeType = std::to_string(n.nodeType);
    return loadScript();
}

void ScriptStore::setIndexAccess(int subject, int group, int topic, int item)
{
    indexPosition_ = {subject, group, topic, item};
}

bool ScriptStore::getIndexScript()
{
    // Starts at node 1 (0 for an empty tree) and takes each 1-based index position as a 0-based
    // child, so {2,1,3,1} goes to the second child, then the first, third and first below it.
    int node = tree_.empty() ? 0 : 1;
    for (int position : indexPosition_)
        node = tree_.child(node, position - 1);
    const bool page = node != 0 && (tree_.node(node).nodeType == kLearningPoint || tree_.node(node).nodeType == kHelpItem);
    // Reset to 0 on failure, so it only ever names a node that a walk reached as a page.
    lastIndexNode_ = page ? node : 0;
    if (!page)
        return false;
    state_.indexSubject = static_cast<std::int16_t>(indexPosition_[0]);
    return loadNodeScript(node);
}

bool ScriptStore::getIndexQScript()
{
    const int next = tree_.nextSibling(lastIndexNode_);
    return next != 0 && tree_.node(next).nodeType == kQuestion && loadNodeScript(next);
}

bool ScriptStore::findChildByName(const std::string& name)
{
    // Only the direct children of searchPosition_ are searched, in order, and the first caption
    // match wins; an invalid position searches nothing.
    for (int child : tree_.valid(searchPosition_) ? tree_.node(searchPosition_).children : std::vector<int>{}) {
        if (equalsIgnoringCase(tree_.node(child).caption, name)) {
            searchPosition_ = child;
            return true;
        }
    }
    searchPosition_ = tree_.firstChild(searchPosition_);
    return false;
}

std::string ScriptStore::getHelp(const std::string& subjectName, const std::string& helpName)
{
    const int rememberedSearch = searchPosition_;
    searchPosition_ = 1;
    // The chain stops at the first name not found. searchPosition_ is restored afterwards, so a
    // help lookup leaves the search where it was.
    const bool found = findChildByName("help") && findChildByName(subjectName) && findChildByName(helpName);
    const int node = searchPosition_;
    searchPosition_ = rememberedSearch;
    if (!found)
        return kNoHelp;
    if (tree_.node(node).nodeType != kHelpItem) {
        // Meant for course authors: the help name names a branch or a learning point.
        prompter_.ask("Help \"" + helpName + "\" for subject area \"" + subjectName + "\" is not an help identifier",
                      PromptButtons::Ok);
        return kNoHelp;
    }
    // Only the path and node type are put back; currentScript keeps the help text just loaded.
    const std::string rememberedPath = state_.scriptPath;
    const std::string rememberedType = state_.scriptNodeType;
    const bool loaded = loadNodeScript(node, true);
    state_.scriptPath = rememberedPath;
    state_.scriptNodeType = rememberedType;
    return loaded ? state_.currentScript : kNoHelp;
}

void ScriptStore::saveSearches()
{
    savedCursor_ = state_.walkCursor;
    savedDepth_ = state_.walkDepth;
}

void ScriptStore::restoreSearches()
{
    state_.walkCursor = savedCursor_;
    state_.walkDepth = savedDepth_;
}
