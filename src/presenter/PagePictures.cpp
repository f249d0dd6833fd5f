/*
 * Reads page pictures from the media volume through BmpReader, has the sprite drawer accept each,
 * and caches them by name in loaded_. Pictures actually drawn are kept apart in page_ with their
 * positions, so a key point's own can be taken with after, cut off with truncate and put back with
 * append.
 */
#include "presenter/PagePictures.h"
#include "core/MediaVolume.h"
#include "platform/graphics/BmpReader.h"
#include "platform/graphics/SpriteDrawer.h"
#include <algorithm>

PagePictures::PagePictures(MediaVolume* media, SpriteDrawer& sprites) : media_(media), sprites_(sprites) {}

QImage PagePictures::read(const std::string& name)
{
    if (!media_)
        return {};
    const auto bytes = media_->readMediaFile(std::string(kFolder) + name, kUnreadableText, BmpReader::fileLimit());
    if (!bytes)
        return {};
    QImage image = BmpReader::read(*bytes).value_or(QImage());
    // A picture the sprite code refuses is reported once, here, and then draws nothing.
    if (!sprites_.prepareSprite(image))
        return {};
    return image;
}

QImage PagePictures::picture(const std::string& name)
{
    // A linear search by exact name; a failed read was cached as an empty image, so it is returned
    // without asking the volume again.
    for (const Loaded& l : loaded_)
        if (l.name == name)
            return l.image;
    QImage image = read(name);
    if (static_cast<int>(loaded_.size()) < kLoadedCapacity)
        loaded_.push_back({name, image});
    return image;
}

void PagePictures::add(const QImage& image, int x, int y)
{
    if (count() < kPageCapacity)
        page_.push_back({image, x, y});
}

std::vector<PagePicture> PagePictures::after(int n) const
{
    // Clamping turns a negative n into every picture and an n past the end into none.
    n = std::clamp(n, 0, count());
    return {page_.begin() + n, page_.end()};
}

void PagePictures::truncate(int n)
{
    if (n >= 0 && n < count())
        page_.resize(static_cast<size_t>(n));
}

void PagePictures::append(const std::vector<PagePicture>& pictures)
{
    for (const PagePicture& p : pictures)
        add(p.image, p.x, p.y);
}

void PagePictures::clear()
{
    page_.clear();
    loaded_.clear();
}
