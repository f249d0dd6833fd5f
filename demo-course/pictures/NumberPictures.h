#pragma once
// Pictures of the demo course's number pages (files named "nu..."): an area model for multiplying
// fractions and a number line for the bounds of a rounded length.

#include "pictures/ContentPicture.h"

namespace demo_media {

// Every picture of this family, for the picture list.
const std::vector<ContentPicture>& numberPictures();

// Draws the picture whose file stem is 'stem'; false when the stem is not one of these pictures.
bool drawNumberPicture(QPainter& p, const std::string& stem);

}  // namespace demo_media
