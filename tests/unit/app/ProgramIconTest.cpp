/*
 * Checks that programIcon builds its icon from the PNG files in icons/<size>/ below a given
 * folder, one picture per size. A guard empties the icon theme search paths for the length of each
 * test, so only those files can supply pictures, and puts the old paths back when it is destroyed.
 */
#include "app/ProgramIcon.h"
#include "support/QtTestApp.h"
#include <QImage>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {
// icons/<size>/...png beside the program, each size in its own colour.
void drawIcon(const std::filesystem::path& images, int size, QRgb colour)
{
    const auto folder = images / "icons" / std::to_string(size);
    std::filesystem::create_directories(folder);
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(colour);
    // ASSERT inside a void helper returns from the helper only; the calling test carries on.
    ASSERT_TRUE(picture.save(QString::fromStdString((folder / "org.quorvanta.Quorvanta.png").string())));
}
// No desktop icon theme to find the installed icon in, for the length of a test.
class WithoutIconThemes {
public:
    WithoutIconThemes() : paths_(QIcon::themeSearchPaths()) { QIcon::setThemeSearchPaths({}); }
    ~WithoutIconThemes() { QIcon::setThemeSearchPaths(paths_); }

private:
    QStringList paths_;
};
} // namespace

TEST(ProgramIcon, EachSizeIsDrawnFromTheNearestPictureNotSmallerThanIt)
{
    ensureQtApplication();
    const WithoutIconThemes noThemes;
    QTemporaryDir dir;
    const std::filesystem::path images = dir.path().toStdString();
    drawIcon(images, 16, qRgb(255, 0, 0));
    drawIcon(images, 48, qRgb(0, 0, 255));
    const QIcon icon = programIcon(images);
    ASSERT_FALSE(icon.isNull());
    // Exactly the two sizes on disk, 16 and 48, and no others.
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(48, 48)}));

    const struct {
        int side;
        QRgb colour;
    } cases[] = {{16, qRgb(255, 0, 0)}, {12, qRgb(255, 0, 0)}, {32, qRgb(0, 0, 255)}, {48, qRgb(0, 0, 255)},
                 {64, qRgb(0, 0, 255)}};
    for (const auto& c : cases) {
        const QImage drawn = icon.pixmap(QSize(c.side, c.side)).toImage();
        EXPECT_EQ(drawn.size(), QSize(c.side, c.side)) << c.side;
        EXPECT_EQ(drawn.pixel(c.side / 2, c.side / 2), c.colour) << c.side;
    }
}

TEST(ProgramIcon, NoPicturesMakeANullIcon)
{
    ensureQtApplication();
    const WithoutIconThemes noThemes;
    QTemporaryDir dir;
    EXPECT_TRUE(programIcon(dir.path().toStdString()).isNull());
}
