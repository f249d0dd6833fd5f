#pragma once
#include <QRect>
#include <cstdint>
#include <string>

// One text the learning-point page drew, kept so that the page can be drawn again.
struct PrintRecord {
    int x = 0;
    int y = 0;
    std::string text;            // as passed in, line suffix included
    std::uint32_t colour = 0;    // &HBBGGRR
    int methodTag = 0;           // key point whose method text this is; 0 for ordinary text
    int definitionTag = 0;       // the same for definition text
    // Where the record's last plain stretch was drawn, for erasing method and definition text.
    // Starts off the surface.
    QRect box{500, 500, 0, 0};
};
