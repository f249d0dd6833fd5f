/*
 * Turns a course source into a map of volume files and writes that map out. build runs the outline
 * through each course-library writer in turn: marker, course map, scripts, key steps and search
 * files. It turns every length_error or map fault into a SourceError and returns an empty map if
 * any were added during the call. write then stores each file atomically and removes stale script
 * files from the four script folders, so it relies on being given the complete output of one
 * build.
 */
#include "authoring/VolumeBuilder.h"
#include "authoring/SearchIndex.h"
#include "course/AtomicFile.h"
#include "course/CourseTree.h"
#include "course/KeyStepFile.h"
#include "course/ScriptFile.h"
#include "course/SearchFile.h"
#include <stdexcept>

std::string VolumeBuilder::volumePath(const std::string& mediaPath)
{
    // For example, "mathdemo\database\treeView.map" becomes
    // "brindlemath/mathdemo/database/treeView.map".
    std::string out = kMediaRoot;
    for (char c : mediaPath)
        out.push_back(c == '\\' ? '/' : c);
    return out;
}

VolumeBuilder::Files VolumeBuilder::build(const CourseSource& source, std::vector<SourceError>& errors)
{
    // Only faults added by this call decide whether files are returned; errors already in the
    // vector do not.
    const std::size_t faultsBefore = errors.size();
    const auto& outline = source.outline;
    const std::string outlineFile = CourseSource::kOutlineFile;
    Files files;
    // The empty marker is what VolumeReader::mediaRoot looks for to recognise a volume.
    files[std::string(kMediaRoot) + "maths.del"] = "";

    const CourseMap map = outline.courseMap();
    const auto tree = CourseTree::build(map);
    if (const auto* e = std::get_if<CourseMapError>(&tree)) {
        const int line = e->record >= 1 && static_cast<std::size_t>(e->record) <= outline.nodes.size()
                             ? outline.nodes[static_cast<std::size_t>(e->record - 1)].line
                             : 0;
        errors.push_back({outlineFile, line, 0, e->reason});
    }
    try {
        files[volumePath("mathdemo\\database\\treeView.map")] = writeCourseMap(map);
    } catch (const std::length_error& e) {
        errors.push_back({outlineFile, 0, 0, e.what()});
    }

    std::map<std::string, int> writtenBy;   // script path -> outline line
    for (const auto& node : outline.nodes) {
        if (!node.isLeaf() || node.noScript)
            continue;
        const std::string file = outline.scriptFileOf(node);
        const auto script = source.scripts.find(file);
        if (script == source.scripts.end())
            continue;  // reported when the source was read
        std::string bytes;
        try {
            bytes = ScriptFile::encode(script->second);
        } catch (const std::length_error&) {
            errors.push_back({file, 0, 0, "the script has " + std::to_string(script->second.size()) +
                                              " bytes; a script file holds at most 32767"});
            continue;
        }
        // Help items get a second copy at ScriptFile::path with true, which VolumeReader compares
        // with the first.
        std::vector<std::string> paths{ScriptFile::path(node.record.nodeType, node.record.scriptId)};
        if (node.record.nodeType == kHelpItem)
            paths.push_back(ScriptFile::path(node.record.nodeType, node.record.scriptId, true));
        for (const auto& p : paths) {
            const std::string target = volumePath(p);
            // Two leaves may share a script ID only if their encoded scripts match; the first
            // leaf's outline line is kept, so the later leaf's error names where the ID was first
            // used.
            const auto [it, fresh] = writtenBy.emplace(target, node.line);
            if (!fresh && files[target] != bytes)
                errors.push_back({outlineFile, node.line, 0,
                                  "script ID " + std::to_string(node.record.scriptId) + " is used on line " +
                                      std::to_string(it->second) + " for a different script"});
            files[target] = bytes;
        }
    }

    if (outline.keyStepsPresent) {
        std::vector<std::string> records;
        for (const auto& step : outline.keySteps)
            records.push_back(step.record);
        std::string text = KeyStepFile::joinRecords(records);
        // When the volume's key-step text lacked its final CR LF, the rebuilt text drops it again
        // so the file comes out byte for byte as it was.
        if (outline.keyStepsUnterminated && text.size() >= 2)
            text.resize(text.size() - 2);
        try {
            files[volumePath(KeyStepFile::kPath)] = KeyStepFile::encode(text);
        } catch (const std::length_error&) {
            errors.push_back({outlineFile, 0, 0, "the key steps take " + std::to_string(text.size()) +
                                                     " bytes; the key-step file holds at most 32767"});
        }
    }

    for (const int tier : {1, 2, 4}) {
        const int digit = SearchFile::tierDigit(tier);
        const auto given = outline.explicitSearch.find(digit);
        // Lists kept explicitly in the outline take precedence over those derived from keywords;
        // explicitSearch is keyed by the tier's digit, not by the tier.
        const auto keywords = given != outline.explicitSearch.end() ? given->second : SearchIndex::keywords(outline, tier);
        try {
            files[std::string(kMediaRoot) + SearchFile::path(tier)] = SearchFile::encode(keywords);
        } catch (const std::length_error& e) {
            errors.push_back({outlineFile, 0, 0, std::string("search file ") + std::to_string(digit) + ": " + e.what()});
        }
    }

    // Any new fault discards every file, so no partial volume can be written.
    if (errors.size() != faultsBefore)
        files.clear();
    return files;
}

// Stops at the first file that cannot be written; files written before it stay, and no pruning
// happens.
bool VolumeBuilder::write(const Files& files, const std::filesystem::path& volume, std::string& error)
{
    namespace fs = std::filesystem;
    for (const auto& [relative, bytes] : files) {
        const fs::path path = volume / relative;
        std::error_code ec;
        fs::create_directories(path.parent_path(), ec);
        std::string why;
        if (!writeFileAtomically(path, bytes, &why)) {
            error = "cannot write " + path.string() + ": " + why;
            return false;
        }
    }
    // Scripts of items the source no longer has would otherwise linger in the volume.
    for (const char* folder : {"learning", "question", "helps", "help"}) {
        const fs::path dir = volume / kMediaRoot / "mathdemo" / "database" / folder;
        std::error_code ec;
        if (!fs::is_directory(dir, ec))
            continue;
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            const std::string relative =
                std::string(kMediaRoot) + "mathdemo/database/" + folder + "/" + entry.path().filename().string();
            if (entry.is_regular_file() && !files.count(relative))
                fs::remove(entry.path(), ec);
        }
    }
    return true;
}
