#include "FuzzInput.h"
#include "authoring/CourseSource.h"
#include "authoring/OutlineParser.h"
#include "authoring/SourceText.h"
#include <map>

// The course tool's source reader. The input is an outline, then after each NUL one script text;
// the scripts are handed to the leaves of the outline in order. Readable text that converts must
// convert back to the same course bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input = fuzzBytes(data, size);
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t nul = input.find('\0', from);
        parts.push_back(input.substr(from, nul == std::string_view::npos ? std::string_view::npos : nul - from));
        if (nul == std::string_view::npos)
            break;
        from = nul + 1;
    }

    for (const bool multiLine : {true, false}) {
        const SourceText::Result course = SourceText::toCourse(parts.front(), multiLine);
        if (course.ok()) {
            const SourceText::Result again = SourceText::toCourse(SourceText::toReadable(course.bytes, multiLine), multiLine);
            FUZZ_REQUIRE(again.ok() && again.bytes == course.bytes);
        }
    }

    const OutlineParser::Result outline = OutlineParser::parse(parts.front(), CourseSource::kOutlineFile);
    std::map<std::string, std::string> scripts;
    std::size_t next = 1;
    for (const OutlineNode& node : outline.outline.nodes) {
        if (!node.isLeaf() || node.noScript || next >= parts.size())
            continue;
        scripts[outline.outline.scriptFileOf(node)] = std::string(parts[next++]);
    }
    std::vector<SourceError> errors;
    const CourseSource source = CourseSource::fromTexts(std::string(parts.front()), scripts, errors);
    if (errors.empty()) {
        // What the tool writes back (dump) must read in again as the same course.
        std::map<std::string, std::string> files = source.readableFiles();
        const std::string outlineText = files.at(CourseSource::kOutlineFile);
        files.erase(CourseSource::kOutlineFile);
        std::vector<SourceError> againErrors;
        const CourseSource again = CourseSource::fromTexts(outlineText, files, againErrors);
        FUZZ_REQUIRE(againErrors.empty());
        FUZZ_REQUIRE(again.scripts == source.scripts);
        FUZZ_REQUIRE(again.outline.courseMap() == source.outline.courseMap());
    }
    return 0;
}
