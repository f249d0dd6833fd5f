#pragma once
#include <string>

// Shows the result of an answer block: the advice notes, then the feedback text in the window for
// right or for wrong answers, placed below the block's last field. The default shows nothing, so
// that a question runs with the coloured fields as its only result.
class FeedbackPresenter {
public:
    enum class Kind { Note, Correct, Wrong };
    virtual ~FeedbackPresenter() = default;
    // `blockBottom` is the bottom edge (surface pixels) of the block's last answer field.
    virtual void showResult(Kind kind, const std::string& text, int blockBottom)
    {
        (void)kind, (void)text, (void)blockBottom;
    }
};
