#pragma once
#include "authoring/CourseOutline.h"
#include "presenter/KeyStepTable.h"
#include <filesystem>

// The key-step table a question is judged against, as the program would read it: from the
// outline of a course source (what "build" writes) or from a media volume's key-step file.
namespace TrialKeySteps {

KeyStepTable fromOutline(const CourseOutline& outline);
// `volume` is the folder that holds brindlemath/ (or MediaRoot itself). An empty table when the
// volume has no key-step file.
KeyStepTable fromVolume(const std::filesystem::path& volume);
// The folder that holds brindlemath/ for a volume given either way; nothing for no volume.
std::optional<std::filesystem::path> volumeFolder(const std::filesystem::path& given);

}
