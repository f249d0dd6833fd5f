#pragma once
#include <string>
#include <vector>

// quorvanta-course formula encode "NOTATION" | formula decode HEX
// Writes a formula's raw data from the readable notation, or reads raw data back into it.
// `args` are the words after "formula". Returns the tool's exit code.
int formulaCommand(const std::vector<std::string>& args);
