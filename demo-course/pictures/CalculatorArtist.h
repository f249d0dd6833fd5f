#pragma once
// The calculator face and its pressed keys. The key grid follows the calculator window's hit
// areas, so a pressed-key picture drawn at its cell origin lands exactly on its key.

#include "pictures/PictureEntry.h"

#include <QPainter>
#include <QRect>

namespace demo_media {

void drawCalculator(QPainter& p, const PictureEntry& entry);
// Where the key of a hit area lies on the face: area 0..3 function rows, 4 key pad, 5 operators.
QRect calculatorKeyRect(int area, int column, int row);

}  // namespace demo_media
