/*
 * find scans the hot spots in the order they were added, so where areas overlap the one defined
 * earliest answers.
 */
#include "presenter/HotSpotTable.h"

bool HotSpotTable::add(const HotSpot& spot)
{
    if (count() >= kCapacity)
        return false;
    spots_.push_back(spot);
    return true;
}

std::optional<int> HotSpotTable::find(int keyPoint, int x, int y) const
{
    for (int i = 0; i < count(); ++i) {
        const HotSpot& s = spots_[static_cast<size_t>(i)];
        if (s.keyPoint == keyPoint && x > s.area.left() && x < s.area.right() && y > s.area.top() &&
            y < s.area.bottom())
            return i;
    }
    return std::nullopt;
}
