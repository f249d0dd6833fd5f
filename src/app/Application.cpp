#include "app/Application.h"
#include "platform/CommandLine.h"
#include <QApplication>
#include <cstdio>

int runQuorvanta(int argc, char* argv[])
{
    std::vector<std::string> args(argv, argv + argc);
    const CommandLine cl = CommandLine::parse(args);
    if (!cl.error.empty()) {
        std::fprintf(stderr, "quorvanta: %s\n\n%s", cl.error.c_str(), CommandLine::usage().c_str());
        return 2;
    }
    if (cl.help) {
        std::fputs(CommandLine::usage().c_str(), stdout);
        return 0;
    }
    QApplication app(argc, argv);
    return 0;
}
