#include "FormulaCommand.h"
#include "tools/FormulaNotation.h"
#include <cstdio>

int formulaCommand(const std::vector<std::string>& args)
{
    const bool encode = args.size() == 2 && args[0] == "encode";
    if (!encode && !(args.size() == 2 && args[0] == "decode")) {
        std::fputs("usage:\n  quorvanta-course formula encode \"NOTATION\"\n  quorvanta-course formula decode HEX\n", stderr);
        return 2;
    }
    const FormulaNotation::Result result = encode ? FormulaNotation::encode(args[1]) : FormulaNotation::decode(args[1]);
    if (!result.ok()) {
        std::fprintf(stderr, "formula %s: %s\n", args[0].c_str(), result.error.c_str());
        return 1;
    }
    std::printf("%s\n", result.text.c_str());
    // An expected answer must be what a pupil can build in the editor, or no pupil can ever match it.
    const std::string hex = encode ? result.text : FormulaNotation::encode(result.text).text;
    if (const std::string why = FormulaNotation::whyNotEnterable(hex); !why.empty())
        std::fprintf(stderr, "warning: no pupil can enter this formula: %s\n", why.c_str());
    return 0;
}
