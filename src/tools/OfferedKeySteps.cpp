/*
 * Keeps the current question's key-step titles in arrival order without exact duplicates, and
 * gives the viewer a byte-sorted copy and a pixel height for it.
 */
#include "tools/OfferedKeySteps.h"
#include <algorithm>

void OfferedKeySteps::add(const std::string& title)
{
    if (std::find(titles_.begin(), titles_.end(), title) == titles_.end())
        titles_.push_back(title);
}

std::vector<std::string> OfferedKeySteps::sorted() const
{
    std::vector<std::string> list = titles_;
    // Byte order, so that a title with a character above 127 sorts by its code-page code.
    std::sort(list.begin(), list.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
    });
    // Equal titles sit side by side after sorting, so unique leaves each one once.
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}

// Two titles or fewer give 2 × 16 + 28 = 60 pixels; five give 5 × 16 + 28 = 108.
int OfferedKeySteps::heightFor(int titleCount) { return std::max(titleCount, 2) * kRowHeight + kFrameHeight; }
