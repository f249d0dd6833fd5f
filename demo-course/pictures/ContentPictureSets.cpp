/*
 * Holds the subject areas' picture sets in one static list, built on first use. Each art file
 * draws a stem by looking it up in its own table of artists.
 */
#include "pictures/ContentPicture.h"

#include "pictures/AlgebraArt.h"
#include "pictures/HandlingDataArt.h"
#include "pictures/NumberPictures.h"
#include "pictures/ShapeSpaceArt.h"

namespace demo_media {

const std::vector<ContentPictureSet>& contentPictureSets() {
    // drawContent tries the sets in this order and stops at the first that draws.
    static const std::vector<ContentPictureSet> sets = {
        {numberPictures, drawNumberPicture},
        {algebraPictures, drawAlgebraContent},
        {shapeSpacePictures, drawShapeSpaceContent},
        {handlingDataPictures, drawHandlingDataContent},
    };
    return sets;
}

bool drawWithArtist(const PictureArtists& artists, QPainter& p, const std::string& stem) {
    const auto found = artists.find(stem);
    // A stem with no artist draws nothing.
    if (found == artists.end()) return false;
    found->second(p);
    return true;
}

}  // namespace demo_media
