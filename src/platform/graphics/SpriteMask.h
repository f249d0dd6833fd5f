#pragma once
#include <QImage>
#include <cstdint>

// Our own transparency masks for sprites (the original program called a small in-house library
// for this; its three entry points keep their names here).
//
// Which colour is transparent: a sprite is a 256-colour picture, and the first of the two "pixel
// colours" set at start-up is the palette index of its see-through parts. The program sets 10 and
// 24, so a pixel is transparent exactly when its palette index is 10; the course's pictures keep
// that entry (magenta in the demo course's palette) for their background and never use it in the
// artwork. The second number is kept for the start-up call's sake and means nothing here: entry 24
// is an ordinary colour. What entry 10 holds does not matter, and a visible colour elsewhere in the
// palette is never see-through, even when it has the same RGB value.
//
// The contract the drawing code relies on: after makeTheMask the mask holds, for the picture's
// rectangle at its top-left, white where the picture is transparent and black where it is opaque,
// and picture() holds the picture's colours with every transparent pixel black. AND with the mask
// and then OR with picture() draws only the opaque pixels.
class SpriteMask {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;
    static constexpr int kDefaultFirst = 10;
    static constexpr int kDefaultSecond = 24;
    int second() const { return second_; }

    SpriteMask();

    void setPixelColours(int first, int second);
    // False (and nothing changes) for a picture that is not 8 bits per pixel. The last argument
    // told the old library whether the picture was new to it; our masks are always computed from
    // the picture itself, so it is accepted and not needed.
    bool makeTheMask(const QImage& picture, std::uint32_t value = 0);
    // Whether the pixel of an 8-bit picture is transparent.
    bool checkIsTransparent(const QImage& picture, int x, int y) const;
    bool isTransparentIndex(int index) const { return index == transparentIndex_; }

    // The shared mask, kWidth x kHeight: only the top-left corner of the last picture's size is
    // meaningful. Pictures larger than the mask are cut to it.
    const QImage& mask() const { return mask_; }
    // The last picture with its transparent pixels black, cut to the mask's size.
    const QImage& picture() const { return picture_; }
    int width() const { return picture_.width(); }
    int height() const { return picture_.height(); }

private:
    int transparentIndex_ = kDefaultFirst;
    int second_ = kDefaultSecond;
    QImage mask_;
    QImage picture_;
};
