/*
 * Reads question pictures from the media volume, prepares them for sprite drawing and caches
 * content pictures by name. picture() searches the cache first, ignoring case, and otherwise reads
 * through readPicture(). clear() drops both the cache and the overflow picture.
 */
#include "questions/QuestionPictures.h"
#include "core/MediaPaths.h"
#include "core/MediaVolume.h"
#include "course/Cp1252Case.h"
#include "platform/graphics/BmpReader.h"
#include "platform/graphics/SpriteDrawer.h"

QuestionPictures::QuestionPictures(MediaVolume* volume, SpriteDrawer& sprites)
    : volume_(volume)
    , sprites_(sprites)
{
}

std::optional<QImage> QuestionPictures::readPicture(const std::string& relative, int messageText)
{
    if (!volume_)
        return std::nullopt;
    const std::optional<std::string> bytes = volume_->readMediaFile(relative, messageText, BmpReader::fileLimit());
    if (!bytes)
        return std::nullopt;
    // Bytes that do not decode as a bitmap give an empty image rather than nothing, so only a
    // failed read returns nothing.
    QImage picture = BmpReader::read(*bytes).value_or(QImage());
    sprites_.prepareSprite(picture);
    return picture;
}

const QImage* QuestionPictures::picture(const std::string& name)
{
    // Names match ignoring case, so "Cube.bmp" and "cube.bmp" share one entry.
    for (const Entry& entry : entries_)
        if (equalsIgnoringCase(entry.name, name))
            return &entry.picture;
    std::optional<QImage> picture = readPicture(contentPicturePath(name), kPictureText);
    if (!picture)
        return nullptr;
    if (size() >= kMaxFiles) {
        // With the cache full the picture goes to overflow_, which the next overflowing read
        // replaces; a pointer handed out here stays valid only until then.
        overflow_ = *picture;
        return &overflow_;
    }
    entries_.push_back({name, *picture});
    return &entries_.back().picture;
}

void QuestionPictures::clear()
{
    entries_.clear();
    overflow_ = QImage();
}
