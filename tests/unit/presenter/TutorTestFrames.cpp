/*
 * Builds 8-bit palette BMP images in memory and writes one for each frame file a tutor names into
 * the test environment's media, each a solid block whose palette index, and so whose colour,
 * belongs to that frame alone. The constructor hands out indices in sorted file order and records
 * them under both the stem and the full file name. colour() and resized() later look those indices
 * up, and sizeOf() gives each picture its dimensions from its name prefix.
 */
#include "TutorTestFrames.h"
#include "platform/graphics/FrameCache.h"
#include "support/TestEnvironment.h"
#include <QSize>
#include <set>

namespace {
// Writes the low 16 bits little-endian, low byte first, as the BMP header fields are laid out.
void put16(std::string& out, unsigned v)
{
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void put32(std::string& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Palette entry i: a colour no other entry has. Entry 10 is the see-through one, 0 is white.
QRgb paletteColour(int i)
{
    if (i == 0)
        return 0xFFFFFF;
    // Red equals the index, so entries 1 to 255 all differ from each other and from white; entry
    // 20, for example, is (20, 235, 36).
    return qRgb(i, 255 - i, (i * 53) & 0xFF);
}

std::string bitmap(int width, int height, int fill)
{
    // Each row is padded to a multiple of four bytes: width 31 gives stride 32, width 22 gives 24.
    const int stride = (width + 3) / 4 * 4;
    std::string out = "BM";
    // File size is the 14-byte file header, the 40-byte info header, 256 four-byte palette entries
    // and then the padded rows.
    put32(out, static_cast<std::uint32_t>(14 + 40 + 1024 + stride * height));
    put32(out, 0);
    // Pixel data starts past both headers and the whole palette.
    put32(out, 14 + 40 + 1024);
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height));
    put16(out, 1);
    put16(out, 8);
    put32(out, 0);
    put32(out, static_cast<std::uint32_t>(stride * height));
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 256);
    put32(out, 0);
    for (int i = 0; i < 256; ++i)
        put32(out, paletteColour(i) & 0xFFFFFF);
    for (int y = 0; y < height; ++y) {
        // Every pixel holds the palette index fill, and the padding bytes are zero.
        std::string row(static_cast<size_t>(width), static_cast<char>(fill));
        row.resize(static_cast<size_t>(stride), '\0');
        out += row;
    }
    return out;
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
} // namespace

QSize TutorTestFrames::sizeOf(const std::string& name)
{
    struct Size { const char* prefix; int w, h; };
    // Longer prefixes first where one begins another.
    static const Size sizes[] = {
        {"babwalk", 64, 85}, {"babrit", 64, 85}, {"babhalf", 64, 85}, {"point", 31, 66}, {"eye", 34, 16},
        {"talk", 34, 6},     {"fibosw", 88, 90}, {"fibora", 31, 50},  {"fibomid", 22, 90}, {"fibola", 35, 56},
        {"fiboaba", 40, 67}, {"fibohd", 18, 18}, {"pythhead", 22, 19}, {"pytha", 70, 46},  {"pythleg", 45, 23},
        {"pythmout", 16, 5}, {"pythagm", 16, 5}, {"smoke", 60, 90},   {"gibl", 41, 55},    {"gibr", 30, 27},
        {"giblect", 34, 50}, {"giblegs", 27, 30}, {"gibm", 10, 5},    {"pasa", 72, 44},    {"pasleg01", 75, 89},
        {"paslegu", 75, 89}, {"paslegs", 55, 45}, {"pastable", 46, 48}, {"pashead", 22, 22},
    };
    // Keeps the longest matching prefix whatever the table order, so "giblect01" matches both
    // "gibl" and "giblect" and gets 34 by 50; a name that matches nothing is 8 by 8.
    const Size* best = nullptr;
    for (const Size& s : sizes)
        if (startsWith(name, s.prefix) && (!best || std::string(s.prefix).size() > std::string(best->prefix).size()))
            best = &s;
    return best ? QSize(best->w, best->h) : QSize(8, 8);
}

std::string TutorTestFrames::background(int width, int height) { return bitmap(width, height, 0); }

TutorTestFrames::TutorTestFrames(TestEnvironment& env, const TutorDefinition& tutor)
{
    const std::vector<std::string> frames = tutor.frameFiles();
    // The set drops duplicate file names and sorts the rest, so a given tutor always gives each
    // file the same index.
    const std::set<std::string> files(frames.begin(), frames.end());
    // Indices start at 20, so no frame is given the white entry 0 or the see-through entry 10.
    int next = 20;
    for (const std::string& file : files) {
        // The stem runs up to the first dot, so a mouth file can be looked up either with or
        // without its extension.
        const std::string stem = file.substr(0, file.find('.'));
        const QSize size = sizeOf(stem);
        index_[stem] = next;
        index_[file] = next;
        names_.push_back(stem);
        env.addMediaFile(FrameCache::kFolder + file, bitmap(size.width(), size.height(), next));
        ++next;
    }
}

std::string TutorTestFrames::resized(const std::string& name, int width, int height) const
{
    // at() throws std::out_of_range for a name that has no frame.
    return bitmap(width, height, index_.at(name));
}

QRgb TutorTestFrames::colour(const std::string& name) const
{
    const auto found = index_.find(name);
    // An unknown name gives 0; a known one gives its palette colour with alpha stripped.
    return found == index_.end() ? 0 : paletteColour(found->second) & 0xFFFFFF;
}
