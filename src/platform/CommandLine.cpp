/*
 * Turns the program's arguments into a CommandLine. Options may be written "--name value" or
 * "--name=value". Anything that is not an option is collected as a positional argument, and
 * parsing stops at the first error. The learner file is not taken from those arguments directly:
 * they are joined behind the quoted program path into a raw line, and
 * learnerFileFromRawCommandLine extracts it, so several positional arguments join with blanks into
 * one name. Checks between --tier, --preview and positional arguments run last.
 */
#include "platform/CommandLine.h"
#include <charconv>

// Example: program "/p/q" and rest {"a.QVM"} give "/p/q" in quotes, then a blank and a.QVM;
// arguments are not quoted.
std::string rebuildRawCommandLine(const std::string& programPath, const std::vector<std::string>& rest)
{
    std::string line = "\"" + programPath + "\"";
    for (const std::string& arg : rest)
        line += " " + arg;
    return line;
}

std::string learnerFileFromRawCommandLine(const std::string& raw)
{
    if (raw.size() < 2)
        return {};
    const char delimiter = raw.front() == '"' ? '"' : ' ';
    const size_t at = raw.find(delimiter, 1);
    if (at == std::string::npos)
        return {};
    // Positions counted from 1, as the rule is stated: the line must be at least four characters
    // longer than the delimiter's position.
    const size_t position = at + 1;
    // Traced: for the quoted "/p/q" followed by " a.QVM", the closing quote is at index 5, so
    // position is 6; the size is 12 and 12 >= 10, so the name is kept. A name of one or two
    // characters gives a line shorter than 10 and is dropped, because the separating blank counts.
    if (raw.size() < position + 4)
        return {};
    const size_t first = raw.find_first_not_of(' ', at + 1);
    // Only leading blanks are removed; trailing ones stay in the name.
    return first == std::string::npos ? std::string() : raw.substr(first);
}

std::string CommandLine::usage()
{
    return "Usage: quorvanta [OPTIONS] [LEARNER_FILE]\n"
           "\n"
           "A mathematics tutor for pupils preparing for their examination.\n"
           "\n"
           "Options:\n"
           "  --media DIR      use the course volume in DIR (the folder holding brindlemath/)\n"
           "  --zoom N         show every window N times its design size (1 to 4)\n"
           "  --audio MODE     speech output: auto (default), real (sound device) or timed (silent)\n"
           "  --preview ITEM   open one learning point or question on its own, as a pupil\n"
           "                   sees it (learning/ID7, question/ID31), with no learner file\n"
           "  --tier H|I|F     the tier of the pupil for --preview (default: the item's first)\n"
           "  --help           show this help and stop\n"
           "  --version        show the program version and stop\n"
           "\n"
           "LEARNER_FILE is a learner file (.QVM) to open at start.\n";
}

CommandLine CommandLine::parse(const std::vector<std::string>& args)
{
    CommandLine cl;
    std::vector<std::string> rest;
    // Returns false for any other argument, so the chain tries the next option. "--zoom=" yields
    // an empty value. A missing value sets the error and also returns false; the final branch then
    // keeps that message.
    auto valueOf = [&](size_t& i, const std::string& name, std::string& out) -> bool {
        const std::string& arg = args[i];
        if (arg.size() > name.size() && arg.compare(0, name.size() + 1, name + "=") == 0) {
            out = arg.substr(name.size() + 1);
            return true;
        }
        if (arg == name) {
            if (i + 1 >= args.size()) {
                cl.error = name + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        }
        return false;
    };
    bool optionsEnded = false;
    // Starts at 1 to skip the program path.
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string value;
        // Empty strings and everything after "--" are positional; a lone "-" ends as an unknown
        // option.
        if (optionsEnded || arg.empty() || arg[0] != '-') {
            rest.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--version") {
            cl.version = true;
        } else if (arg == "--exit-after-first-paint") {
            cl.exitAfterFirstPaint = true;
        } else if (valueOf(i, "--media", value)) {
            cl.mediaFolder = value;
        } else if (valueOf(i, "--zoom", value)) {
            int zoom = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), zoom);
            // The end check rejects "2x", and from_chars rejects "+2" and " 2"; 0 and 5 fail the
            // range.
            if (ec != std::errc() || end != value.data() + value.size() || zoom < 1 || zoom > 4)
                cl.error = "--zoom takes a whole number from 1 to 4";
            else
                cl.zoom = zoom;
        } else if (valueOf(i, "--preview", value)) {
            if (value.empty())
                cl.error = "--preview names an item such as learning/ID7 or question/ID31";
            else
                cl.preview = value;
        } else if (valueOf(i, "--tier", value)) {
            // Any other value, the empty one included, gives 0 and the error.
            cl.previewTier = value == "H" ? 1 : value == "I" ? 2 : value == "F" ? 4 : 0;
            if (cl.previewTier == 0)
                cl.error = "--tier takes H, I or F";
        } else if (valueOf(i, "--audio", value)) {
            if (value != "auto" && value != "real" && value != "timed")
                cl.error = "--audio takes auto, real or timed";
            else
                cl.audio = value;
        } else if (cl.error.empty()) {
            cl.error = "unknown option " + arg;
        }
        // Arguments after the first error are ignored, but the learner file is still built from
        // the positional arguments gathered so far.
        if (!cl.error.empty())
            break;
    }
    // An empty argument list gets a placeholder path so the raw-line rule still applies.
    const std::string program = args.empty() ? std::string("quorvanta") : args[0];
    cl.learnerFile = learnerFileFromRawCommandLine(rebuildRawCommandLine(program, rest));
    // These checks run only when no earlier error was found.
    if (cl.error.empty() && cl.previewTier != 0 && cl.preview.empty())
        cl.error = "--tier goes with --preview";
    if (cl.error.empty() && !cl.preview.empty() && !rest.empty())
        cl.error = "--preview opens no learner file";
    return cl;
}
