/*
 * Places the menu entries top to bottom as they are added, with references first and then key
 * points below a divider. Each add works out the window height again. reset empties the list
 * before a new menu is filled.
 */
#include "presenter/KeyStepMenuList.h"

void KeyStepMenuList::reset()
{
    entries_.clear();
    inSeeAlso_ = false;
    beganWithSeeAlso_ = false;
    seeAlsoCount_ = 0;
    dividerTop_ = 0;
    keyStepIconTop_ = kHeaderTop;
    highlighted_ = 0;
    fitHeight();
}

bool KeyStepMenuList::add(const std::string& text, int kind)
{
    if (count() >= kCapacity)
        return false;
    Entry entry;
    entry.text = text;
    entry.kind = kind;
    // Entries stack with one pixel between them: the first spans 26 to 40 and the next starts at
    // 41.
    entry.top = entries_.empty() ? kEntryTop : entries_.back().bottom() + 1;
    std::string shown = text;
    if (kind == SeeAlso) {
        if (entries_.empty())
            beganWithSeeAlso_ = true;
        inSeeAlso_ = true;
        ++seeAlsoCount_;
        // A reference starts with the subject-area digit of the learning point it names.
        if (!shown.empty() && shown.front() >= '1' && shown.front() <= '4')
            shown.erase(0, 1);
    } else if (inSeeAlso_) {
        // The first non-reference entry after the references closes that section; if the last
        // reference ends at 54, the divider stands at 57 and the icon and this entry at 57+4+5 =
        // 66.
        inSeeAlso_ = false;
        dividerTop_ = entries_.back().bottom() + 3;
        keyStepIconTop_ = dividerTop_ + kDividerHeight + 5;
        entry.top = keyStepIconTop_;
    }
    entry.caption = shown + " ";
    entries_.push_back(std::move(entry));
    fitHeight();
    return true;
}

void KeyStepMenuList::fitHeight()
{
    const int b = beganWithSeeAlso_ ? 1 : 0;
    const int lastBottom = entries_.empty() ? 0 : entries_.back().bottom();
    // 28 twips are two pixels below the last entry.
    height_ = (lastBottom > b * 85 + 105 ? lastBottom + 2 : b * 85 + 120) + 8;
}

void KeyStepMenuList::highlight(int position)
{
    highlighted_ = position >= 1 && position <= count() ? position : 0;
}

void KeyStepMenuList::highlightUp()
{
    if (count() == 0)
        return;
    // Moving up from no highlight or from the first entry wraps to the last.
    highlighted_ = highlighted_ <= 1 ? count() : highlighted_ - 1;
}

void KeyStepMenuList::highlightDown()
{
    if (count() == 0)
        return;
    highlighted_ = highlighted_ >= count() ? 1 : highlighted_ + 1;
}

int KeyStepMenuList::highlightBarTop() const { return highlighted_ ? at(highlighted_).top - 2 : 0; }

int KeyStepMenuList::keyPointOf(int position) const
{
    if (position < 1 || position > count() || at(position).kind == SeeAlso)
        return 0;
    // Key points are counted after the references, so with 3 references position 5 shows key point
    // 2.
    return position - seeAlsoCount_;
}

int KeyStepMenuList::seeAlsoOf(int position) const
{
    if (position < 1 || position > count() || at(position).kind != SeeAlso)
        return 0;
    return position;
}
