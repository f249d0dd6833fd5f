/*
 * Holds clickable word boxes in a fixed-size vector filled in order from counter_. restart rewinds
 * and frees the positions above the counter, and find hit-tests a point, returning a 1-based
 * position.
 */
#include "presenter/WordSpotTable.h"
#include <algorithm>

WordSpotTable::WordSpotTable(int capacity)
    : spots_(static_cast<size_t>(std::max(0, capacity)))
{
}

bool WordSpotTable::add(const WordSpot& spot)
{
    if (counter_ >= capacity())
        return false;
    spots_[static_cast<size_t>(counter_)] = spot;
    ++counter_;
    return true;
}

void WordSpotTable::restart(int counter)
{
    counter_ = std::clamp(counter, 0, capacity());
    for (size_t i = static_cast<size_t>(counter_); i < spots_.size(); ++i)
        spots_[i] = WordSpot{};
}

std::optional<int> WordSpotTable::find(int x, int y) const
{
    for (int i = 0; i < capacity(); ++i) {
        const WordSpot& s = spots_[static_cast<size_t>(i)];
        // A word at y 100 with font size 12 takes y 101 to 115.
        if (!s.free() && x > s.x && x < s.x + s.width && y > s.y && y < s.y + s.fontSize + 4)
            return i + 1;
    }
    return std::nullopt;
}
