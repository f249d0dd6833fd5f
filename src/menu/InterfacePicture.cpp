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
    const auto bytes = volume_->readMediaFile(interfacePicturePath(name), kCannotLoadText);
    if (!bytes)
        return true;
    const auto picture = BmpReader::read(*bytes);
    if (!picture)
        return true;
    image_ = looks_ == Looks::SeeThrough ? seeThrough(*picture) : *picture;
    name_ = name;
    return true;
}

QImage InterfacePicture::seeThrough(const QImage& picture)
{
    // The sprite mask decides which pixels are see-through, as it does for every sprite drawn.
    SpriteMask mask;
    if (picture.width() > SpriteMask::kWidth || picture.height() > SpriteMask::kHeight ||
        !mask.makeTheMask(picture))
        return picture;
    QImage out = mask.picture().convertToFormat(QImage::Format_ARGB32);
    // makeTheMask took an 8-bit picture: its rows are palette indexes, read directly.
    for (int y = 0; y < out.height(); ++y) {
        const uchar* indexes = picture.constScanLine(y);
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if (mask.isTransparentIndex(indexes[x]))
                line[x] = qRgba(0, 0, 0, 0);
    }
    return out;
}
