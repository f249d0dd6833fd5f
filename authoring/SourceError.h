#pragma once
#include <string>

// A fault in a course source or volume, with the place a person can go and fix it. line and
// column are 1-based; 0 when the fault has no line (a missing file, a whole-file problem).
struct SourceError {
    std::string file;
    int line = 0;
    int column = 0;
    std::string message;
    bool warning = false;

    // "file:line:column: error: message", leaving out what is not known.
    std::string text() const;
};
