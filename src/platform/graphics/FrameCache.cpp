/*
 * Keeps up to kCapacity decoded animation frames by file name. Each use stamps a frame with a
 * rising counter, so that when the cache is full the frame used longest ago is overwritten. A miss
 * reads the bytes through the reader and decodes them, and the sprite drawer prepares the picture
 * before a pointer to it is returned.
 */
#include "platform/graphics/FrameCache.h"
#include "platform/graphics/BmpReader.h"
#include "platform/graphics/SpriteDrawer.h"
#include <algorithm>
#include <utility>

FrameCache::FrameCache(SpriteDrawer& sprites, Reader reader)
    : sprites_(sprites)
    , reader_(std::move(reader))
{
}

bool FrameCache::holds(const std::string& name) const
{
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
}

void FrameCache::clear()
{
    entries_.clear();
    clock_ = 0;
}

const QImage* FrameCache::pictureBuffer(const std::string& name)
{
    const auto dot = name.find('.');
    if (dot == std::string::npos)
        return nullptr;
    const std::string stem = name.substr(0, dot);
    if (stem.empty() || stem == "0")
        return nullptr;

    for (Entry& entry : entries_) {
        if (entry.name == name) {
            // A frame that is hit again straight away keeps its stamp, so a run of hits on one
            // frame does not advance the clock.
            if (entry.stamp != clock_)
                entry.stamp = ++clock_;
            return &entry.picture;
        }
    }

    const std::optional<std::string> bytes = reader_(kFolder + name);
    if (!bytes)
        return nullptr;
    ++clock_;
    Entry* slot = nullptr;
    if (entries_.size() < static_cast<size_t>(kCapacity)) {
        entries_.push_back({});
        slot = &entries_.back();
    } else {
        // The smallest stamp belongs to the frame used longest ago, and its slot is reused in
        // place.
        slot = &*std::min_element(entries_.begin(), entries_.end(),
                                  [](const Entry& a, const Entry& b) { return a.stamp < b.stamp; });
    }
    slot->name = name;
    slot->stamp = clock_;
    slot->picture = BmpReader::read(*bytes).value_or(QImage());
    sprites_.prepareSprite(slot->picture);
    return &slot->picture;
}
