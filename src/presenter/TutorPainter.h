#pragma once
#include "presenter/TutorAnimator.h"
#include <QImage>
#include <QRect>
#include <string>
#include <vector>

class FrameCache;
class SpriteDrawer;
class Surface;

// Keeps the tutor on the page up to date with its rows. A row is drawn again when its picture or
// its place changed: its old and new rectangles are wiped back to the page background, and every
// row these wipes touch, and every later row lying over one of those, is drawn again in order.
// Overlapping layers (an arm over the body, the mouth over the face) therefore never leave holes
// or stale pixels behind, whatever their pictures look like.
class TutorPainter {
public:
    struct Drawn {
        std::string file;
        QPoint at;      // where the frame's top-left corner goes
        QRect rect;     // what of it is on the page: the frame cut to the tutor's area
        QImage picture;
    };

    TutorPainter(Surface& surface, SpriteDrawer& sprites, FrameCache& frames);

    // Brings the page up to date; with `everything` every row is drawn again. True when anything
    // was drawn or wiped.
    bool draw(const std::vector<TutorPlacement>& rows, bool everything = false);
    // The page background was copied back over `area`: rows reaching into it are drawn again,
    // over what is there now (nothing else is wiped, so page text beside them stays).
    bool repair(const QRect& area);
    // Wipes what the tutor drew and the tutor box: from (-28, 230) a square as wide as the
    // background, which leaves the panel buttons at the right alone.
    void clearBox();
    // Forgets what was drawn (the whole page was wiped).
    void forget() { drawn_.clear(); }

    const std::vector<Drawn>& drawn() const { return drawn_; }

    static constexpr int kBoxLeft = -28;
    static constexpr int kBoxTop = 230;
    // Where the tutor may draw: the page left of the panel buttons, as far as the square that
    // clears the tutor box reaches (a raised arm may reach up into the key-point band). Frames are
    // cut to it, so a frame of any size never paints over the buttons.
    QRect area() const;

private:
    Surface& surface_;
    SpriteDrawer& sprites_;
    FrameCache& frames_;
    std::vector<Drawn> drawn_;

    Drawn load(const TutorPlacement& placement);
    void redraw(std::vector<bool> chosen);
};
