/*
 * Builds a course source from an outline text and the scripts its leaves name, either from a
 * folder on disk or from texts in memory, and writes it back as readable files. Both loaders go
 * through assemble and differ only in the lookup that fetches a script's text by its
 * source-relative name. Every fault is appended to the caller's list rather than stopping the
 * load, so one pass reports all of them. Saving converts each script back to readable text and
 * refuses any name that is absolute or climbs out with "..".
 */
#include "authoring/CourseSource.h"
#include "authoring/OutlineParser.h"
#include "authoring/OutlineWriter.h"
#include "authoring/SourceText.h"
#include "authoring/VolumeFile.h"
#include "course/AtomicFile.h"
#include "platform/MediaStore.h"
#include <set>

namespace {

// Scripts named by the outline, read through a lookup so that files and texts share one path.
template <class Lookup>
CourseSource assemble(const std::string& outlineText, Lookup lookup, std::vector<SourceError>& errors)
{
    CourseSource source;
    auto parsed = OutlineParser::parse(outlineText, CourseSource::kOutlineFile);
    errors.insert(errors.end(), parsed.errors.begin(), parsed.errors.end());
    source.outline = std::move(parsed.outline);
    // Several leaves may share one script file, and the set makes each file read, converted and
    // reported only once.
    std::set<std::string> seen;
    for (const auto& node : source.outline.nodes) {
        if (!node.isLeaf() || node.noScript)
            continue;
        const std::string file = source.outline.scriptFileOf(node);
        if (!seen.insert(file).second)
            continue;
        std::string why;
        const auto text = lookup(file, why);
        // A lookup that fails without a reason gets the "does not exist" hint, while one that sets
        // why has its reason shown instead.
        if (!text) {
            errors.push_back({CourseSource::kOutlineFile, node.line, 0,
                              "the script file " + file +
                                  (why.empty() ? " does not exist (write it, or mark the item \"noscript\")" : " " + why)});
            continue;
        }
        // Conversion faults are told against the script file, and its bytes are kept even when
        // there are faults.
        const auto converted = SourceText::toCourse(*text, true);
        for (const auto& f : converted.faults)
            errors.push_back({file, f.line, f.column, f.message});
        source.scripts[file] = converted.bytes;
    }
    return source;
}

bool safeRelative(const std::string& file)
{
    const std::filesystem::path p(file);
    if (p.is_absolute())
        return false;
    // Every path component is checked, so "a/../../x" is refused as well as "../x".
    for (const auto& part : p)
        if (part == "..")
            return false;
    return true;
}

} // namespace

CourseSource CourseSource::load(const std::filesystem::path& folder, std::vector<SourceError>& errors)
{
    const auto outlineText = readWholeFile(folder / kOutlineFile, kLargestFile);
    if (!outlineText) {
        errors.push_back({(folder / kOutlineFile).string(), 0, 0, "cannot read the outline file"});
        return {};
    }
    return assemble(
        *outlineText,
        [&](const std::string& file, std::string& why) -> std::optional<std::string> {
            // An absolute name or one with ".." is read as nothing and with no reason, so it is
            // reported as a missing file.
            if (!safeRelative(file))
                return std::nullopt;
            // A folder or a FIFO where the script belongs is named for what it is. A source may
            // take a script through a link from elsewhere: only the volume must hold its files.
            const VolumeFile found = VolumeFile::find(folder, file);
            if (found.kind == VolumeFile::Kind::LinkOutside)
                return readWholeFile(found.path, kLargestFile);
            why = found.fault();
            return found.usable() ? readWholeFile(found.path, kLargestFile) : std::nullopt;
        },
        errors);
}

CourseSource CourseSource::fromTexts(const std::string& outlineText, const std::map<std::string, std::string>& scriptTexts,
                                     std::vector<SourceError>& errors)
{
    return assemble(
        outlineText,
        [&](const std::string& file, std::string&) -> std::optional<std::string> {
            const auto it = scriptTexts.find(file);
            return it == scriptTexts.end() ? std::nullopt : std::optional<std::string>(it->second);
        },
        errors);
}

std::map<std::string, std::string> CourseSource::readableFiles() const
{
    std::map<std::string, std::string> files;
    files[kOutlineFile] = OutlineWriter::write(outline);
    for (const auto& [file, bytes] : scripts)
        files[file] = SourceText::toReadable(bytes, true);
    return files;
}

bool CourseSource::save(const std::filesystem::path& folder, std::string& error) const
{
    // Files are written in the map's key order, and a failure stops there and leaves the files
    // already written in place.
    for (const auto& [file, text] : readableFiles()) {
        if (!safeRelative(file)) {
            error = "refusing to write " + file + " outside the source folder";
            return false;
        }
        const auto path = folder / file;
        std::error_code ec;
        // A failure to create the folders is not reported here: the write that follows fails and
        // gives the reason.
        std::filesystem::create_directories(path.parent_path(), ec);
        std::string why;
        if (!writeFileAtomically(path, text, &why)) {
            error = "cannot write " + path.string() + ": " + why;
            return false;
        }
    }
    return true;
}
