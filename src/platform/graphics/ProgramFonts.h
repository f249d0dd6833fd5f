#pragma once
#include "platform/graphics/FontChoice.h"
#include <QFont>
#include <QString>
#include <string_view>

// The program's fonts, loaded from the Debian font packages by file path so that text measures the
// same on every machine whatever the desktop has installed. Liberation Sans stands in for every
// "Arial" and "MS Sans Serif" run (it has Arial's metrics); DejaVu Sans is the body font that stands
// in for the display font "Ziduza8".
class ProgramFonts {
public:
    // Makes sure Qt offers every font file, once: files the system has installed already are
    // offered as they are, the others are registered with Qt. Needs a QGuiApplication. Returns true
    // when every file was found; missing files leave Qt's own fallback in place.
    static bool load();

    static QString bodyFamily();
    static QString headingFamily();
    // The real family for a name used by the course.
    static QString familyFor(std::string_view courseName);
    // Points at the screen resolution the pages were designed for (96 dots per inch): 8.25 points
    // is an 11-pixel font, 12 points 16 pixels.
    static int pixelSize(double points);
    // The real font; `algebraLetter` asks for the italic face that draws formula letters.
    static QFont font(const FontChoice& spec, bool algebraLetter = false);
};
