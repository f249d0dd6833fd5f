#pragma once
// Pictures of the demo course's newer Algebra pages (files named "al..."): factorising as an
// area, inequalities on number lines, simultaneous lines, curves of functions and proportion.

#include "pictures/ContentPicture.h"

namespace demo_media {

// Every picture drawn here, for the picture list.
const std::vector<ContentPicture>& algebraPictures();

// Draws the picture whose file stem is 'stem'; false when the stem is not one of these pictures.
bool drawAlgebraContent(QPainter& p, const std::string& stem);

}  // namespace demo_media
