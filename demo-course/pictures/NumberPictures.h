#pragma once
// Pictures of the demo course's number pages (files named "nu..."): an area model for multiplying
// fractions and a number line for the bounds of a rounded length.

#include <QPainter>

#include <string>

namespace demo_media {

// One picture of this family: its file name, size and what it shows.
struct NumberPicture {
    const char* name;
    int width;
    int height;
    const char* what;
};

// Every picture of this family, for the picture list.
const NumberPicture* numberPicturesBegin();
const NumberPicture* numberPicturesEnd();

// Draws the picture whose file stem is 'stem'; false when the stem is not one of these pictures.
bool drawNumberPicture(QPainter& p, const std::string& stem);

}  // namespace demo_media
