#pragma once
// Backgrounds, the desk, staff rooms, dialog pictures and the tutor pictures of the dialogs.

#include "pictures/PictureEntry.h"

#include <QPainter>

namespace demo_media {

void drawScene(QPainter& p, const PictureEntry& entry);
// The desk at work-area coordinates; wipes are cut from it so they match it exactly.
void drawDesk(QPainter& p);

}  // namespace demo_media
