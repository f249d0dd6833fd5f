/*
 * Reads a built media volume back into a CourseSource: first the course map, then each leaf's
 * script, the key steps and the three search files. Every file goes through readMedia, which uses
 * VolumeFile to tell a missing file from an unusable one standing in its place and caps the read
 * at the limit for that kind of file. Faults become SourceErrors, many of them warnings. The Use
 * mode decides whether a gap is described as what the program will do (Check) or as what the
 * imported source will hold. read returns nothing only when the course map cannot be read, parsed
 * or built into a tree.
 */
#include "authoring/VolumeReader.h"
#include "authoring/SearchIndex.h"
#include "authoring/VolumeFile.h"
#include "course/CourseTree.h"
#include "course/KeyStepFile.h"
#include "course/ScriptFile.h"
#include "course/ScriptWords.h"
#include "course/SearchFile.h"
#include "platform/MediaStore.h"
#include <algorithm>
#include <set>

namespace {

constexpr const char* kMapPath = "mathdemo\\database\\treeView.map";

// A file of the volume, read as the program reads it: at most `largest` bytes. Nothing when it is
// missing or cannot be read, and an error when something other than a regular readable file of
// its kind stands in its place (a file far too large for its kind is never read whole).
std::optional<std::string> readMedia(const std::filesystem::path& root, const std::string& relative,
                                     std::size_t largest, std::vector<SourceError>* errors = nullptr)
{
    // A missing file adds no error here; callers use missing() to decide whether its absence
    // matters.
    const VolumeFile file = VolumeFile::find(root, relative);
    if (!file.usable()) {
        if (errors && file.kind != VolumeFile::Kind::Missing)
            errors->push_back({relative, 0, 0, relative + " " + file.fault()});
        return std::nullopt;
    }
    FileReadResult read = readRegularFile(file.path, FileLimit::atMost(largest));
    if (read.ok())
        return std::move(read.bytes);
    // A refusal caused by the file's content gets fileRefusalText's wording; any other failure
    // gets a plain "cannot be read".
    if (errors)
        errors->push_back({relative, 0, 0,
                           read.refusedForItsContent() ? fileRefusalText(file.path, read) : relative + " cannot be read"});
    return std::nullopt;
}

bool missing(const std::filesystem::path& root, const std::string& relative)
{
    // Separates a true absence from an unusable entry, which readMedia has already reported.
    return VolumeFile::find(root, relative).kind == VolumeFile::Kind::Missing;
}

void readKeySteps(const std::filesystem::path& root, CourseOutline& outline, std::vector<SourceError>& errors,
                  VolumeReader::Use use)
{
    const auto bytes = readMedia(root, KeyStepFile::kPath, KeyStepFile::kLargestFile, &errors);
    if (!bytes) {
        // Only Check reports a missing key-step file; on import keyStepsPresent simply stays
        // false.
        if (use == VolumeReader::Use::Check && missing(root, KeyStepFile::kPath))
            errors.push_back({KeyStepFile::kPath, 0, 0, "the volume has no key-step file; the program reads it at start"});
        return;
    }
    const auto decoded = KeyStepFile::decode(*bytes);
    // A cut-short file still gives the records it holds, with a warning.
    if (!decoded.complete)
        errors.push_back({"kPData.txt", 0, 0, "the key-step file is cut short; its records are kept as far as they go", true});
    const auto records = KeyStepFile::records(decoded.text);
    outline.keyStepsPresent = true;
    for (const auto& r : records)
        outline.keySteps.push_back({r, 0});
    const std::string joined = KeyStepFile::joinRecords(records);
    // joinRecords rebuilds the text with CR LF. If the only difference is a missing final CR LF,
    // keyStepsUnterminated records it so VolumeBuilder drops it again; any other difference means
    // the line breaks get normalised.
    if (joined != decoded.text) {
        if (joined.size() >= 2 && joined.substr(0, joined.size() - 2) == decoded.text)
            outline.keyStepsUnterminated = true;
        else
            errors.push_back({"kPData.txt", 0, 0, "the key-step file's line breaks are not all CR LF; it is rebuilt with CR LF", true});
    }
    if (bytes->size() > decoded.text.size() + 2 && decoded.complete)
        errors.push_back({"kPData.txt", 0, 0, "bytes after the key-step text are ignored by the program and not kept", true});
}

// Keywords on the learning points give the search files back exactly, or the lists are spelled
// out in the outline.
void readSearch(const std::filesystem::path& root, CourseOutline& outline, std::vector<SourceError>& errors,
                VolumeReader::Use use)
{
    const bool check = use == VolumeReader::Use::Check;
    std::map<int, std::vector<SearchKeyword>> files;
    for (const int tier : {1, 2, 4}) {
        const std::string name = SearchFile::path(tier);
        const auto bytes = readMedia(root, name, SearchFile::kLargestFile, &errors);
        // A missing search file is an error in Check and a warning on import, where the build
        // makes a new one; in both cases the tier gets an empty list.
        if (!bytes) {
            if (missing(root, name))
                errors.push_back(check ? SourceError{name, 0, 0, "the volume has no " + name + "; the index cannot open without it"}
                                       : SourceError{name, 0, 0, "the volume has no " + name + "; the built volume will have one", true});
            files[SearchFile::tierDigit(tier)] = {};
            continue;
        }
        const auto decoded = SearchFile::decode(*bytes);
        // A file that fails to decode counts as empty: an error in Check, a warning on import.
        if (const auto* e = std::get_if<SearchFileError>(&decoded)) {
            errors.push_back({name, 0, 0, "record " + std::to_string(e->record) + ": " + e->reason +
                                              (check ? std::string() : "; the file is left out of the source"), !check});
            files[SearchFile::tierDigit(tier)] = {};
            continue;
        }
        const auto& d = std::get<SearchFile::Decoded>(decoded);
        if (d.unusedDataPresent)
            errors.push_back({name, 0, 0, "text the program ignores (unused slots or trailing bytes) is not kept", true});
        files[SearchFile::tierDigit(tier)] = d.keywords;
    }

    // Keywords are tried on a copy, so the outline changes only if they reproduce every file
    // exactly.
    CourseOutline attempt = outline;
    const auto reachable = SearchIndex::reachableLearningPoints(attempt);
    // Each keyword is attached, once, to every reachable learning point whose path and caption
    // both match a topic it lists; a keyword listing topic "1,2,3,4" titled "Circles" goes onto
    // the node at that path with that caption.
    for (const auto& [digit, keywords] : files)
        for (const auto& k : keywords)
            for (const auto& topic : k.topics)
                for (const auto& entry : reachable) {
                    auto& node = attempt.nodes[static_cast<std::size_t>(entry.nodeIndex)];
                    if (entry.path == topic.path && node.record.caption == topic.title) {
                        auto& list = node.keywords;
                        if (std::find(list.begin(), list.end(), k.keyword) == list.end())
                            list.push_back(k.keyword);
                    }
                }
    // The derived lists must equal the decoded ones for every tier, order included.
    bool same = true;
    for (const int tier : {1, 2, 4})
        same = same && SearchIndex::keywords(attempt, tier) == files[SearchFile::tierDigit(tier)];
    // A keyword list line cannot hold a keyword with a comma or outer blanks.
    for (const auto& node : attempt.nodes)
        for (const auto& k : node.keywords)
            same = same && k.find(',') == std::string::npos && !k.empty() && k.front() != ' ' && k.back() != ' ';
    // Either the keywords move onto the nodes, or the decoded lists are stored whole in
    // explicitSearch, which VolumeBuilder writes back unchanged.
    if (same)
        outline = std::move(attempt);
    else
        outline.explicitSearch = std::move(files);
}

} // namespace

// Collects the distinct first arguments of every "@playsoundfile" line, in any letter case, across
// all scripts, and returns them sorted and comma-separated: scripts playing "b.wav" and "a.wav"
// give "a.wav, b.wav".
std::string VolumeReader::soundNames(const std::map<std::string, std::string>& scripts)
{
    std::set<std::string> names;
    for (const auto& [file, text] : scripts) {
        std::size_t pos = 0;
        while (pos < text.size()) {
            auto end = text.find('\r', pos);
            if (end == std::string::npos)
                end = text.size();
            const std::string_view line(text.data() + pos, end - pos);
            if (!line.empty() && line[0] == '@') {
                ScriptWords words;
                splitScriptLine(line, ",", words);
                std::string lower = words.keyword;
                for (auto& c : lower)
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                if (lower == "playsoundfile" && words.count >= 1)
                    names.insert(words.arg(1));
            }
            // Lines end in CR LF, so the next line starts two bytes past the CR; after the last
            // line pos goes past the end and the loop stops.
            pos = end + 2;
        }
    }
    std::string list;
    for (const auto& n : names)
        list += (list.empty() ? "" : ", ") + n;
    return list;
}

std::optional<std::filesystem::path> VolumeReader::mediaRoot(const std::filesystem::path& folder)
{
    // The folder is a media root if it holds the marker itself; otherwise the brindlemath
    // subfolder holding it is used, returned as the marker's parent.
    if (MediaStore::resolveBelow(folder, "maths.del"))
        return folder;
    if (const auto marker = MediaStore::resolveBelow(folder, "brindlemath\\maths.del"))
        return marker->parent_path();
    return std::nullopt;
}

std::optional<CourseSource> VolumeReader::read(const std::filesystem::path& root, std::vector<SourceError>& errors, Use use)
{
    const bool check = use == Use::Check;
    // The course map is read first because every other file is found through its records.
    const auto mapBytes = readMedia(root, kMapPath, CourseMap::kLargestFile, &errors);
    if (!mapBytes) {
        if (missing(root, kMapPath))
            errors.push_back({"treeView.map", 0, 0, "the volume has no course map mathdemo\\database\\treeView.map"});
        return std::nullopt;
    }
    const auto parsed = parseCourseMap(*mapBytes);
    if (const auto* e = std::get_if<CourseMapError>(&parsed)) {
        errors.push_back({"treeView.map", 0, 0,
                          (e->record == 0 ? std::string("header") : "record " + std::to_string(e->record)) + ": " + e->reason});
        return std::nullopt;
    }
    const auto& map = std::get<CourseMap>(parsed);
    // A map that parses but does not form a tree is refused as well.
    if (const auto tree = CourseTree::build(map); std::holds_alternative<CourseMapError>(tree)) {
        const auto& e = std::get<CourseMapError>(tree);
        errors.push_back({"treeView.map", 0, 0, "record " + std::to_string(e.record) + ": " + e.reason});
        return std::nullopt;
    }

    CourseSource source;
    auto& outline = source.outline;
    outline.reserved = map.reserved;
    outline.nextFreeId = map.nextFreeId;
    for (const auto& record : map.records) {
        OutlineNode node;
        node.record = record;
        if (node.isLeaf()) {
            const std::string path = ScriptFile::path(record.nodeType, record.scriptId);
            const auto bytes = readMedia(root, path, ScriptFile::kLargestFile, &errors);
            if (!bytes) {
                // A leaf whose script cannot be read is marked noScript, so VolumeBuilder writes
                // no file for it.
                node.noScript = true;
                if (missing(root, path)) {
                    const std::string what = "the script of \"" + record.caption + "\" is missing";
                    // In Check, a missing lesson or question script is an error because the
                    // program halts on it; a missing help script, or any missing script on import,
                    // is only a warning.
                    if (check && record.nodeType != kHelpItem)
                        errors.push_back({path, 0, 0, what + "; the program stops at it with Retry and Cancel"});
                    else
                        errors.push_back({path, 0, 0, what + (check ? "; its help is not available" : "; the item is marked noscript"),
                                          true});
                }
            } else {
                const auto decoded = ScriptFile::decode(*bytes);
                if (!decoded.complete)
                    errors.push_back({path, 0, 0,
                                      check ? "the script file is cut short: it holds fewer bytes than its length says"
                                            : "the script file is cut short; the bytes present are kept",
                                      true});
                // The script is stored under the file name the outline derives for the node, the
                // same key VolumeBuilder looks up.
                source.scripts[outline.scriptFileOf(node)] = decoded.text;
                if (record.nodeType == kHelpItem) {
                    const auto byName = readMedia(root, ScriptFile::path(record.nodeType, record.scriptId, true),
                                                  ScriptFile::kLargestFile, &errors);
                    // A second copy that is missing or unreadable is reported as differing.
                    if (!byName || ScriptFile::decode(*byName).text != decoded.text)
                        errors.push_back({ScriptFile::path(record.nodeType, record.scriptId, true), 0, 0,
                                          "the help folder's copy differs from helps\\; the helps\\ copy is kept", true});
                }
            }
        }
        outline.nodes.push_back(std::move(node));
    }
    // Key steps and search files are read after every node exists, because readSearch attaches
    // keywords to the nodes.
    readKeySteps(root, outline, errors, use);
    readSearch(root, outline, errors, use);
    return source;
}
