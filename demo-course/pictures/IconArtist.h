#pragma once
// The program's small pictures: utility icons, the exam clock and digits, the panel buttons of
// the learning-point window, the question window's icons and the topic menu's pictures.

#include "pictures/PictureEntry.h"

#include <QPainter>

namespace demo_media {

void drawIcon(QPainter& p, const PictureEntry& entry);

}  // namespace demo_media
