#pragma once
// Ziv, the tutor of the fourth subject area: sits on a stool at a little table with a mug of
// tea, in an orange jumper.

#include "pictures/PictureEntry.h"

#include <QPainter>

namespace demo_media {

void drawZivFrame(QPainter& p, const PictureEntry& entry);
void drawZivAtRest(QPainter& p);  // tutor coordinates; the figure and table span x 0..100

}  // namespace demo_media
