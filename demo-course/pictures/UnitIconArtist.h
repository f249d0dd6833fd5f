#pragma once
// The units palette's tree pictures and the drag icons that follow the pointer while a unit,
// a number or a picture card is dragged.

#include "pictures/PictureEntry.h"

#include <QPainter>

namespace demo_media {

void drawUnitIcon(QPainter& p, const PictureEntry& entry);

}  // namespace demo_media
