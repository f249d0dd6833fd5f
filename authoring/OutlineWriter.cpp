/*
 * Turns a CourseOutline into outline text in a fixed order: optional reserved and nextFreeId
 * lines, then one indented line per node with its keywords, then the key steps, the speech list
 * and each explicit search list. Node kinds are not stored, so they are worked out during the walk
 * from each branch's level and from the kind last given to the level above it, kept in
 * kindAtLevel. All byte strings pass through SourceText::toReadable. Fields that have to stay one
 * token also have blanks and colons escaped, so the parser can split a line on blanks and on " :
 * ".
 */
#include "authoring/OutlineWriter.h"
#include "authoring/SourceText.h"
#include "course/CourseTree.h"
#include "course/KeyStepFile.h"

namespace {

std::string tiers(int mask)
{
    if (mask == 7)
        return {};
    if (mask == 0)
        return " -";
    if (mask < 0 || mask > 7)
        return " mask=" + std::to_string(mask);
    std::string letters = " ";
    if (mask & 1)
        letters += 'H';
    if (mask & 2)
        letters += 'I';
    if (mask & 4)
        letters += 'F';
    return letters;
}

// A word of a line (no blanks, no ": "), in readable spelling.
std::string word(const std::string& bytes)
{
    // After toReadable, a readable "a b:c" becomes "a{#32}b{#58}c".
    std::string out;
    for (char c : SourceText::toReadable(bytes, false)) {
        if (c == ' ')
            out += "{#32}";
        else if (c == ':')
            out += "{#58}";
        else
            out.push_back(c);
    }
    return out;
}

std::string caption(const std::string& bytes) { return SourceText::toReadable(bytes, false); }

// The line ends ": " and the caption, or just ":" when the caption is empty.
std::string withCaption(const std::string& head, const std::string& text)
{
    // The callers pass a head ending in a blank, so head "  learning 12 " with caption "Fractions"
    // gives "  learning 12 : Fractions", and with an empty caption it gives "  learning 12 :".
    return head + (text.empty() ? ":" : ": " + text) + "\n";
}

} // namespace

std::string OutlineWriter::write(const CourseOutline& outline)
{
    std::string out = "# Course outline (format: authoring/README.md)\n";
    // The line is written only when one of the four values is non-zero, because all zeros is the
    // default.
    if (outline.reserved != std::array<std::int16_t, 4>{})
        out += "reserved " + std::to_string(outline.reserved[0]) + " " + std::to_string(outline.reserved[1]) + " " +
               std::to_string(outline.reserved[2]) + " " + std::to_string(outline.reserved[3]) + "\n";
    if (outline.nextFreeId) {
        CourseOutline withoutId = outline;
        withoutId.nextFreeId.reset();
        // The stored ID is compared with what courseMap derives once it is unset, and it is
        // written only when the two differ, so a derived value is never pinned in the text.
        if (withoutId.courseMap().nextFreeId != *outline.nextFreeId)
            out += "nextFreeId " + std::to_string(*outline.nextFreeId) + "\n";
    }

    // Branch names follow the course's shape: the first four branches below the root are subject
    // areas, their branches groups, and theirs topics; any other branch is just a branch.
    std::vector<std::string> kindAtLevel(64);
    // Only the first four level-1 branches under a course are called "subject". A fifth one is
    // written as a plain "branch".
    int subjectsSeen = 0;
    for (const auto& node : outline.nodes) {
        const auto& r = node.record;
        std::string kind;
        if (r.nodeType == kBranch) {
            // For level 0, or for a level beyond the table, parentKind is empty, so that branch
            // can only be "course" or "branch".
            const std::string parentKind =
                r.level > 0 && static_cast<std::size_t>(r.level) <= kindAtLevel.size() ? kindAtLevel[static_cast<std::size_t>(r.level - 1)] : "";
            if (r.level == 0)
                kind = "course";
            else if (r.level == 1 && parentKind == "course" && subjectsSeen < 4) {
                kind = "subject";
                ++subjectsSeen;
            } else if (r.level == 2 && parentKind == "subject")
                kind = "group";
            else if (r.level == 3 && parentKind == "group")
                kind = "topic";
            else
                kind = "branch";
            // The kind is recorded so that deeper branches can test their parent. Non-branch nodes
            // never overwrite an entry, and levels of 64 or more are never stored.
            if (static_cast<std::size_t>(r.level) < kindAtLevel.size())
                kindAtLevel[static_cast<std::size_t>(r.level)] = kind;
        } else {
            // Any node type other than a branch, learning point or question is written as "help".
            kind = r.nodeType == kLearningPoint ? "learning" : r.nodeType == kQuestion ? "question" : "help";
        }
        // The indent is two blanks per level. Its keywords line, below, is indented two blanks
        // deeper.
        std::string head(static_cast<std::size_t>(2 * r.level), ' ');
        head += kind;
        if (r.nodeType != kBranch)
            head += " " + std::to_string(r.scriptId);
        head += tiers(r.tierMask);
        if (r.nodeType == kBranch && r.scriptId != 0)
            head += " id=" + std::to_string(r.scriptId);
        if (node.noScript)
            head += " noscript";
        if (!node.scriptFile.empty())
            head += " file=" + node.scriptFile;
        out += withCaption(head + " ", caption(r.caption));
        if (!node.keywords.empty()) {
            std::string list;
            for (const auto& k : node.keywords)
                list += (list.empty() ? "" : ", ") + caption(k);
            // The keywords are joined with ", " after "keywords : ", so ["a", "b"] at level 1
            // gives "    keywords : a, b".
            out += std::string(static_cast<std::size_t>(2 * r.level + 2), ' ') + "keywords : " + list + "\n";
        }
    }

    if (outline.keyStepsPresent) {
        // The unterminated flag is kept in the header line so that parsing gives the same outline
        // back.
        out += outline.keyStepsUnterminated ? "keysteps unterminated\n" : "keysteps\n";
        bool groupOpen = false;
        for (const auto& step : outline.keySteps) {
            const auto usual = KeyStepFile::usualRecord(step.record);
            // A usual record is written as a step when it starts a group, which also writes a
            // "group" line, or when it continues an open group. A first record that claims to
            // continue a group has none to continue, so it falls to raw. Every other record is
            // also written raw, indented under an open group.
            if (usual && (usual->continuesGroup == groupOpen || !usual->continuesGroup)) {
                if (!usual->continuesGroup)
                    out += "  group\n";
                out += withCaption("    step " + std::to_string(usual->number) + " ", caption(usual->title));
            } else {
                out += withCaption(groupOpen ? "    raw " : "  raw ", caption(step.record));
            }
            // A group counts as open after the first record of any kind, so from then on raw lines
            // are indented four blanks.
            groupOpen = true;
        }
    }

    if (!outline.sounds.empty()) {
        out += "speech\n";
        for (const auto& sound : outline.sounds)
            out += "  " + word(sound.fileName) + " : " + sound.sentence + "\n";
    }

    // Each tier gets one "search" block, with its keywords and, nested beneath them, their topics.
    // The topic path is escaped as one word.
    for (const auto& [tier, keywords] : outline.explicitSearch) {
        out += "search " + std::to_string(tier) + "\n";
        for (const auto& k : keywords) {
            out += withCaption("  keyword ", caption(k.keyword));
            for (const auto& t : k.topics)
                out += withCaption("    topic " + word(t.path) + " ", caption(t.title));
        }
    }
    return out;
}
