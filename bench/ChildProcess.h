#pragma once
#include <chrono>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// One run of another program: its wall time from start to exit and its peak resident memory.
struct ChildRun {
    bool ok = false;          // started and exited with code 0
    double microseconds = 0;
    double peakMegabytes = 0; // the child's largest resident set
};

// Runs a program with its arguments (stdout and stderr discarded) and waits for it.
inline ChildRun runChild(const std::vector<std::string>& command)
{
    std::vector<char*> argv;
    for (const std::string& arg : command)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (FILE* quiet = std::freopen("/dev/null", "w", stdout))
            (void)quiet;
        if (FILE* quiet = std::freopen("/dev/null", "w", stderr))
            (void)quiet;
        execv(argv[0], argv.data());
        _exit(127);
    }
    ChildRun result;
    if (child < 0)
        return result;
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    result.microseconds = took.count();
    result.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return result;
}
