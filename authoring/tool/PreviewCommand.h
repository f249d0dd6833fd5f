#pragma once
#include <string>
#include <vector>

// "preview SOURCE_DIR ITEM [--tier H|I|F] [--zoom N] [--audio MODE]": builds the source into a
// temporary volume that borrows the pictures and speech of the volume beside the program, opens
// the program on the item and returns its exit status.
// -1 when the arguments are not understood.
int previewCommand(const std::vector<std::string>& args);
