#pragma once
#include "core/Services.h"
#include <string>

class CourseLinks;
class PrinterPort;

// File > Print for a learning point. Its script runs from start to end at once in a learning-point
// engine of its own that no window shows (fast-forward and the fast engine: no pauses, no speech,
// no tutor animation; no links followed, nothing asked of the run control, none of the script's
// faults told again), and its key points go to the printer as one document
// (LearningPointEngine::printout). The learning point on show and the session are left as they
// were.
class LpPrintRun {
public:
    // course: the subject area and key-step titles of the learning point on show.
    LpPrintRun(const Services& services, CourseLinks& course);

    // Begins the document, prints and ends it. False when anything failed; what was sent is then
    // dropped.
    bool print(const std::string& script, const std::string& learningPointName, PrinterPort& printer);

private:
    Services services_;
    CourseLinks& course_;
};
