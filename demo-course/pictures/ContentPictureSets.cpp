#include "pictures/ContentPicture.h"

#include "pictures/AlgebraArt.h"
#include "pictures/HandlingDataArt.h"
#include "pictures/NumberPictures.h"
#include "pictures/ShapeSpaceArt.h"

namespace demo_media {

const std::vector<ContentPictureSet>& contentPictureSets() {
    static const std::vector<ContentPictureSet> sets = {
        {numberPictures, drawNumberPicture},
        {algebraPictures, drawAlgebraContent},
        {shapeSpacePictures, drawShapeSpaceContent},
        {handlingDataPictures, drawHandlingDataContent},
    };
    return sets;
}

}  // namespace demo_media
