/*
 * Holds each page's stored text lines and pictures with the range of fields made on it, and tracks
 * the page being shown. addLine() and addPicture() write to the current page, so startNewPage()
 * must come before the next page's content is added.
 */
#include "questions/QuestionPages.h"

void QuestionPages::reset()
{
    // Exactly one page remains, so current() always has a page to return.
    pages_.assign(1, Page{});
    current_ = 1;
}

bool QuestionPages::startNewPage(int nextField, int nextKeyStepField)
{
    if (lastPage() >= kMaxPages)
        return false;
    Page fresh;
    fresh.firstField = nextField;
    // lastField one below firstField marks an empty range; e.g. nextField 7 gives 7..6 until a
    // field made on this page sets lastField.
    fresh.lastField = nextField - 1;
    fresh.firstKeyStepField = nextKeyStepField;
    fresh.lastKeyStepField = nextKeyStepField - 1;
    pages_.push_back(std::move(fresh));
    current_ = lastPage();
    return true;
}

void QuestionPages::show(int n)
{
    if (n >= 1 && n <= lastPage())
        current_ = n;
}

bool QuestionPages::addLine(const TextLine& line)
{
    auto& lines = current().lines;
    if (static_cast<int>(lines.size()) >= kMaxLines)
        return false;
    lines.push_back(line);
    return true;
}

int QuestionPages::addPicture(const Picture& picture)
{
    auto& pictures = current().pictures;
    if (static_cast<int>(pictures.size()) >= kMaxPictures)
        return 0;
    pictures.push_back(picture);
    return static_cast<int>(pictures.size());
}

QuestionPages::Picture* QuestionPages::picture(int position)
{
    auto& pictures = current().pictures;
    // Positions count from 1, as addPicture() returns them.
    if (position < 1 || position > static_cast<int>(pictures.size()))
        return nullptr;
    return &pictures[static_cast<size_t>(position - 1)];
}
