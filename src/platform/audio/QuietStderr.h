#pragma once

// While alive, whatever is written to the process's standard error goes nowhere. The sound
// libraries below SDL print a page of complaints on a machine without sound while SDL tries each
// backend; the program says nothing when it falls back to timed speech, so neither may they.
class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};
