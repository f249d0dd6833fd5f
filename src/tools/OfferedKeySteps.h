#pragma once
#include <string>
#include <vector>

// The key steps the current question offers the pupil, as the key-steps viewer lists them.
class OfferedKeySteps {
public:
    static constexpr int kRowHeight = 16;
    static constexpr int kFrameHeight = 28;

    void clear() { titles_.clear(); }
    // Appends a title unless exactly the same title is there already (letter case counts).
    void add(const std::string& title);
    const std::vector<std::string>& titles() const { return titles_; }
    bool empty() const { return titles_.empty(); }

    // The titles in ascending character-code order, each once.
    std::vector<std::string> sorted() const;
    // The viewer's height in pixels for a list of this many titles: room for at least two rows.
    static int heightFor(int titleCount);

private:
    std::vector<std::string> titles_;
};
