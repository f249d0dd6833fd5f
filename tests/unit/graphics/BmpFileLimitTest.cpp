/*
 * Checks the file limit that BmpReader gives readRegularFile. Each case writes its bytes to a
 * temporary file and compares the refusal (None, TooLarge or Impossible) with the expected one.
 * Pictures come from BmpBuilder, some with a single header word overwritten at its standard
 * offset: 10 for the pixel-data offset, 18 for width, 22 for height and 30 for compression. Large
 * files of a mebibyte and 4 GiB from HostileFiles show how the file's size affects the result.
 */
#include "BmpBuilder.h"
#include "platform/graphics/BmpReader.h"
#include "support/HostileFiles.h"
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

// A picture file is judged by its header before its pixels are read: within the design's size
// (the sprite mask), pixels inside the file, and not much more file than those pixels need.
namespace {
BmpBuilder solid(int width, int height, int bitsPerPixel = 8)
{
    // Every pixel is index 3 on the grey palette; other depths drop the palette and use a single
    // true colour.
    BmpBuilder b = BmpBuilder::indexed(width, height, std::vector<std::uint32_t>(static_cast<size_t>(width * height), 3));
    if (bitsPerPixel != 8) {
        b.bitsPerPixel = bitsPerPixel;
        b.palette.clear();
        b.pixels.assign(b.pixels.size(), 0x102030);
    }
    return b;
}

void setWord(std::string& bytes, size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A run-length coded picture whose header claims width x height; its data ends the picture at once.
std::string runLengthClaiming(int width, int height)
{
    // A 1 x 1 8-bit picture has one row padded to 4 bytes, so removing 4 bytes leaves only the
    // headers and the 256-entry palette.
    std::string bytes = solid(1, 1).build();
    bytes.resize(bytes.size() - 4);
    setWord(bytes, 18, static_cast<std::uint32_t>(width));
    setWord(bytes, 22, static_cast<std::uint32_t>(height));
    // Sets the compression field at offset 30 to 1, which is run-length coding of 8-bit pixels.
    bytes[30] = 1;
    return bytes + std::string("\x00\x01", 2);
}

// The temporary directory and the file in it are removed when dir goes out of scope, after the
// file has been judged.
FileRefusal judge(const std::string& bytes)
{
    QTemporaryDir dir;
    const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "picture.dib";
    std::ofstream(file, std::ios::binary) << bytes;
    return readRegularFile(file, BmpReader::fileLimit()).refusal;
}
} // namespace

TEST(BmpFileLimitTest, PicturesAreJudgedByTheirHeader)
{
    const std::string good = solid(10, 10).build();
    BmpBuilder bare = solid(10, 10);
    bare.fileHeader = false;
    std::string pixelsElsewhere = good;
    // Points the pixel data far past the end of the 10 x 10 file.
    setWord(pixelsElsewhere, 10, 0x7FFFFFF0);
    std::string wide = solid(1, 1).build();
    setWord(wide, 18, 641);
    std::string tall = solid(1, 1).build();
    setWord(tall, 22, 481);
    const struct {
        const char* what;
        std::string bytes;
        FileRefusal refusal;
    } cases[] = {
        {"an 8-bit picture", good, FileRefusal::None},
        {"a bare 8-bit picture (an animation frame)", bare.build(), FileRefusal::None},
        {"the largest 8-bit picture of the design", solid(640, 480).build(), FileRefusal::None},
        {"the largest true-colour picture (the sprite code refuses it itself)", solid(640, 480, 24).build(),
         FileRefusal::None},
        {"a picture with room after its pixels", good + std::string(4096, '\0'), FileRefusal::None},
        {"a picture with more after its pixels than any writer pads", good + std::string(4097, '\0'),
         FileRefusal::TooLarge},
        {"641 pixels wide", wide, FileRefusal::Impossible},
        {"481 pixels high", tall, FileRefusal::Impossible},
        {"8192 x 8192, run-length coded into a few bytes", runLengthClaiming(8192, 8192), FileRefusal::Impossible},
        {"run-length coded within the design", runLengthClaiming(640, 480), FileRefusal::None},
        {"pixels placed beyond the end of the file", pixelsElsewhere, FileRefusal::Impossible},
        {"its last row cut short", good.substr(0, good.size() - 1), FileRefusal::Impossible},
        {"no picture at all", "Dear Sir", FileRefusal::Impossible},
        {"empty", "", FileRefusal::Impossible},
    };
    for (const auto& c : cases)
        EXPECT_EQ(judge(c.bytes), c.refusal) << c.what;
    EXPECT_FALSE(BmpReader::read(wide)) << "the reader itself keeps to the design's size";
    // A run-length header claiming 8192 x 8192 is refused by the reader as well, not only by the
    // file check.
    EXPECT_FALSE(BmpReader::read(runLengthClaiming(8192, 8192)));
}

TEST(BmpFileLimitTest, AHugeFileIsRefusedByItsHeaderWithoutBeingRead)
{
    QTemporaryDir dir;
    const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "huge.bmp";
    // On 4 GiB the result is TooLarge whatever the header says. On a mebibyte a sane header is
    // still too large, while a header claiming 8192 x 8192, or no header at all, is Impossible.
    const HostileFiles::HeadedCase cases[] = {
        {"a sane header on 4 GiB", HostileFiles::kFourGiB, solid(10, 10).build(), FileRefusal::TooLarge},
        {"a header claiming 8192 x 8192 on 4 GiB", HostileFiles::kFourGiB, runLengthClaiming(8192, 8192),
         FileRefusal::TooLarge},
        {"a sane header on a mebibyte", 1 << 20, solid(10, 10).build(), FileRefusal::TooLarge},
        {"a header claiming 8192 x 8192 on a mebibyte", 1 << 20, runLengthClaiming(8192, 8192),
         FileRefusal::Impossible},
        {"no header on a mebibyte", 1 << 20, "", FileRefusal::Impossible},
    };
    for (const auto& c : cases) {
        // Each case rebuilds the same path with its own size and leading bytes before it is
        // judged.
        HostileFiles::makeSparse(file, c.size, c.head);
        EXPECT_EQ(readRegularFile(file, BmpReader::fileLimit()).refusal, c.refusal) << c.what;
    }
}
