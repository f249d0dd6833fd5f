#pragma once
#include "platform/RegularFile.h"
#include <QImage>
#include <optional>
#include <string>
#include <string_view>

// Reads the course's pictures: Windows bitmaps, with or without the 14-byte file header (the
// animation frames are bare ".dib" files). Uncompressed 1, 4, 8, 16, 24 and 32 bits per pixel and
// 8-bit run-length compression; rows bottom-up or top-down.
//
// Only an 8-bit file comes back as QImage::Format_Indexed8, with its palette and pixel indices
// exactly as stored (the sprite code finds the transparent palette entry by index). Every other
// depth comes back as Format_RGB32, which the sprite code refuses to draw as a sprite.
// Damaged or unsupported files give nothing; nothing is ever read past the bytes given.
class BmpReader {
public:
    static std::optional<QImage> read(std::string_view bytes);
    // The picture ready to paint, as screenPicture(read(bytes), seeThroughIndex) gives it, but an
    // uncompressed 8-bit file goes from its bytes straight into 32-bit colour, without the 8-bit
    // copy in between.
    static std::optional<QImage> readForScreen(std::string_view bytes, int seeThroughIndex = -1);

    struct Shape {
        int width = 0;
        int height = 0;
        int bitsPerPixel = 0;
    };
    // The picture's size and depth from its header alone.
    static std::optional<Shape> shape(std::string_view bytes);
    // The design's largest picture, the size of the sprite mask that every sprite is drawn
    // through (SpriteMask). A header that asks for more is damaged or not meant for this program,
    // and must not make the program set aside memory for it.
    static constexpr int kMaxWidth = 640;
    static constexpr int kMaxHeight = 480;

    // What a picture file may be: a header this reader takes, within the design's size, whose
    // pixels lie inside the file, and no more bytes than those pixels need (with a small margin
    // for writers that pad the end).
    static FileLimit fileLimit();

    // What read() makes of the bytes, for a course author: why it gives nothing (fault, empty
    // when it gives a picture), the header's shape when the header is sound, whether run-length
    // data ran past the picture's edges (read() drops those pixels) and whether the pixel data
    // offset points into the headers (read() takes header bytes for pixels).
    struct Diagnosis {
        std::string fault;
        std::optional<Shape> shape;
        bool runsOverflow = false;
        bool pixelsInHeaders = false;
    };
    static Diagnosis diagnose(std::string_view bytes);

private:
    static std::optional<QImage> decode(std::string_view bytes, Diagnosis* diagnosis);
};
