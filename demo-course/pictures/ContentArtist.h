#pragma once
// Example pictures for the demo course's pages: shapes, graphs, charts, hot-spot boxes,
// feedback marks and the frames of a picture cycle.

#include "pictures/PictureEntry.h"

#include <QPainter>

namespace demo_media {

void drawContent(QPainter& p, const PictureEntry& entry);

}  // namespace demo_media
