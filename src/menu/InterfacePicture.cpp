#include "menu/InterfacePicture.h"
#include "core/MediaPaths.h"
#include "core/MediaVolume.h"
#include "platform/graphics/BmpReader.h"
#include "platform/graphics/SpriteMask.h"

InterfacePicture::InterfacePicture(MediaVolume* volume, Looks looks) : volume_(volume), looks_(looks) {}

void InterfacePicture::forget()
{
    name_.clear();
    image_ = QImage();
}

bool InterfacePicture::load(const std::string& name)
{
    if (name == name_ && !image_.isNull())
        return false;
    forget();
    if (!volume_)
        return true;
    const auto bytes = volume_->readMediaFile(interfacePicturePath(name), kCannotLoadText, BmpReader::fileLimit());
    if (!bytes)
        return true;
    auto picture = BmpReader::readForScreen(*bytes, looks_ == Looks::SeeThrough ? seeThroughIndex(*bytes) : -1);
    if (!picture)
        return true;
    image_ = std::move(*picture);
    name_ = name;
    return true;
}

int InterfacePicture::seeThroughIndex(std::string_view bytes)
{
    // The sprites' see-through palette entry decides, as it does for every sprite drawn; a picture
    // larger than a sprite may be, or without a palette, stays opaque.
    const auto shape = BmpReader::shape(bytes);
    if (!shape || shape->bitsPerPixel != 8 || shape->width > SpriteMask::kWidth || shape->height > SpriteMask::kHeight)
        return -1;
    return SpriteMask::kDefaultFirst;
}
