#pragma once
#include "authoring/SourceError.h"
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// Prints course faults as the checks find them and counts every one, so that the closing line and
// the exit status account for each warning and error printed, whichever check reported it.
class FaultReport {
public:
    // Relative file names are shown below `folder` (a source folder), when one is given.
    explicit FaultReport(std::FILE* out, std::filesystem::path folder = {});

    void add(SourceError fault);
    void add(const std::vector<SourceError>& faults);

    int errors() const { return errors_; }
    int warnings() const { return warnings_; }
    // "quorvanta-course: 2 errors, 1 warning" followed by the note.
    std::string summary(const std::string& note = {}) const;
    // Prints the summary line; 1 when any error was reported, else 0.
    int finish(const std::string& note = {}) const;

private:
    std::FILE* out_;
    std::filesystem::path folder_;
    int errors_ = 0;
    int warnings_ = 0;
};
