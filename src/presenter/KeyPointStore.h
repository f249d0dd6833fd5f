#pragma once
#include "presenter/PagePicture.h"
#include "presenter/PrintRecord.h"
#include <string>
#include <vector>

// A circle drawn in a key point, kept so that the key point can show it again.
struct KeyPointCircle {
    int x = 0;
    int y = 0;
    int radius = 0;
    float step = 0;
    float angle = 0;
};

// What a key point showed when it ended: its title and kind, its text and its pictures.
struct KeyPoint {
    std::string title;
    int kind = 2;                          // 1 summary step, 2 named key step
    std::vector<PrintRecord> records;      // at most kRecordsPerKeyPoint
    std::vector<PagePicture> pictures;     // at most kPicturesPerKeyPoint
    bool hasCircle = false;
    KeyPointCircle circle;
};

// The key points of one learning point, numbered from 1. Holds at most kCapacity.
class KeyPointStore {
public:
    static constexpr int kCapacity = 18;
    static constexpr int kRecordsPerKeyPoint = 80;
    static constexpr int kPicturesPerKeyPoint = 80;

    int count() const { return static_cast<int>(keyPoints_.size()); }
    bool full() const { return count() >= kCapacity; }
    // Adds a key point; false (and nothing added) when the store is full.
    bool add(const std::string& title, int kind);
    KeyPoint& at(int n) { return keyPoints_.at(static_cast<size_t>(n - 1)); }
    const KeyPoint& at(int n) const { return keyPoints_.at(static_cast<size_t>(n - 1)); }
    bool valid(int n) const { return n >= 1 && n <= count(); }
    // Keeps the key point's text and pictures, as many as it holds.
    void save(int n, const std::vector<PrintRecord>& records, const std::vector<PagePicture>& pictures);
    void clear() { keyPoints_.clear(); }

private:
    std::vector<KeyPoint> keyPoints_;
};
