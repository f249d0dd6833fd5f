#pragma once
#include <filesystem>

// Starts the companion launcher "QuorvantaMenu" (beside the program folder, argument "dera") and
// waits 1500 ms with the event loop running. Returns false, doing nothing, when it is not there.
bool startLauncherProgram(const std::filesystem::path& programFolder, bool maximised);
