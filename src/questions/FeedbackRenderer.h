#pragma once
#include <QString>
#include <QImage>
#include <QRect>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class MarkupRenderer;
class Prompter;
class Surface;

// Lays out and draws a feedback window's message: marked-up lines separated by carriage returns,
// and a line "$name" that puts a picture at the top left and starts the text to its right. The
// same pass measures the message (the widest line and where the text ends), so the window can
// size itself to it before drawing it for real.
class FeedbackRenderer {
public:
    static constexpr int kTextLeft = 7;
    static constexpr int kTextTop = 5;
    static constexpr int kPictureLeft = 3;
    static constexpr int kPictureTop = 2;
    static constexpr int kPictureGap = 7;   // between the picture's right edge and the text

    // The message as it reads, line by line, pictures left out (for screen readers).
    static QString reading(const std::string& message);

    // Reads a content picture by name; nothing when it cannot be read.
    using PictureLoader = std::function<std::optional<QImage>(const std::string& name)>;

    struct Layout {
        int widest = 0;          // the largest x any line reached
        int endY = 0;            // the current y after the last line
        std::optional<QRect> picture;   // the picture box (with its one-pixel border) when shown
    };

    FeedbackRenderer(Prompter& prompter, PictureLoader loader);

    // Draws the message onto the surface (which keeps its background colour) and measures it.
    // A run without its closing "#" is reported only when `reportErrors` is set, so that
    // repainting a faulty message does not repeat the message box.
    Layout draw(Surface& surface, const std::string& message, bool reportErrors);

    // Draws one line at the surface's current position and breaks the line as its end asks;
    // gives the x the line reached.
    int printText(Surface& surface, std::string_view line);

private:
    Prompter& prompter_;
    PictureLoader loader_;
    std::string loadedName_;
    std::optional<QImage> loaded_;

    const QImage* picture(const std::string& name);
    static int printText(MarkupRenderer& renderer, std::string_view line);
};
