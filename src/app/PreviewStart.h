#pragma once
#include "course/PreviewItem.h"
#include <string>
#include <variant>

class MediaStore;

// The item of "--preview ITEM [--tier T]" found on the course volume before any window opens, so
// that a wrong name is told on the terminal at once: the place the course walk finds it, or the
// message to print.
std::variant<PreviewPlace, std::string> findPreviewPlace(const std::string& itemText, int tier, MediaStore& media);
