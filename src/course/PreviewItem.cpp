/*
 * Turns a script name such as "question/ID31" into a node type and ID, then finds the first course
 * node that has both. It then works out where a tier's course walk would reach that node. placeFor
 * checks the node's level and tier, its subject area, then its place among its topic's children.
 * locatePreviewItem tries the tiers in turn, or only the one asked for. It returns the first place
 * found, or a sentence built from the first tier's reason.
 */
#include "course/PreviewItem.h"
#include "course/CourseTree.h"
#include "course/Cp1252Case.h"
#include <charconv>

namespace {

const char* tierName(int tier) { return tier == 1 ? "Higher" : tier == 2 ? "Intermediate" : "Foundation"; }

bool suits(const CourseNode& node, int tier) { return (node.tierMask & tier) != 0; }

// Why a pupil of the tier never reaches the item, empty when the walk finds it; fills the place.
std::string placeFor(const CourseTree& tree, int item, int tier, PreviewPlace& place)
{
    const CourseNode& node = tree.node(item);
    if (node.level != 4)
        return "it does not stand below a topic";
    if (!suits(node, tier))
        return std::string("it is not for the ") + tierName(tier) + " tier";
    const int topic = node.parent;
    const int group = tree.node(topic).parent;
    const int subject = tree.node(group).parent;
    // indexInParent counts from 0, so 4 is the fifth subject area.
    if (tree.node(subject).indexInParent >= 4)
        return "the topic menu shows only the first four subject areas";
    for (const int branch : {group, topic})
        if (!suits(tree.node(branch), tier))
            return "its " + std::string(branch == group ? "group" : "topic") + " \"" + tree.node(branch).caption +
                   "\" is not for the " + tierName(tier) + " tier";
    // The walk numbers the learning points of a topic that suit the tier; a question belongs to
    // the last of them before it, and is its first or second question of the tier.
    int learningPoints = 0;
    int questions = 0;
    // Only the children up to and including the item are walked. With LP, Q and Q (the item), all
    // of the tier, learningPoints ends at 1 and questions at 2, so the toggle becomes 1.
    for (const int sibling : tree.node(topic).children) {
        const CourseNode& n = tree.node(sibling);
        if (n.nodeType == kLearningPoint && suits(n, tier)) {
            ++learningPoints;
            questions = 0;
        } else if (n.nodeType == kQuestion && suits(n, tier)) {
            ++questions;
        }
        if (sibling == item)
            break;
    }
    if (learningPoints == 0)
        return std::string("no learning point of the ") + tierName(tier) + " tier comes before it in its topic";
    if (node.nodeType == kQuestion && questions > 2)
        return std::string("its learning point has two questions of the ") + tierName(tier) +
               " tier before it, and the walk offers only two";
    place.node = item;
    place.tier = tier;
    // The position counts from 1, one above indexInParent; o counts only the learning points of
    // the tier, not every child.
    place.position = {tree.node(subject).indexInParent + 1, tree.node(group).indexInParent + 1,
                      tree.node(topic).indexInParent + 1, learningPoints};
    place.question = node.nodeType == kQuestion;
    place.questionToggle = place.question ? questions - 1 : 0;
    return {};
}

} // namespace

std::optional<PreviewItem> PreviewItem::parse(std::string_view text)
{
    std::string lower = cp1252Lower(text);
    for (auto& c : lower)
        if (c == '\\')
            c = '/';
    // Only a name longer than ".txt" loses it; ".txt" alone is kept and then fails the prefix
    // test.
    if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".txt") == 0)
        lower.resize(lower.size() - 4);
    PreviewItem item;
    std::string_view rest(lower);
    if (rest.substr(0, 11) == "learning/id") {
        item.nodeType = kLearningPoint;
        rest.remove_prefix(11);
    } else if (rest.substr(0, 11) == "question/id") {
        item.nodeType = kQuestion;
        rest.remove_prefix(11);
    } else {
        return std::nullopt;
    }
    int id = 0;
    // On an empty ID, from_chars fails before rest[0] is read. Trailing text, zero and negative
    // IDs are refused, so "Question\ID31.TXT" yields ID 31.
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), id);
    if (ec != std::errc() || end != rest.data() + rest.size() || id <= 0 || rest[0] == '+')
        return std::nullopt;
    item.scriptId = id;
    return item;
}

std::string PreviewItem::name() const
{
    return (nodeType == kQuestion ? "question ID" : "learning point ID") + std::to_string(scriptId);
}

std::variant<PreviewPlace, std::string> locatePreviewItem(const CourseTree& tree, const PreviewItem& item)
{
    int found = 0;
    // Nodes are numbered from 1 to size; the loop stops at the first match, so with duplicate IDs
    // the earliest node is used.
    for (int n = 1; n <= tree.size() && found == 0; ++n)
        if (tree.node(n).nodeType == item.nodeType && tree.node(n).scriptId == item.scriptId)
            found = n;
    if (found == 0)
        return "the course has no " + item.name();
    std::string why;
    for (const int tier : {1, 2, 4}) {
        if (item.tier != 0 && item.tier != tier)
            continue;
        // Without a tier, the first one that reaches the item.
        PreviewPlace place;
        const std::string reason = placeFor(tree, found, tier, place);
        if (reason.empty())
            return place;
        // Only the first failing tier's reason goes into the message.
        if (why.empty())
            why = reason;
    }
    return item.name() + " \"" + tree.node(found).caption + "\" is never shown to " +
           (item.tier ? std::string("a pupil of the ") + tierName(item.tier) + " tier" : std::string("any pupil")) +
           ": " + why;
}
