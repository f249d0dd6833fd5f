#pragma once
// Pictures of the demo course's geometry pages whose file names start with "sh": circles with
// their parts, polygons, solids, bearings, transformations on a grid, constructions, circle
// theorems and vectors. They carry letters rather than measurements, so that questions can
// reuse them with numbers of their own.

#include "pictures/ContentPicture.h"

namespace demo_media {

// Every picture this file draws, for the picture list.
const std::vector<ContentPicture>& shapeSpacePictures();

// Draws the picture of that stem (file name without extension) and returns true, or returns
// false and draws nothing when the stem is not one of these pictures.
bool drawShapeSpaceContent(QPainter& p, const std::string& stem);

}  // namespace demo_media
