/*
 * Checks that the clock face is drawn over the desk with its transparent palette entry letting the
 * desk show through. The test writes a plain desk, a clock face with one see-through corner pixel
 * and ten digit pictures into a temporary folder, then points ProgramImages at that folder. It
 * loads them into a WorkArea, sets the clock, and grabs the rendered widget as an image. The
 * folder setting is global, so it is cleared again before the checks.
 */
#include "app/WorkArea.h"
#include "platform/graphics/ProgramImages.h"
#include "platform/graphics/SpriteMask.h"
#include "support/QtTestApp.h"
#include "unit/graphics/BmpBuilder.h"
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {
namespace fs = std::filesystem;

// Where the test expects the face's top-left pixel, the see-through corner, to land on the desk.
constexpr QPoint kClockAt(488, 16);

// A one-colour 256-colour picture whose top-left pixel is the transparent palette entry.
void writePicture(const fs::path& file, int width, int height, std::uint32_t colour, bool seeThroughCorner)
{
    BmpBuilder bmp;
    bmp.width = width;
    bmp.height = height;
    bmp.palette.assign(256, 0);
    bmp.palette[1] = colour;
    // The transparent entry gets a colour unlike both the face and the desk, so a grab that shows
    // it fails the first check.
    bmp.palette[SpriteMask::kDefaultFirst] = 0xFF00FF;
    // Every pixel uses entry 1, so the picture is one colour apart from the optional corner.
    bmp.pixels.assign(static_cast<size_t>(width * height), 1);
    if (seeThroughCorner)
        bmp.pixels[0] = SpriteMask::kDefaultFirst;
    std::ofstream(file, std::ios::binary) << bmp.build();
}
} // namespace

TEST(WorkAreaClock, ClockFaceCornersLetTheDeskShowThrough)
{
    ensureQtApplication();
    QTemporaryDir folder;
    const fs::path images = folder.path().toStdString();
    writePicture(images / "desk.bmp", WorkArea::kSize.width(), WorkArea::kSize.height(), 0x806040, false);
    writePicture(images / "clock.bmp", 56, 26, 0x203020, true);
    for (int d = 0; d < 10; ++d)
        writePicture(images / ("digit" + std::to_string(d) + ".bmp"), 8, 14, 0x90C090, false);
    ProgramImages::setFolder(images);

    WorkArea desk(nullptr);
    desk.loadPictures();
    desk.setClock(2700);
    const QImage shown = desk.grab().toImage();
    // Cleared right after the grab so later tests do not load pictures from this folder, which
    // QTemporaryDir deletes at the end of the test.
    ProgramImages::setFolder({});
    // Only the colour channels are compared; the mask drops the alpha byte.
    EXPECT_EQ(shown.pixel(kClockAt) & 0xFFFFFF, 0x806040u) << "the desk, not the transparent colour";
    EXPECT_EQ(shown.pixel(kClockAt + QPoint(2, 2)) & 0xFFFFFF, 0x203020u) << "the face itself";
}
