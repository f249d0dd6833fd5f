#pragma once
#include <string>

// A font the way windows and scripts name it: a family name as the course writes it ("Ziduza8",
// "Arial", "MS Sans Serif"), a size in points and the three style switches. ProgramFonts turns it
// into the real font.
struct FontChoice {
    std::string name = "Ziduza8";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    // The size as the renderers count it: whole points (8.25 counts as 8).
    int wholeSize() const;

    bool operator==(const FontChoice&) const = default;
};
