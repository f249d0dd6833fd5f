/*
 * Maps a subject number to its strong, shade and wash colours. Subjects 1 to 4 each get their own
 * theme, and any other number falls back to the grey plain theme.
 */
#include "pictures/SubjectColours.h"

namespace demo_media {

SubjectColours subjectColours(int subject) {
    switch (subject) {
    case 1: return {JacketBlue, JacketBlueShade, QColor(222, 234, 250)};
    case 2: return {TunicGreen, TunicGreenShade, QColor(224, 244, 222)};
    case 3: return {Violet, VioletShade, QColor(236, 226, 246)};
    case 4: return {Jumper, JumperShade, QColor(252, 234, 212)};
    default: return {KeyGreyDark, SteelDark, QColor(240, 240, 240)};
    }
}

}  // namespace demo_media
