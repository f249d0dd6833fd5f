#pragma once
#include <optional>
#include <string>
#include <vector>

// quorvanta [--media DIR] [--zoom N] [--audio=auto|real|timed] [--help] [--version] [LEARNER_FILE]
// quorvanta [--media DIR] --preview learning/ID7|question/ID31 [--tier H|I|F] [--zoom N] [--audio=...]
struct CommandLine {
    std::optional<std::string> mediaFolder;
    int zoom = 0; // 0: chosen from the screen size
    std::string audio = "auto";
    bool help = false;
    bool version = false;
    // Hidden (not in the usage text): end the program once the topic menu has been painted for
    // the first time. The start-up benchmark measures with it.
    bool exitAfterFirstPaint = false;
    // An item to open on its own, as named by the course ("learning/ID7"); empty for a normal run.
    std::string preview;
    int previewTier = 0;     // 1, 2 or 4 from --tier H|I|F; 0: chosen from the item
    std::string learnerFile; // from the raw command line rule, may be empty
    std::string error;       // a usage error to report, empty when the line was understood

    static CommandLine parse(const std::vector<std::string>& args); // args[0] is the program path
    static std::string usage();
};

// The program path quoted, followed by each remaining argument after one blank: the command line
// as the system would have handed it to the program.
std::string rebuildRawCommandLine(const std::string& programPath, const std::vector<std::string>& rest);

// The learner file named on a raw command line: after the program path (which ends at the closing
// double quote, or at the first blank when the line does not start with a quote), provided the
// line goes on for at least four more characters; leading blanks are removed. Empty otherwise.
std::string learnerFileFromRawCommandLine(const std::string& raw);
