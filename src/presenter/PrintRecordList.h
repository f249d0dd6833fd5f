#pragma once
#include "presenter/PrintRecord.h"
#include <utility>
#include <vector>

// The texts of a learning-point page in drawing order. The first fixedCount records are the
// page's fixed part (drawn before the first key point, plus every method and definition text);
// the rest belong to the key point on show. Holds at most its capacity: a text beyond it is drawn
// but not kept.
class PrintRecordList {
public:
    static constexpr int kCapacity = 80;

    explicit PrintRecordList(int capacity = kCapacity) : capacity_(capacity) {}

    int size() const { return static_cast<int>(records_.size()); }
    bool full() const { return size() >= capacity_; }
    int capacity() const { return capacity_; }
    // Position i, 1-based as the page counts them.
    const PrintRecord& at(int position) const { return records_.at(static_cast<size_t>(position - 1)); }
    PrintRecord& at(int position) { return records_.at(static_cast<size_t>(position - 1)); }
    const std::vector<PrintRecord>& all() const { return records_; }

    int fixedCount() const { return fixedCount_; }
    void setFixedCount(int count);

    // Adds at the end; returns the position, or 0 when the list is full.
    int append(PrintRecord record);
    // Method and definition text written once key points have begun joins the fixed part: it is
    // inserted just before the fixed part's last record and the fixed part grows by one. Returns
    // the position, or 0 when the list is full.
    int insertIntoFixedPart(PrintRecord record);
    // Drops the key point's records, keeping the fixed part.
    void dropKeyPointRecords();
    // The key point's records (those after the fixed part), for saving with the key point.
    std::vector<PrintRecord> keyPointRecords() const;
    void clear();

    // The method and definition tags in force at a key point: the largest tag of each kind that
    // is not above it (0 when there is none).
    std::pair<int, int> tagsInForce(int keyPoint) const;
    // Whether a record is drawn when the tags in force are the given ones.
    static bool visible(const PrintRecord& record, std::pair<int, int> inForce);

private:
    int capacity_;
    int fixedCount_ = 0;
    std::vector<PrintRecord> records_;
};
