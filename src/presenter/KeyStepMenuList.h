#pragma once
#include <QRect>
#include <string>
#include <vector>

// The entries of the key-step menu and where they stand: the learning point's See Also references
// first, then its key points. Also the highlight and what choosing an entry means. No widgets, so
// the rules can be checked on their own.
class KeyStepMenuList {
public:
    static constexpr int kCapacity = 20;
    enum Kind { SummaryStep = 1, KeyStep = 2, SeeAlso = 3 };

    // Layout in pixels of the menu window.
    static constexpr int kEntryLeft = 30;
    static constexpr int kEntryTop = 26;       // the template entry's top, below the header
    static constexpr int kEntryHeight = 14;
    static constexpr int kHeaderTop = 4;
    static constexpr int kDividerHeight = 4;
    static constexpr int kBottomPictureRise = 79;

    struct Entry {
        std::string text;      // as added: a See Also reference or a key point's title
        std::string caption;   // as shown: without a reference's subject-area digit, then a blank
        int kind = KeyStep;
        int top = 0;
        int bottom() const { return top + kEntryHeight; }
    };

    // Empties the list and leaves the See Also section.
    void reset();
    // Appends an entry; false (nothing kept) once the list holds kCapacity entries.
    bool add(const std::string& text, int kind);

    int count() const { return static_cast<int>(entries_.size()); }
    const Entry& at(int position) const { return entries_.at(static_cast<size_t>(position - 1)); }
    bool beganWithSeeAlso() const { return beganWithSeeAlso_; }
    int seeAlsoCount() const { return seeAlsoCount_; }

    // Where the window's pictures go: the See Also header (hidden when the list has no
    // references), the divider under the references, the key-step icon, the bottom picture.
    bool seeAlsoHeaderShown() const { return beganWithSeeAlso_; }
    int dividerTop() const { return dividerTop_; }
    int keyStepIconTop() const { return keyStepIconTop_; }
    int height() const { return height_; }
    int bottomPictureTop() const { return height_ - 8 - kBottomPictureRise; }

    // Highlight: 0 none, else the entry under the bar.
    int highlighted() const { return highlighted_; }
    void highlight(int position);
    void highlightUp();
    void highlightDown();
    // The bar stands 2 pixels above its entry's top.
    int highlightBarTop() const;

    // The key point an entry of kind 1 or 2 shows, or the See Also entry a reference stands for;
    // 0 for other positions.
    int keyPointOf(int position) const;
    int seeAlsoOf(int position) const;

private:
    std::vector<Entry> entries_;
    bool inSeeAlso_ = false;
    bool beganWithSeeAlso_ = false;
    int seeAlsoCount_ = 0;
    int dividerTop_ = 0;
    int keyStepIconTop_ = kHeaderTop;
    int height_ = 0;
    int highlighted_ = 0;

    void fitHeight();
};
