/*
 * Each key point is added with its title and kind, and its records and pictures are filled in
 * later by save, using its 1-based number.
 */
#include "presenter/KeyPointStore.h"
#include <algorithm>

bool KeyPointStore::add(const std::string& title, int kind)
{
    if (full())
        return false;
    KeyPoint keyPoint;
    keyPoint.title = title;
    keyPoint.kind = kind;
    keyPoints_.push_back(std::move(keyPoint));
    return true;
}

void KeyPointStore::save(int n, const std::vector<PrintRecord>& records, const std::vector<PagePicture>& pictures)
{
    if (!valid(n))
        return;
    KeyPoint& k = at(n);
    // Records and pictures beyond the per-key-point limits are dropped, and the first ones are
    // kept.
    const auto r = std::min<size_t>(records.size(), kRecordsPerKeyPoint);
    const auto p = std::min<size_t>(pictures.size(), kPicturesPerKeyPoint);
    k.records.assign(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(r));
    k.pictures.assign(pictures.begin(), pictures.begin() + static_cast<std::ptrdiff_t>(p));
}
