#pragma once
#include <QRect>
#include <optional>
#include <vector>

// A line of text or a picture that runs a few script lines when clicked.
struct HotSpot {
    QRect area;                 // left, top, right, bottom as defined
    int keyPoint = 0;           // active only while this key point is shown
    int start = 0;              // script position of the hot spot's first line
    bool clicked = false;
};

// The hot spots of one learning point in order of definition; holds kCapacity.
class HotSpotTable {
public:
    static constexpr int kCapacity = 11;

    int count() const { return static_cast<int>(spots_.size()); }
    // False (nothing kept) when the table is full.
    bool add(const HotSpot& spot);
    HotSpot& at(int i) { return spots_.at(static_cast<size_t>(i)); }
    // The first hot spot of the key point whose area holds the point strictly inside.
    std::optional<int> find(int keyPoint, int x, int y) const;
    void clear() { spots_.clear(); }

private:
    std::vector<HotSpot> spots_;
};
