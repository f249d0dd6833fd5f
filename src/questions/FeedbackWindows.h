#pragma once
#include "core/Services.h"
#include "questions/FeedbackPlacement.h"
#include "questions/FeedbackPresenter.h"
#include <QPointer>
#include <QRect>
#include <functional>
#include <optional>

class FeedbackWindow;
class QWidget;
class frmCorrect;
class frmWrong;

// Shows a block's notes and result in the feedback windows, placed below the block's answers:
// the right-answer and wrong-answer windows are made once and kept; a note window is made for
// each note and let go when it closes.
class FeedbackWindows : public FeedbackPresenter {
public:
    // Surface pixels between the bottom of a block and the window's top.
    static constexpr int kDockedDrop = 10 + 99;
    static constexpr int kFloatingDrop = 25;

    using PlacementSource = std::function<FeedbackPlacement()>;

    // `owner` is the main window; `placement` tells where the asking question is at the moment.
    FeedbackWindows(const Services& services, QWidget* owner, PlacementSource placement);
    ~FeedbackWindows() override;

    void showResult(Kind kind, const std::string& text, int blockBottom) override;

    // The windows kept between questions (made on first use).
    frmCorrect& correctWindow();
    frmWrong& wrongWindow();
    // Keeps every window inside this area instead of the owner's screen.
    void setScreenArea(const QRect& area) { screenArea_ = area; }

private:
    Services services_;
    QPointer<QWidget> owner_;
    PlacementSource placement_;
    // The main window owns them as its children; these go null if it deletes them first.
    QPointer<frmCorrect> correct_;
    QPointer<frmWrong> wrong_;
    std::optional<QRect> screenArea_;

    void place(FeedbackWindow& window, const FeedbackPlacement& placement, const std::string& text, int blockBottom);
};
