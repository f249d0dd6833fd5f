/*
 * Decodes Windows BMP bytes, with or without the 14-byte file header, into a QImage. readHeader()
 * checks size, depth and compression for both the 12-byte core header and 40-to-1024-byte
 * information headers; the palette follows the header, and the pixels start at the file header's
 * offset or else right after the palette. 8-bit pictures become indexed images, from raw rows or
 * 8-bit run-length data, and every other depth is expanded to RGB32. readForScreen() converts
 * plain 8-bit pictures straight to the screen format, and fileLimit() bounds how many bytes a file
 * may take.
 */
#include "platform/graphics/BmpReader.h"
#include "platform/graphics/ScreenPicture.h"
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {
constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;

// Little-endian reads over the bytes; the reads do no bounds checking, so callers test has()
// first.
class ByteView {
public:
    explicit ByteView(std::string_view bytes) : bytes_(bytes) {}
    // Compares count with the room left after offset instead of adding the two, so huge values
    // cannot wrap.
    bool has(size_t offset, size_t count) const { return offset <= bytes_.size() && count <= bytes_.size() - offset; }
    std::uint8_t u8(size_t at) const { return static_cast<std::uint8_t>(bytes_[at]); }
    const char* at(size_t offset) const { return bytes_.data() + offset; }
    std::uint16_t u16(size_t at) const { return static_cast<std::uint16_t>(u8(at) | (u8(at + 1) << 8)); }
    std::uint32_t u32(size_t at) const
    {
        return static_cast<std::uint32_t>(u16(at)) | (static_cast<std::uint32_t>(u16(at + 2)) << 16);
    }
    std::int32_t s32(size_t at) const { return static_cast<std::int32_t>(u32(at)); }
    size_t size() const { return bytes_.size(); }

private:
    std::string_view bytes_;
};

// What readHeader() takes from the headers, with the height made positive and its sign kept in
// topDown.
struct Header {
    size_t infoAt = 0;
    std::uint32_t infoSize = 0;
    int width = 0;
    int height = 0;
    // Set when the stored height is negative: the first stored row is then the top one.
    bool topDown = false;
    int bitsPerPixel = 0;
    std::uint32_t compression = kRgb;
    // Zero in the file means the full 2^bits palette; see paletteCount().
    std::uint32_t coloursUsed = 0;
    std::optional<size_t> pixelsAt;   // from the file header, when there is one
};

// Sets the reason a picture cannot be read, for the course tool's diagnosis; always nothing.
std::nullopt_t fail(std::string* why, const char* reason)
{
    if (why)
        *why = reason;
    return std::nullopt;
}

std::optional<Header> readHeader(const ByteView& in, std::string* why = nullptr)
{
    Header h;
    // Without a leading "BM" the bytes are taken to start at the information header, and pixelsAt
    // stays empty.
    if (in.has(0, 14) && in.u8(0) == 'B' && in.u8(1) == 'M') {
        h.infoAt = 14;
        h.pixelsAt = in.u32(10);
    }
    if (!in.has(h.infoAt, 4))
        return fail(why, "the file is too short for a bitmap header");
    h.infoSize = in.u32(h.infoAt);
    // Core header: 16-bit unsigned width and height, no sign, so always bottom-up, and 3-byte
    // palette entries.
    if (h.infoSize == kCoreHeaderSize) {
        if (!in.has(h.infoAt, kCoreHeaderSize))
            return fail(why, "the file ends inside its bitmap header");
        h.width = in.u16(h.infoAt + 4);
        h.height = in.u16(h.infoAt + 6);
        h.bitsPerPixel = in.u16(h.infoAt + 10);
    } else if (h.infoSize >= kInfoHeaderSize && h.infoSize <= 1024) {
        if (!in.has(h.infoAt, h.infoSize))
            return fail(why, "the file ends inside its bitmap header");
        // Information headers of 40 to 1024 bytes share these leading fields; anything after them
        // is ignored.
        h.width = in.s32(h.infoAt + 4);
        const std::int32_t height = in.s32(h.infoAt + 8);
        // INT32_MIN has no positive counterpart, so negating it below would overflow.
        if (height == INT32_MIN)
            return fail(why, "the header gives an impossible height");
        h.topDown = height < 0;
        h.height = height < 0 ? -height : height;
        h.bitsPerPixel = in.u16(h.infoAt + 14);
        h.compression = in.u32(h.infoAt + 16);
        h.coloursUsed = in.u32(h.infoAt + 32);
    } else {
        return fail(why, "not a Windows bitmap (no header of a size the reader knows)");
    }
    // Bounding the size here keeps every later width times height product small.
    if (h.width <= 0 || h.height <= 0 || h.width > BmpReader::kMaxWidth || h.height > BmpReader::kMaxHeight)
        return fail(why, "the header gives a width or height outside 1 to 640 by 1 to 480 pixels");
    switch (h.bitsPerPixel) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return fail(why, "the header gives a colour depth the reader does not know");
    }
    // Run-length data is accepted only for 8-bit bottom-up pictures; every other compression value
    // except plain RGB is refused.
    if (h.compression == kRle8 ? h.bitsPerPixel != 8 || h.topDown : h.compression != kRgb)
        return fail(why, "the picture is compressed in a way the reader does not know (only 8-bit run-length)");
    return h;
}

// Where the palette starts and how many entries it has (none that matter above 8 bits per pixel).
size_t paletteCount(const Header& h)
{
    // Example: 4 bits with coloursUsed 0 or 20 gives 16 entries, with coloursUsed 10 gives 10.
    if (h.bitsPerPixel > 8)
        return 0;
    const size_t most = size_t{1} << h.bitsPerPixel;
    return h.coloursUsed == 0 || h.coloursUsed > most ? most : h.coloursUsed;
}

// Core headers store blue, green, red; information headers add a fourth, unused byte.
size_t paletteEntrySize(const Header& h) { return h.infoSize == kCoreHeaderSize ? 3 : 4; }

size_t rowBytes(const Header& h)
{
    // Rows are padded to a multiple of 4 bytes. Example: width 3 at 24 bits is 72 bits, (72 + 31)
    // / 32 * 4 = 12 bytes.
    return (static_cast<size_t>(h.width) * static_cast<size_t>(h.bitsPerPixel) + 31) / 32 * 4;
}

// Palette entries in file order; bitmaps with more than 8 bits per pixel have none that matter.
std::optional<std::vector<QRgb>> readPalette(const ByteView& in, const Header& h, size_t& after)
{
    std::vector<QRgb> palette;
    // The palette follows the information header directly; `after` reports where it ends, the
    // default start of the pixels.
    const size_t at = h.infoAt + h.infoSize;
    after = at;
    if (h.bitsPerPixel > 8)
        return palette;
    const size_t count = paletteCount(h);
    const size_t entrySize = paletteEntrySize(h);
    // A palette cut short by the end of the bytes fails the whole read rather than being
    // shortened.
    if (!in.has(at, count * entrySize))
        return std::nullopt;
    for (size_t i = 0; i < count; ++i) {
        const size_t e = at + i * entrySize;
        // Stored blue, green, red, swapped into qRgb's red, green, blue order.
        palette.push_back(qRgb(in.u8(e + 2), in.u8(e + 1), in.u8(e)));
    }
    after = at + count * entrySize;
    return palette;
}

// Stored row r (0 = first in the file) is image row y.
int imageRow(const Header& h, int storedRow) { return h.topDown ? storedRow : h.height - 1 - storedRow; }

bool readIndexed8(const ByteView& in, const Header& h, size_t at, QImage& image)
{
    // Each 8-bit row padded to 4 bytes, as rowBytes() gives for 8 bits; width 5 takes 8 bytes.
    const size_t stride = (static_cast<size_t>(h.width) + 3) / 4 * 4;
    if (!in.has(at, stride * static_cast<size_t>(h.height)))
        return false;
    for (int r = 0; r < h.height; ++r) {
        const size_t rowAt = at + static_cast<size_t>(r) * stride;
        // Indices are copied unchanged; the colour table set by decode() gives them their colours.
        std::memcpy(image.scanLine(imageRow(h, r)), in.at(rowAt), static_cast<size_t>(h.width));
    }
    return true;
}

bool readRle8(const ByteView& in, const Header& h, size_t at, QImage& image, bool* overflow = nullptr)
{
    int x = 0;
    int r = 0;
    size_t p = at;
    // Pixels landing outside the picture are dropped and only flagged, so a bad run never writes
    // past a scan line.
    auto put = [&](std::uint8_t index) {
        if (x < h.width && r < h.height)
            image.scanLine(imageRow(h, r))[x] = index;
        else if (overflow)
            *overflow = true;
        ++x;
    };
    // Reads byte pairs: a nonzero count repeats the value that many times, a zero count makes the
    // second byte an escape.
    while (in.has(p, 2)) {
        const std::uint8_t count = in.u8(p);
        const std::uint8_t value = in.u8(p + 1);
        p += 2;
        if (count > 0) {
            for (int i = 0; i < count; ++i)
                put(value);
            continue;
        }
        if (value == 0) {                   // end of line
            x = 0;
            ++r;
        } else if (value == 1) {            // end of bitmap
            return true;
        } else if (value == 2) {            // delta
            if (!in.has(p, 2))
                return false;
            // Moves right and further from the first stored row by the two following bytes; a row
            // past the last ends decoding through the check below.
            x += in.u8(p);
            r += in.u8(p + 1);
            p += 2;
        } else {                            // a literal run, padded to a whole word
            if (!in.has(p, value))
                return false;
            for (int i = 0; i < value; ++i)
                put(in.u8(p + static_cast<size_t>(i)));
            // Example: a literal of 3 indices takes 4 bytes, so p advances by 3 + 1.
            p += value + (value & 1);
        }
        // Running past the last stored row ends decoding successfully, even without an
        // end-of-bitmap escape.
        if (r >= h.height)
            return true;
    }
    // The bytes ran out before an end-of-bitmap escape or the last row.
    return false;
}

bool readDirect(const ByteView& in, const Header& h, size_t at, const std::vector<QRgb>& palette, QImage& image)
{
    const size_t stride = rowBytes(h);
    // The whole pixel block is bounds-checked once, so the per-pixel reads below stay inside the
    // bytes.
    if (!in.has(at, stride * static_cast<size_t>(h.height)))
        return false;
    // Indices past the palette read as black.
    auto colourAt = [&](size_t index) { return index < palette.size() ? palette[index] : qRgb(0, 0, 0); };
    for (int r = 0; r < h.height; ++r) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(imageRow(h, r)));
        const size_t rowAt = at + static_cast<size_t>(r) * stride;
        for (int x = 0; x < h.width; ++x) {
            const auto ux = static_cast<size_t>(x);
            QRgb colour = 0;
            switch (h.bitsPerPixel) {
            // 1-bit: the leftmost pixel is the byte's high bit.
            case 1: colour = colourAt((in.u8(rowAt + ux / 8) >> (7 - ux % 8)) & 1); break;
            // 4-bit: the high nibble holds the even-numbered pixel.
            case 4: colour = colourAt((in.u8(rowAt + ux / 2) >> (ux % 2 == 0 ? 4 : 0)) & 0xF); break;
            case 16: {
                const std::uint16_t v = in.u16(rowAt + ux * 2);
                // Widens 5 bits to 8 by repeating the top bits: 31 becomes 255, 16 becomes 132.
                auto scale = [](int five) { return (five << 3) | (five >> 2); };
                // Read as 5-5-5, with the top bit ignored.
                colour = qRgb(scale((v >> 10) & 31), scale((v >> 5) & 31), scale(v & 31));
                break;
            }
            case 24: {
                const size_t e = rowAt + ux * 3;
                colour = qRgb(in.u8(e + 2), in.u8(e + 1), in.u8(e));
                break;
            }
            case 32: {
                const size_t e = rowAt + ux * 4;
                // The fourth byte of each 32-bit pixel is ignored.
                colour = qRgb(in.u8(e + 2), in.u8(e + 1), in.u8(e));
                break;
            }
            default: return false;
            }
            out[x] = colour;
        }
    }
    return true;
}
} // namespace

// The same decoding with no diagnosis, so failure reasons are discarded.
std::optional<QImage> BmpReader::read(std::string_view bytes) { return decode(bytes, nullptr); }

BmpReader::Diagnosis BmpReader::diagnose(std::string_view bytes)
{
    Diagnosis diagnosis;
    // Fills the fault text, shape, pixel-offset flag and run overflow as decoding records them.
    decode(bytes, &diagnosis);
    return diagnosis;
}

std::optional<QImage> BmpReader::decode(std::string_view bytes, Diagnosis* diagnosis)
{
    // Null when called from read(), so fail() records nothing.
    std::string* why = diagnosis ? &diagnosis->fault : nullptr;
    const ByteView in(bytes);
    const auto header = readHeader(in, why);
    if (!header)
        return std::nullopt;
    if (diagnosis)
        diagnosis->shape = Shape{header->width, header->height, header->bitsPerPixel};
    size_t afterPalette = 0;
    const auto palette = readPalette(in, *header, afterPalette);
    if (!palette)
        return fail(why, "the file ends inside its palette");
    // Without a file header the pixels are taken to follow the palette.
    const size_t pixelsAt = header->pixelsAt.value_or(afterPalette);
    if (diagnosis)
        diagnosis->pixelsInHeaders = pixelsAt < afterPalette;

    if (header->bitsPerPixel == 8) {
        QImage image(header->width, header->height, QImage::Format_Indexed8);
        if (image.isNull())
            return std::nullopt;
        // Indices past a short palette are drawn black rather than read out of the table.
        QList<QRgb> table(palette->begin(), palette->end());
        while (table.size() < 256)
            table.append(qRgb(0, 0, 0));
        image.setColorTable(table);
        // Every pixel starts at index 0, so pixels a run-length stream never reaches keep that
        // colour.
        image.fill(0);
        const bool ok = header->compression == kRle8
                            ? readRle8(in, *header, pixelsAt, image, diagnosis ? &diagnosis->runsOverflow : nullptr)
                            : readIndexed8(in, *header, pixelsAt, image);
        if (!ok)
            return fail(why, header->compression == kRle8 ? "the run-length data ends before the picture does"
                                                          : "the pixel data ends before the picture does (or its offset lies past the end)");
        // Keeps the real palette size, since the colour table was padded to 256 entries.
        image.setText(QStringLiteral("paletteSize"), QString::number(palette->size()));
        return image;
    }

    // Depths 1, 4, 16, 24 and 32 all become 32-bit RGB images.
    QImage image(header->width, header->height, QImage::Format_RGB32);
    if (image.isNull() || !readDirect(in, *header, pixelsAt, *palette, image))
        return fail(why, "the pixel data ends before the picture does (or its offset lies past the end)");
    return image;
}

std::optional<QImage> BmpReader::readForScreen(std::string_view bytes, int seeThroughIndex)
{
    const ByteView in(bytes);
    const auto header = readHeader(in);
    if (!header)
        return std::nullopt;
    // Anything but plain 8-bit goes through the full decoder, then screenPicture() converts the
    // result.
    if (header->bitsPerPixel != 8 || header->compression != kRgb) {
        const auto picture = read(bytes);
        if (!picture)
            return std::nullopt;
        return screenPicture(*picture, seeThroughIndex);
    }
    size_t afterPalette = 0;
    const auto palette = readPalette(in, *header, afterPalette);
    if (!palette)
        return std::nullopt;
    const size_t pixelsAt = header->pixelsAt.value_or(afterPalette);
    const size_t stride = (static_cast<size_t>(header->width) + 3) / 4 * 4;
    // Checked once for all rows, so every row pointer below lies within the bytes.
    if (!in.has(pixelsAt, stride * static_cast<size_t>(header->height)))
        return std::nullopt;
    QImage image(header->width, header->height, screenFormat(seeThroughIndex));
    if (image.isNull())
        return std::nullopt;
    // Indices past a short palette are black, as read() pads the palette.
    std::vector<QRgb> table(*palette);
    table.resize(256, qRgb(0, 0, 0));
    // The colour lookup is built once from the padded table, then each stored row is converted
    // straight into its image row.
    const ScreenColours colours = screenColours(table.data(), table.size(), seeThroughIndex);
    for (int r = 0; r < header->height; ++r) {
        const auto* row = reinterpret_cast<const uchar*>(in.at(pixelsAt + static_cast<size_t>(r) * stride));
        toScreenRow(row, reinterpret_cast<QRgb*>(image.scanLine(imageRow(*header, r))), header->width, colours);
    }
    return image;
}

// Reads only the header; the palette and pixels are not checked.
std::optional<BmpReader::Shape> BmpReader::shape(std::string_view bytes)
{
    const auto header = readHeader(ByteView(bytes));
    if (!header)
        return std::nullopt;
    return Shape{header->width, header->height, header->bitsPerPixel};
}

FileLimit BmpReader::fileLimit()
{
    // The longest header: the file header and the largest information header taken.
    constexpr size_t kHeadBytes = 14 + 1024;
    // Room after the pixels for the padding some writers add.
    constexpr size_t kSlack = 4096;
    // Run-length coding at its worst: every pixel a run of its own, every row ended, the picture
    // ended.
    constexpr size_t kLargestCoded = 2 * size_t{kMaxWidth} * kMaxHeight + 2 * size_t{kMaxHeight} + 2;
    // Header room, the largest palette (256 four-byte entries) and the larger of 32-bit raw pixels
    // or the worst run-length data.
    constexpr size_t kLargestFile = kHeadBytes + 256 * 4 + std::max(size_t{kMaxWidth} * 4 * kMaxHeight, kLargestCoded);

    FileLimit limit = FileLimit::atMost(kLargestFile + kSlack);
    limit.headBytes = kHeadBytes;
    // Given the first kHeadBytes, narrows the limit to what this header's picture can need;
    // nothing when the header does not read or points past what the file holds.
    limit.fromHead = [](std::string_view head, std::uint64_t fileSize) -> std::optional<std::size_t> {
        const ByteView in(head);
        const auto h = readHeader(in);
        if (!h)
            return std::nullopt;
        const size_t paletteEnd = h->infoAt + h->infoSize + paletteCount(*h) * paletteEntrySize(*h);
        const size_t pixelsAt = h->pixelsAt.value_or(paletteEnd);
        if (pixelsAt > kLargestFile)
            return std::nullopt;
        if (fileSize < pixelsAt)
            return std::nullopt;
        // Run-length size does not follow from the header, so the worst case for this width and
        // height is allowed.
        if (h->compression == kRle8)
            return std::max(pixelsAt, paletteEnd) + 2 * static_cast<size_t>(h->width) * static_cast<size_t>(h->height) +
                   2 * static_cast<size_t>(h->height) + 2 + kSlack;
        // Example: 100 by 50 at 24 bits with pixels at 54: rows of 300 bytes end at 54 + 15000 =
        // 15054, giving a limit of 15054 + 4096 = 19150.
        const size_t pixelsEnd = pixelsAt + rowBytes(*h) * static_cast<size_t>(h->height);
        if (fileSize < pixelsEnd || fileSize < paletteEnd)
            return std::nullopt; // the header promises pixels the file does not hold
        return std::max(pixelsEnd, paletteEnd) + kSlack;
    };
    return limit;
}
