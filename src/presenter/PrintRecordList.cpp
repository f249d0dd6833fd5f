/*
 * Stores a page's texts in drawing order, with fixedCount_ marking where the fixed part ends.
 * append adds to the key-point part, insertIntoFixedPart grows the fixed part, and
 * dropKeyPointRecords cuts the list back to it.
 */
#include "presenter/PrintRecordList.h"
#include <algorithm>

void PrintRecordList::setFixedCount(int count)
{
    fixedCount_ = std::clamp(count, 0, size());
}

int PrintRecordList::append(PrintRecord record)
{
    if (full())
        return 0;
    records_.push_back(std::move(record));
    return size();
}

int PrintRecordList::insertIntoFixedPart(PrintRecord record)
{
    if (full())
        return 0;
    // With no fixed text yet there is no last fixed record to go before: the record opens the list.
    const int position = std::max(fixedCount_, 1);
    // With fixedCount_ 3 the record goes to 1-based position 3, ahead of the old third record (now
    // fourth), and fixedCount_ becomes 4.
    records_.insert(records_.begin() + (position - 1), std::move(record));
    ++fixedCount_;
    return position;
}

void PrintRecordList::dropKeyPointRecords()
{
    records_.resize(static_cast<size_t>(fixedCount_));
}

std::vector<PrintRecord> PrintRecordList::keyPointRecords() const
{
    return {records_.begin() + fixedCount_, records_.end()};
}

void PrintRecordList::clear()
{
    records_.clear();
    fixedCount_ = 0;
}

std::pair<int, int> PrintRecordList::tagsInForce(int keyPoint) const
{
    int method = 0;
    int definition = 0;
    for (const PrintRecord& r : records_) {
        // With records tagged 2 and 5, key point 4 gives method tag 2; at key point 5 the tag 5
        // wins.
        if (r.methodTag != 0 && r.methodTag <= keyPoint)
            method = std::max(method, r.methodTag);
        if (r.definitionTag != 0 && r.definitionTag <= keyPoint)
            definition = std::max(definition, r.definitionTag);
    }
    return {method, definition};
}

bool PrintRecordList::visible(const PrintRecord& record, std::pair<int, int> inForce)
{
    if (record.methodTag != 0 && record.methodTag != inForce.first)
        return false;
    if (record.definitionTag != 0 && record.definitionTag != inForce.second)
        return false;
    return true;
}
