#pragma once
#include <optional>
#include <string>
#include <vector>

// A clickable word drawn on a page: where it is and what clicking it opens.
struct WordSpot {
    int x = 0;
    int y = 0;
    int width = 0;
    int fontSize = -1;       // -1 marks a free position
    std::string target;
    std::string caption;     // the word as drawn

    bool free() const { return fontSize == -1; }
};

// One table of clickable words (key-step words, help words or link words) with the counter that
// says where the next word goes. Positions are 1-based; a word beyond the last position is drawn
// but not entered.
class WordSpotTable {
public:
    explicit WordSpotTable(int capacity);

    int capacity() const { return static_cast<int>(spots_.size()); }
    int counter() const { return counter_; }
    const WordSpot& at(int position) const { return spots_.at(static_cast<size_t>(position - 1)); }

    // Enters the word at the next position; false when the table is full.
    bool add(const WordSpot& spot);
    // Restarts the counter; the positions above it become free.
    void restart(int counter);
    void clear() { restart(0); }
    // The first entered word whose box holds the point strictly inside: across its drawn width, and
    // from its top to its top plus its font size plus 4.
    std::optional<int> find(int x, int y) const;

private:
    std::vector<WordSpot> spots_;
    int counter_ = 0;
};
