#pragma once
#include <QImage>
#include <QPoint>
#include <QSize>
#include <string>

struct Services;

// The picture box of the small dialogs a question opens: a background picture with a tutor drawn
// over it through the sprite mask, so the tutor's see-through pixels show the background.
class DialogBackdrop {
public:
    // Both pictures lie below MediaRoot.
    static constexpr const char* kBackground = "mathint\\geneback.BMP";
    static constexpr const char* kTutor = "mathint\\query.BMP";
    // The program's message when a picture cannot be read (followed by a blank and text 197).
    static constexpr int kCannotLoadText = 185;

    // Reads both media pictures (with the Retry/Cancel prompt when one cannot be read) and lays
    // them on a picture of `size`. A picture that cannot be had is left out, so the dialog still
    // opens.
    static QImage fromMedia(const Services& services, QSize size, QPoint tutorAt);
    // The same with pictures already read; either may be null. A background narrower than the
    // dialog is widened to it.
    static QImage compose(const Services& services, QSize size, const QImage& background, const QImage& tutor,
                          QPoint tutorAt);

private:
    static QImage readMediaPicture(const Services& services, const std::string& relative);
};
