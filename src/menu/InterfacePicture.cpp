#include "menu/InterfacePicture.h"
#include "core/MediaPaths.h"
#include "core/MediaVolume.h"
#include "platform/graphics/BmpReader.h"
#include "platform/graphics/ScreenPicture.h"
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
    const auto bytes = volume_->readMediaFile(interfacePicturePath(name), kCannotLoadText);
    if (!bytes)
        return true;
    const auto picture = BmpReader::read(*bytes);
    if (!picture)
        return true;
    image_ = looks_ == Looks::SeeThrough ? seeThrough(*picture) : screenPicture(*picture);
    name_ = name;
    return true;
}

QImage InterfacePicture::seeThrough(const QImage& picture)
{
    // The sprites' see-through palette entry decides, as it does for every sprite drawn; a picture
    // larger than a sprite may be, or without a palette, stays opaque.
    if (picture.format() != QImage::Format_Indexed8 || picture.width() > SpriteMask::kWidth ||
        picture.height() > SpriteMask::kHeight)
        return picture;
    return screenPicture(picture, SpriteMask::kDefaultFirst);
}
