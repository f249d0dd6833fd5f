/*
 * Runs PictureGenerator once for the whole suite into a temporary directory. The written files are
 * then checked against pictureList(): their count, format and listed size, and their transparency.
 * Pictures that are drawn over one another must agree pixel by pixel. readBmp8 decodes a written
 * BMP into an IndexedImage with the top row first, so tests address pixels as (x, y). entry looks
 * up a picture's list record by path. The suite's directory, paths and file count live in static
 * members that every test reads.
 */
#include "pictures/PictureGenerator.h"
#include "pictures/PictureList.h"

#include "support/QtTestApp.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

using namespace demo_media;
namespace fs = std::filesystem;

namespace {

std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::vector<std::uint8_t> readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields no bytes, which readBmp8 then refuses.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The palette indices of a written 8-bit BMP, top row first.
IndexedImage readBmp8(const fs::path& path) {
    const auto b = readAll(path);
    IndexedImage img;
    // Anything other than a BMP with 8 bits per pixel gives an image with no pixels, which callers
    // check for.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || b[28] != 8) return img;
    img.width = static_cast<int>(le32(b, 18));
    img.height = static_cast<int>(le32(b, 22));
    const std::size_t offset = le32(b, 10);
    // Rows are padded to a multiple of 4 bytes, so width 5 gives a stride of 8.
    const std::size_t stride = (img.width + 3) / 4 * 4;
    // A file too short for its rows also gives an empty image rather than reading past the end.
    if (b.size() < offset + stride * img.height) return IndexedImage{};
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) img.pixels.push_back(b[offset + (img.height - 1 - y) * stride + x]);
    return img;
}

const PictureEntry& entry(const std::string& path) {
    for (const PictureEntry& e : pictureList())
        if (e.path == path) return e;
    // Throws with the path, so an unlisted name fails the test and names what was missing.
    throw std::out_of_range(path);
}

}  // namespace

class GeneratedVolume : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ensureQtApplication();
        // The directory is created on the heap because it must outlive each test. Deleting it in
        // TearDownTestSuite removes the generated files.
        dir_ = new QTemporaryDir();
        volume_ = fs::path(dir_->path().toStdString()) / "volume";
        program_ = fs::path(dir_->path().toStdString()) / "program";
        PictureGenerator generator;
        // written_ is the number of paths generate returned.
        written_ = generator.generate(volume_, program_).size();
    }
    static void TearDownTestSuite() { delete dir_; }

    static IndexedImage picture(const std::string& path) {
        return readBmp8(PictureGenerator::outputPath(entry(path), volume_, program_));
    }

    static inline QTemporaryDir* dir_ = nullptr;
    static inline fs::path volume_, program_;
    static inline std::size_t written_ = 0;
};

TEST_F(GeneratedVolume, WritesTheMarkerAndOneFilePerListedPicture) {
    EXPECT_TRUE(fs::exists(volume_ / "brindlemath" / "maths.del"));
    // One file per listed picture, plus the maths.del marker.
    EXPECT_EQ(written_, pictureList().size() + 1);
}

TEST_F(GeneratedVolume, EveryPictureIsAn8BitFileOfItsListedSize) {
    for (const PictureEntry& e : pictureList()) {
        const fs::path path = PictureGenerator::outputPath(e, volume_, program_);
        ASSERT_TRUE(fs::exists(path)) << path;
        // Icons are checked as ICO files with a single image. Bytes 6 and 7 of the directory entry
        // hold width and height modulo 256. The image's info header starts at byte 22, and its
        // bits-per-pixel field sits 14 bytes into that header.
        if (e.isIcon()) {
            const auto b = readAll(path);
            ASSERT_GT(b.size(), 22u + 40u);
            EXPECT_EQ(b[6], e.width % 256) << e.path;
            EXPECT_EQ(b[7], e.height % 256) << e.path;
            EXPECT_EQ(b[22 + 14], 8) << e.path;
            continue;
        }
        const IndexedImage img = readBmp8(path);
        ASSERT_FALSE(img.pixels.empty()) << e.path << " is not an 8-bit BMP";
        EXPECT_EQ(img.width, e.width) << e.path;
        EXPECT_EQ(img.height, e.height) << e.path;
    }
}

TEST_F(GeneratedVolume, SpritesHaveATransparentBackgroundAndOthersHaveNone) {
    for (const PictureEntry& e : pictureList()) {
        if (e.isIcon()) continue;
        const IndexedImage img = readBmp8(PictureGenerator::outputPath(e, volume_, program_));
        // Counts pixels using the palette's transparent index. A sprite needs some but not all of
        // them, and any other picture needs none.
        const auto transparent = std::count(img.pixels.begin(), img.pixels.end(), kTransparentIndex);
        if (e.sprite) {
            EXPECT_GT(transparent, 0) << e.path << " has no transparent pixel";
            EXPECT_LT(static_cast<std::size_t>(transparent), img.pixels.size()) << e.path << " is empty";
        } else {
            EXPECT_EQ(transparent, 0) << e.path << " would show holes";
        }
    }
}

TEST_F(GeneratedVolume, MouthPairsCoverTheSamePixels) {
    // Mouths are drawn without restoring the background, so the resting mouth must hide every
    // pixel of the talking one.
    const std::pair<const char*, const char*> pairs[] = {
        {"animate\\talk03.bmp", "animate\\talk04.bmp"}, {"animate\\fibohd01.dib", "animate\\fibohd00.dib"},
        {"animate\\pythmout.dib", "animate\\pythagm.dib"}, {"animate\\gibm01.dib", "animate\\gibm02.dib"},
        {"animate\\pashead2.dib", "animate\\pashead1.dib"}};
    for (const auto& [talking, resting] : pairs) {
        const IndexedImage a = picture(talking), b = picture(resting);
        // The pair must match in size, must differ somewhere, and must be transparent at exactly
        // the same pixels.
        ASSERT_EQ(a.pixels.size(), b.pixels.size()) << talking;
        EXPECT_NE(a.pixels, b.pixels) << talking << " looks like " << resting;
        for (std::size_t i = 0; i < a.pixels.size(); ++i)
            ASSERT_EQ(a.pixels[i] == kTransparentIndex, b.pixels[i] == kTransparentIndex) << talking << " pixel " << i;
    }
}

TEST_F(GeneratedVolume, VavsBodyLeavesTwoClearColumnsForWalking) {
    // Walking moves Vav up to two pixels right between frames; the strip left behind is not
    // restored, so it must have been see-through.
    for (const char* name : {"animate\\babrit01.dib", "animate\\babwalk1.dib", "animate\\babwalk2.dib",
                             "animate\\babwalk3.dib", "animate\\babwalk4.dib", "animate\\babwalk5.dib"}) {
        const IndexedImage img = picture(name);
        // Columns 0 and 1 must be transparent in every row of each walking frame.
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < 2; ++x) ASSERT_EQ(img.at(x, y), kTransparentIndex) << name << " at " << x << "," << y;
    }
}

TEST_F(GeneratedVolume, WipesMatchTheDeskTheyCover) {
    const IndexedImage desk = picture("desk.bmp");
    // Compares a patch with the desk pixel by pixel, starting at the patch's listed left and top.
    const auto matchesDesk = [&](const IndexedImage& patch, int left, int top) {
        for (int y = 0; y < patch.height; ++y)
            for (int x = 0; x < patch.width; ++x)
                if (patch.at(x, y) != desk.at(left + x, top + y)) return false;
        return true;
    };
    const IndexedImage wipe = picture("wipe.bmp");
    // The one wipe.bmp must match the desk under each of the six utility icons at their listed
    // positions.
    for (int u = 0; u < 6; ++u) {
        const PictureEntry& icon = entry("utility" + std::to_string(u) + ".bmp");
        EXPECT_TRUE(matchesDesk(wipe, icon.x, icon.y)) << "the blank does not fit utility " << u;
    }
    const PictureEntry& staff = entry("mathint\\stafwipe.bmp");
    EXPECT_TRUE(matchesDesk(picture("mathint\\stafwipe.bmp"), staff.x, staff.y));
    const PictureEntry& clock = entry("removeClock.bmp");
    EXPECT_TRUE(matchesDesk(picture("removeClock.bmp"), clock.x, clock.y));
}
