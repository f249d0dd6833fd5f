/*
 * Loads the course map once into a CourseTree and walks it with the counters held in the session
 * record: each getDatabaseInformation call steps to the next or previous node of a wanted type
 * that suits the learner's tier, the menu built by createCStructure and the selection or
 * run-pattern target, then loads its script. setLPScanBranches starts a scan that getLPText and
 * getMaxLP advance through one topic, and setIndexAccessUsingText turns an index reference into
 * position numbers.
 */
#include "course/CourseCatalogue.h"
#include "core/MediaVolume.h"
#include "core/ProgramText.h"
#include "core/SessionState.h"
#include "course/CourseMap.h"
#include "course/CourseTree.h"
#include "course/LearnerRecord.h"
#include "course/ScriptStore.h"
#include "platform/ProgramExit.h"
#include "platform/Prompter.h"
#include "platform/RegularFile.h"
#include <functional>

CourseCatalogue::CourseCatalogue(CourseTree& tree, ScriptStore& scripts, LearnerRecord& record, SessionState& state,
                                 MediaVolume& media, Prompter& prompter, ProgramExit& exit)
    : tree_(tree), scripts_(scripts), record_(record), state_(state), media_(media), prompter_(prompter), exit_(exit)
{
}

// Only the first call loads; after a failed load the tree stays empty and no further load is made.
bool CourseCatalogue::ensureLoaded()
{
    if (!loadAttempted_) {
        loadAttempted_ = true;
        load();
    }
    return !tree_.empty();
}

const CourseTree& CourseCatalogue::tree()
{
    ensureLoaded();
    return tree_;
}

bool CourseCatalogue::load()
{
    tree_ = CourseTree();
    for (;;) {
        const auto bytes = media_.readMediaFile(kCourseMapFile, 188, FileLimit::atMost(CourseMap::kLargestFile));
        if (!bytes)
            return false;
        CourseMapError error;
        auto parsed = parseCourseMap(*bytes);
        if (auto* map = std::get_if<CourseMap>(&parsed)) {
            auto built = CourseTree::build(*map);
            if (auto* tree = std::get_if<CourseTree>(&built)) {
                tree_ = std::move(*tree);
                return true;
            }
            error = std::get<CourseMapError>(built);
        } else {
            error = std::get<CourseMapError>(parsed);
        }
        // Record 0 names the header; error record 12 reads "Record 12".
        const std::string where = error.record == 0 ? std::string("Header") : "Record " + std::to_string(error.record);
        const auto answer = prompter_.ask(getText(188) + " " + where + ": " + error.reason + ". " + getText(197),
                                          PromptButtons::RetryCancel, PromptIcon::Error);
        // Any answer but Retry requests exit and leaves the tree empty; Retry rereads the file.
        if (answer != PromptAnswer::Retry) {
            exit_.requestExit(0);
            return false;
        }
    }
}

void CourseCatalogue::createCStructure()
{
    ensureLoaded();
    menu_.build(tree_, state_.tier);
}

bool CourseCatalogue::suitsTier(int node) const
{
    // A node with mask 3 suits tiers 1 and 2 but not 4.
    return tree_.valid(node) && (tree_.node(node).tierMask & state_.tier) != 0;
}

bool CourseCatalogue::mayEnter() const
{
    const auto& cursor = state_.walkCursor;
    const int depth = state_.walkDepth;
    if (depth == 0)
        return true;
    // Items sit at depth 4; the walk counters have no room for anything deeper.
    if (depth >= 4)
        return false;
    // Under pattern 2 a level blocks only when cursor and target are both non-zero and differ:
    // target area 2 blocks while cursor[1] is 3.
    if (state_.runPattern == 2) {
        for (int k = 1; k <= 4; ++k)
            if (cursor[k] != 0 && state_.walkTarget[k] != 0 && state_.walkTarget[k] != cursor[k])
                return false;
        return true;
    }
    return record_.selection(CoursePosition::fromWalk(cursor)) == 3;
}

bool CourseCatalogue::isFound(int node, int wantedType) const
{
    const auto& cursor = state_.walkCursor;
    if (tree_.node(node).nodeType != wantedType || !suitsTier(node) ||
        !menu_.isAvailable(cursor[1], cursor[2], cursor[3]))
        return false;
    // Here a zero counter does not match a non-zero target, so every targeted level must already
    // be reached.
    if (state_.runPattern == 2) {
        for (int k = 1; k <= 4; ++k)
            if (state_.walkTarget[k] != 0 && state_.walkTarget[k] != cursor[k])
                return false;
        return true;
    }
    // Selections 1 and 3 both have bit 0 set and qualify.
    return (record_.selection(CoursePosition::fromWalk(cursor)) & 1) != 0;
}

int CourseCatalogue::getDatabaseInformation(int startNode, int wantedType, bool backwards)
{
    if (!ensureLoaded() || !tree_.valid(startNode))
        return 0;
    auto& cursor = state_.walkCursor;
    auto& depth = state_.walkDepth;
    // Starting at the root clears every counter; counter 0 marks the root.
    if (startNode == 1) {
        cursor.fill(0);
        depth = 0;
        cursor[0] = 1;
    }
    // Counters restored from a damaged learner file cannot be walked from.
    if (depth < 0 || depth > 4)
        return 0;
    int node = startNode;
    for (;;) {
        bool found = false;
        // Both directions first descend into children the walk may enter.
        if (tree_.hasChildren(node) && mayEnter()) {
            node = tree_.firstChild(node);
            ++depth;
        } else if (!backwards) {
            // On a last sibling the walk climbs, at most four levels, zeroing each counter it
            // leaves, then steps to the next sibling of the node reached.
            for (int i = 0; i < 4 && tree_.isLastSibling(node); ++i) {
                // Climbing out of the root: the course has nothing after this point.
                if (depth == 0)
                    return 0;
                cursor[static_cast<std::size_t>(depth)] = 0;
                --depth;
                node = tree_.node(node).parent;
            }
            node = tree_.nextSibling(node);
            if (node == 0)
                return 0;
        } else {
            // Backwards the walk only moves left, up to four siblings, stopping on the wanted
            // type; reaching the first sibling ends with 0.
            for (int i = 0; i < 4 && !found; ++i) {
                if (tree_.isFirstSibling(node))
                    return 0;
                node = tree_.previousSibling(node);
                found = tree_.node(node).nodeType == wantedType;
            }
        }
        if (!backwards) {
            // At item level only the learning points of the learner's tier are counted, so that
            // counter 4 numbers them as the learner sees them.
            const bool suitableLP = tree_.node(node).nodeType == kLearningPoint && suitsTier(node);
            // Descending to a first child makes its counter 1; each next sibling adds one.
            if (suitableLP || depth != 4)
                ++cursor[static_cast<std::size_t>(depth)];
        }
        // The help branch follows the four subject areas.
        if (cursor[1] > 4)
            return 0;
        // A backward match by type skips isFound's tier, menu and selection checks.
        if (found || isFound(node, wantedType))
            break;
    }
    // The found node's script is loaded before its number is returned.
    scripts_.loadNodeScript(node);
    return node;
}

// Zero parts take `fill`: (2, 0, 0, 0, 0) targets any item of area 2, while fill 1 targets its
// first group, topic and item.
void CourseCatalogue::RunPatternIs(int subject, int group, int topic, int item, int fill)
{
    const int parts[4] = {subject, group, topic, item};
    for (int k = 1; k <= 4; ++k)
        state_.walkTarget[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(parts[k - 1] == 0 ? fill : parts[k - 1]);
}

int CourseCatalogue::topicNode(int subject, int group, int topic) const
{
    if (tree_.empty())
        return 0;
    // Subject 2, group 1, topic 3 is the third topic of the first group of the second area.
    return tree_.child(tree_.child(tree_.child(1, subject - 1), group - 1), topic - 1);
}

void CourseCatalogue::setLPScanBranches(int subject, int group, int topic)
{
    ensureLoaded();
    // getLPText and getMaxLP share and advance this position.
    scanPosition_ = tree_.firstChild(topicNode(subject, group, topic));
}

std::string CourseCatalogue::getLPText()
{
    // The topic's last child is its last question, never a learning point: it is not examined.
    while (scanPosition_ != 0 && !tree_.isLastSibling(scanPosition_)) {
        const int n = scanPosition_;
        scanPosition_ = tree_.nextSibling(n);
        if (tree_.node(n).nodeType == kLearningPoint && suitsTier(n))
            return tree_.node(n).caption;
    }
    // An empty string means no suitable learning point is left before the topic's last child.
    return {};
}

int CourseCatalogue::getMaxLP(std::int16_t& counter)
{
    while (scanPosition_ != 0 && !tree_.isLastSibling(scanPosition_)) {
        const int n = scanPosition_;
        scanPosition_ = tree_.nextSibling(n);
        if (tree_.node(n).nodeType == kLearningPoint && suitsTier(n))
            ++counter;
    }
    return counter;
}

std::string CourseCatalogue::getLPName()
{
    const auto& c = state_.walkCursor;
    return strip(menu_.title(c[1], 0, 0)) + " : " + strip(menu_.title(c[1], c[2], 0)) + " : " +
           strip(menu_.title(c[1], c[2], c[3]));
}

std::string CourseCatalogue::strip(const std::string& caption)
{
    std::string out;
    out.reserve(caption.size());
    // "A&&B" gives "A&B"; a single '&' is kept.
    for (char c : caption)
        if (c != '&' || out.empty() || out.back() != '&')
            out.push_back(c);
    return out;
}

int CourseCatalogue::getSubjectNumber(Presenter presenter)
{
    if (presenter == Presenter::IndexCopy)
        return state_.indexSubject;
    // Positions 5-8 give area 2; position 17 gives 5, capped to 4.
    if (state_.runMode == 3) {
        // Four exam questions per subject area; a finished exam (position 17) stays on the last.
        const int subject = (record_.examPosition + 3) / 4;
        return subject > 4 ? 4 : subject;
    }
    return state_.walkCursor[1];
}

bool CourseCatalogue::setIndexAccessUsingText(const std::string& reference, int* tierMask)
{
    ensureLoaded();
    const char first = reference.empty() ? '\0' : reference[0];
    // Only a leading 2, 3 or 4 picks the starting area, else area 1; the remaining bytes, at most
    // 99, are the caption sought.
    const int subject = first == '2' || first == '3' || first == '4' ? first - '0' : 1;
    const std::string wanted = reference.size() > 1 ? reference.substr(1, 99) : std::string();

    // Depth-first from subject area `subject` on; only the items under topics (depth 4) count.
    int foundNode = 0;
    std::array<int, 5> position{};
    const std::function<bool(int, int)> search = [&](int node, int depth) {
        const auto& children = tree_.node(node).children;
        for (std::size_t i = 0; i < children.size(); ++i) {
            const int child = children[i];
            // On a hit, position holds the item's 1-based area, group, topic and item numbers.
            position[static_cast<std::size_t>(depth)] = static_cast<int>(i) + 1;
            if (depth == 4) {
                if (tree_.node(child).caption == wanted) {
                    foundNode = child;
                    return true;
                }
            } else if (search(child, depth + 1)) {
                return true;
            }
        }
        return false;
    };
    if (!tree_.empty()) {
        const auto& subjects = tree_.node(1).children;
        // Later areas are searched too: "2X" can find X in area 3, never in area 1.
        for (std::size_t i = static_cast<std::size_t>(subject - 1); i < subjects.size() && !foundNode; ++i) {
            position[1] = static_cast<int>(i) + 1;
            search(subjects[i], 2);
        }
    }
    if (!foundNode) {
        prompter_.ask("Sorry this item is not available! - " + wanted, PromptButtons::Ok);
        return false;
    }
    scripts_.setIndexAccess(position[1], position[2], position[3], position[4]);
    // When given, tierMask receives the found item's mask.
    if (tierMask)
        *tierMask = tree_.node(foundNode).tierMask;
    return true;
}
