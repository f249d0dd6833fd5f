#pragma once
#include <QImage>
#include <filesystem>
#include <string>

// The program's own pictures (desk, utility icons, clock, panel buttons, ...): 8-bit bitmaps made
// with the program and kept in the folder "program-images" of the program folder.
class ProgramImages {
public:
    static void setFolder(const std::filesystem::path& folder);
    static const std::filesystem::path& folder();
    // The picture as stored (8-bit pictures keep their palette); a null image when it is missing
    // or damaged, so windows fall back to drawing without it.
    static QImage load(const std::string& name);
    // The picture ready to paint: 8-bit pictures in 32-bit colour, so that painting is a copy.
    static QImage loadOpaque(const std::string& name);
    // The picture ready to paint with its see-through pixels (the sprite mask's transparent
    // palette entry) made transparent.
    static QImage loadTransparent(const std::string& name);
};
