#pragma once
// Vav, the tutor of the first subject area: a cheerful teacher in a blue jacket with a pointer
// stick and a pocket calculator. Faces right, walks right.

#include "pictures/PictureEntry.h"

#include <QPainter>

namespace demo_media {

// Draws the frame named by the entry's stem, cropped to its layer (entry.x/y is the offset).
void drawVavFrame(QPainter& p, const PictureEntry& entry);
// The whole figure at rest, in tutor coordinates (top-left of the body layer at 0,0).
void drawVavAtRest(QPainter& p);

}  // namespace demo_media
