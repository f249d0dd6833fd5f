// Writes small, valid inputs for every fuzz target whose format the demo course volume does not
// provide (or all of them when the volume has not been built): fuzzing from valid files reaches
// the deep paths of a reader within seconds instead of minutes.
#include "authoring/CourseSource.h"
#include "core/SessionState.h"
#include "course/CourseMap.h"
#include "course/KeyStepFile.h"
#include "course/LearnerFile.h"
#include "course/LearnerRecord.h"
#include "course/ScriptFile.h"
#include "course/SearchFile.h"
#include "tools/NumberTexts.h"
#include "tools/ToolClipboardText.h"
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Writes one seed as root/target/name after creating the target's folder, so each target's corpus
// is a folder named after it.
static void put(const fs::path& root, const std::string& target, const std::string& name, const std::string& bytes)
{
    fs::create_directories(root / target);
    std::ofstream(root / target / name, std::ios::binary) << bytes;
}

// The demo course source gives the engines' targets their scripts in course bytes, the renderer
// its text lines, and the course tool's reader its outline with the first scripts.
static void putDemoCourse(const fs::path& root, const fs::path& source)
{
    std::vector<SourceError> errors;
    // Any load error drops all the demo seeds, but the built-in seeds in main are still written.
    const CourseSource course = CourseSource::load(source, errors);
    if (!errors.empty()) {
        std::fprintf(stderr, "make_seeds: the demo course source does not load; no seeds from it\n");
        return;
    }
    int markupLines = 0;
    // Scripts under learning/ seed the learning-point engine and those under question/ seed the
    // question engine; every other script is left out.
    for (const auto& [file, bytes] : course.scripts) {
        const std::string name = fs::path(file).filename().string();
        if (file.rfind("learning/", 0) == 0) {
            put(root, "fuzz_learning_point", name, bytes);
            // Splits each learning script on CRLF. A line becomes a renderer seed when it holds a
            // # and does not start with @, up to 60 lines across all scripts.
            std::size_t from = 0;
            while (from < bytes.size() && markupLines < 60) {
                std::size_t end = bytes.find("\r\n", from);
                if (end == std::string::npos)
                    end = bytes.size();
                const std::string line = bytes.substr(from, end - from);
                if (line.find('#') != std::string::npos && line[0] != '@')
                    put(root, "fuzz_markup_renderer", "line" + std::to_string(++markupLines), line);
                // Steps past the CRLF; after the last line end equals the size, so from passes the
                // end and the loop stops.
                from = end + 2;
            }
        } else if (file.rfind("question/", 0) == 0) {
            put(root, "fuzz_question_engine", name, bytes);
        }
    }
    const auto readable = course.readableFiles();
    // The seed is the outline text followed by up to three leaf scripts, each after a NUL, which
    // is the layout fuzz_course_source splits on. Only leaves that have a script count toward the
    // three.
    std::string outlineAndScripts = readable.at(CourseSource::kOutlineFile);
    int scripts = 0;
    for (const OutlineNode& node : course.outline.nodes) {
        const auto script = readable.find(course.outline.scriptFileOf(node));
        if (!node.isLeaf() || script == readable.end() || ++scripts > 3)
            continue;
        outlineAndScripts += '\0' + script->second;
    }
    put(root, "fuzz_course_source", "demo-course", outlineAndScripts);
}


int main(int argc, char** argv)
{
    // Any other argument count prints the usage and exits with 2.
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: make_seeds <corpus folder> [demo course source folder]\n");
        return 2;
    }
    const fs::path root = argv[1];
    // Demo seeds are written only when a course source folder is given.
    if (argc == 3)
        putDemoCourse(root, argv[2]);

    LearnerRecord record;
    SessionState state;
    // A default learner file, then the same record with a comma separator, so both separators
    // reach the corpus.
    put(root, "fuzz_learner_file", "new-learner", writeLearnerFile(record, state));
    state.decimalSeparator = ',';
    put(root, "fuzz_learner_file", "comma-learner", writeLearnerFile(record, state));

    CourseMap map;
    map.nextFreeId = 4;
    // Seven records make a small map, and writeCourseMap turns them into the round-trip target's
    // seed.
    map.records = {{0, 1, 0, "Course", 7}, {1, 1, 0, "Number", 7}, {2, 1, 0, "Fractions", 7},
                   {3, 1, 0, "Adding", 7}, {4, 3, 1, "Adding fractions", 7}, {4, 2, 2, "Try one @ home", 3},
                   {4, 4, 3, "Help", 4}};
    put(root, "fuzz_course_map", "small-map", writeCourseMap(map));

    put(root, "fuzz_script_file", "script", ScriptFile::encode("@text 10,20\r\nHalf of 3/4 is 3/8.\r\n@wait 5\r\n"));
    // Four bytes with an explicit length, so the zero byte is kept; a plain literal would end at
    // it.
    put(root, "fuzz_script_file", "short", std::string("\x10\x00" "ab", 4));

    // Each record begins with a number, including a negative one and a two-digit one.
    put(root, "fuzz_key_step_file", "steps",
        KeyStepFile::encode(KeyStepFile::joinRecords({"1 Find a common denominator", "2 Add the tops",
                                                      "-3 Simplify", "12 Cancel down"})));

    put(root, "fuzz_search_file", "keywords",
        SearchFile::encode({{"fraction", {{"Adding fractions", "mathdemo\\database\\learning\\ID1.txt"},
                                          {"Try one", "mathdemo\\database\\question\\ID2.txt"}}},
                            {"angle", {{"Angles", "mathdemo\\database\\learning\\ID5.txt"}}}}));

    // Includes an empty line and a last line with no CRLF.
    put(root, "fuzz_program_text", "texts", "Yes\r\nNo\r\nCancel\r\n\r\nRetry\r\nlast without end");

    // Two topics, a link between them, a list item and inline styles.
    put(root, "fuzz_help_file", "topics",
        "#title Help\r\n#topic 1 Contents\r\nSee {link 2 the calculator}.\r\n* a list item\r\n#topic 2 Calculator\r\n"
        "**Bold** and _underline_.\r\n");

    using namespace NumberCodes;
    // A standard-form number built from NumberCodes bytes, shared by the clipboard seed and the
    // number-text seed.
    const std::string standard = std::string("3.2") + byte(kTimes) + "10" + byte(kSuperscriptMinus) + byte(kSuperscriptZero + 4);
    put(root, "fuzz_tool_clipboard_text", "number", ToolClipboardText::make(ToolTextFlags::Number, "3.25"));
    put(root, "fuzz_tool_clipboard_text", "unit", ToolClipboardText::make(ToolTextFlags::Number | ToolTextFlags::Unit, "12 cm"));
    put(root, "fuzz_tool_clipboard_text", "formula", ToolClipboardText::make(ToolTextFlags::Formula, "0A000501E73D0E00"));
    put(root, "fuzz_tool_clipboard_text", "standard", ToolClipboardText::make(ToolTextFlags::Number, standard));

    // The same hex text as the formula clipboard seed, here given as raw data.
    put(root, "fuzz_formula_raw_data", "fraction", "0A000501E73D0E00");
    put(root, "fuzz_formula_raw_data", "powers", "0A830C0012020E8B");

    put(root, "fuzz_number_texts", "standard", standard);
    put(root, "fuzz_number_texts", "fraction", std::string("2") + byte(kFractionSeparator) + "3" + byte(kFractionSeparator) + "4");
    put(root, "fuzz_number_texts", "exponent", "-1.5e-7cm");

    // The first byte's low bit picks the separator, 0 for point and 1 for comma. The lengths are
    // explicit because the seeds hold NUL bytes.
    put(root, "fuzz_calculator_keys", "sum", std::string("\x00" "12.5+3*(4-1)\r", 14));
    put(root, "fuzz_calculator_keys", "functions", std::string("\x01" "2y10=qsctgdxf3f4+1f2\r%p", 24));
    // The 0x16 byte is Ctrl+V, so "2,5" up to the NUL becomes the pasted value. Its first byte '2'
    // is even, so the flag passed with the value is false.
    put(root, "fuzz_calculator_keys", "paste", std::string("\x00" "m5b\x16" "2,5\x00" "+nL\r", 13));
    return 0;
}
