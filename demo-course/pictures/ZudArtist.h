#pragma once
// Zud, the tutor of the second subject area: a young knight in a green tunic with a sword,
// standing beside an easel that shows a number sequence.

#include "pictures/PictureEntry.h"

#include <QPainter>

namespace demo_media {

void drawZudFrame(QPainter& p, const PictureEntry& entry);
void drawZudAtRest(QPainter& p);  // tutor coordinates; the figure spans x 80..207

}  // namespace demo_media
