#pragma once
// The program's own icon (the same drawing as resources/org.quorvanta.Quorvanta.svg) as PNG
// files at the sizes desktops ask for.

#include <QImage>

#include <filesystem>
#include <vector>

namespace demo_media {

// The icon at size × size pixels, drawn from its 64-pixel design.
QImage drawAppIcon(int size);

// Writes FOLDER/<size>/org.quorvanta.Quorvanta.png for every usual icon size; returns the files.
std::vector<std::filesystem::path> writeAppIcons(const std::filesystem::path& folder);

}  // namespace demo_media
