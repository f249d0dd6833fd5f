#pragma once
#include <string>
#include <vector>

// "class FOLDER [--html FILE] [--csv FILE] [--media DIR]": reports every learner file in the
// folder for a teacher, measured against the course of the volume (found as the program finds
// it when --media names none). Without --html or --csv the CSV goes to standard output. Files that cannot be read are
// named on standard error with the reason and the rest are still reported.
// -1 when the arguments are not understood.
int classCommand(const std::vector<std::string>& args);
