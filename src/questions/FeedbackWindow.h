#pragma once
#include "core/Services.h"
#include "platform/accessibility/AccessibleSurface.h"
#include "platform/graphics/Surface.h"
#include "questions/FeedbackPlacement.h"
#include "questions/FeedbackRenderer.h"
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>

class QPushButton;

// A small modal window that shows a marked-up message sized to its text, with an optional picture
// beside it and a Continue button below it. The three feedback windows share this design and
// differ only in caption, colour and keys. Screen readers find the message as a text, and hear
// it with the Continue button that has the keyboard when the window opens.
class FeedbackWindow : public QWidget, public AccessibleSurface {
public:
    static constexpr int kMinimumWidest = 120;
    static constexpr int kSideMargin = 8;
    static constexpr int kBottomMargin = 52;
    static constexpr int kButtonGap = 5;
    static constexpr int kButtonWidth = 73;
    static constexpr int kButtonHeight = 23;
    static constexpr int kDockedGap = 5;       // left of the docked question window
    static constexpr int kFloatingGap = 15;    // left of the floating window
    static constexpr int kAboveGap = 50;       // extra rise when the window would leave the screen
    static constexpr int kAboveGapHigher = 20;
    static constexpr int kPictureText = 185;

    struct Design {
        int captionText;           // program text of the caption
        std::uint32_t background;  // &HBBGGRR
        bool enterCloses;          // Enter pressed in the window itself closes it
    };

    FeedbackWindow(const Services& services, const Design& design, QWidget* owner = nullptr);
    ~FeedbackWindow() override;

    // Takes the message from feedbackMessage, sizes the window to it and shows it modally.
    void showMessage();
    // Lines the window up with the asking question and raises it above its place when it would
    // leave the bottom of the screen (further with `higher`).
    void checkY(const FeedbackPlacement& placement, bool higher = false);
    // Draws one line of the message at the current position.
    void printText(const std::string& text);
    void continue_Click();

    // Lays the message out and sizes the window without showing it; showPrepared then keeps it
    // on the screen and shows it modally. showMessage is the two in one.
    void prepare(const std::string& message);
    void showPrepared();
    // The screen area the window must stay inside; by default the owner's screen.
    void setScreenArea(const QRect& area) { screenArea_ = area; }
    QRect screenArea() const;

    const std::string& messageText() const { return messageText_; }
    int widest() const { return widest_; }
    const Design& design() const { return design_; }
    QPushButton* continueButton() const { return continue_; }
    bool pictureShown() const { return pictureBox_.has_value(); }
    // The window's drawing as it is painted.
    const QImage& image() const { return surface_.image(); }

    // AccessibleSurface
    std::vector<AccessiblePart> accessibleParts() const override;
    void doAccessibleAction(int, const QString&) override {}

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Services services_;
    Design design_;
    QWidget* owner_;
    QPushButton* continue_;
    FeedbackRenderer renderer_;
    Surface surface_{1, 1};
    std::string messageText_;
    int widest_ = 0;
    int textEndY_ = 0;
    std::optional<QRect> pictureBox_;
    std::optional<QRect> screenArea_;

    std::optional<QImage> loadPicture(const std::string& name);
    void redraw(bool reportErrors);
    void keepOnScreen();
};
