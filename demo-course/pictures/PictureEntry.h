#pragma once
// One row of the picture list: which file, how big, whether it is a sprite, who draws it.

#include <string>

namespace demo_media {

// Where a file goes: the media volume (path relative to MediaRoot, in the course's backslash
// spelling) or the program's own image set (path relative to the program-image folder).
enum class Destination { Media, Program };

// The artist family that draws a row; within a family the file's stem picks the drawing.
enum class Art {
    LpBackground, QuestionBackground, MenuBackground, StaffRoom, StaffWipe, Desk, DeskWipe,
    QueryTutor, DialogBackground,
    Vav, Zud, RazVaz, Ziv,
    CalculatorFace, CalculatorKey,
    UtilityIcon, Clock, ClockDigit, PanelButton, QuestionIcon, MenuPicture, UnitTreeIcon,
    DragIcon, Content
};

struct PictureEntry {
    Destination destination;
    std::string path;  // backslash separated, e.g. "animate\\babrit01.dib"
    int width;
    int height;
    bool sprite;       // background drawn in the transparent palette entry
    Art art;
    int variant;       // subject area, utility number, digit ... as the family needs
    int x;             // tutor layers: offset from the tutor position; others: design position
    int y;
    const char* what;  // what the picture shows

    std::string fileName() const;  // the part after the last backslash
    std::string stem() const;      // fileName() without its extension, as written
    bool isIcon() const;           // ".ico"
};

}  // namespace demo_media
