/*
 * Draws the real topic menu and the progress window offscreen and checks their pixels: blue on the
 * selected caption, the page sizes, and dark ink on the exam page. The fixture loads the program
 * fonts and shipped texts and, when QV_PICTURES is set, adds real pictures over the base fixture's
 * plain ones. It then replaces the base fixture's menu with one that has empty hooks, built after
 * those pictures are on the volume. save writes a PNG only when QV_MENU_SNAPSHOTS is set, so
 * without it the tests only check pixels and sizes.
 */
#include "MenuWindowFixture.h"
#include "menu/frmProgress.h"
#include "platform/graphics/ProgramFonts.h"
#include "platform/graphics/ProgramImages.h"
#include <QDir>
#include <fstream>
#include <sstream>

// Looks at the windows as the pupil sees them. With QV_PICTURES naming a folder that holds the
// generated "program-images" and "media/brindlemath", the real pictures are used; with
// QV_MENU_SNAPSHOTS naming a folder, the windows are also saved there for a person to look at.
namespace {

namespace fs = std::filesystem;

class MenuSnapshotTest : public MenuWindowFixture {
protected:
    MenuSnapshotTest()
    {
        ProgramFonts::load();
        env.useShippedProgramTexts();
        // If the variable is unset or empty, the 8x8 test bitmaps from the base fixture stay in
        // use.
        const QByteArray pictures = qgetenv("QV_PICTURES");
        if (!pictures.isEmpty()) {
            const fs::path folder(pictures.toStdString());
            ProgramImages::setFolder(folder / "program-images");
            for (const char* name : kPictures) {
                std::ifstream in(folder / "media" / "brindlemath" / "mathint" / name, std::ios::binary);
                std::ostringstream bytes;
                bytes << in.rdbuf();
                // A missing file reads as empty and is skipped, which leaves the base fixture's
                // bitmap under that name.
                if (!bytes.str().empty())
                    env.addMediaFile(std::string("mathint\\") + name, bytes.str());
            }
        }
        // The new menu goes through reset, drawBackGround, updateScoreBoard and show, in the same
        // order as the base fixture.
        menu = std::make_unique<frmOptionControl>(nullptr, env.services, *db, TopicMenuHooks{});
        menu->reset();
        menu->drawBackGround();
        menu->updateScoreBoard();
        menu->show();
    }
    // The picture folder is set through a static call, so it is cleared here to keep it from
    // reaching the tests that follow.
    ~MenuSnapshotTest() override { ProgramImages::setFolder({}); }

    void save(QWidget& w, const char* name)
    {
        const QByteArray folder = qgetenv("QV_MENU_SNAPSHOTS");
        if (!folder.isEmpty())
            w.grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    }

    // Whether some pixel inside the rectangle is clearly blue, as selected captions are drawn.
    static bool hasBlue(const QImage& image, QRect area)
    {
        // In a QRect, bottom() and right() are inclusive, so the loops cover the edge pixels too.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Blue must beat both red and green by more than 100. Pure blue (0,0,255) passes;
                // grey (128,128,128) and white do not.
                if (c.blue() > c.red() + 100 && c.blue() > c.green() + 100)
                    return true;
            }
        return false;
    }
};

TEST_F(MenuSnapshotTest, TheMenuShowsTheSelectionInBlueAtEveryLevel)
{
    db->record().selectionTable.fill(0);
    menu->mnuCheckAll_Click();
    mark(1, {1, 1, 1, 1}, 3, 4);
    menu->updateScoreBoard();
    click(captionOf(2));
    QImage shot = menu->grab().toImage();
    // The grab must match the layout's fixed size; otherwise the caption rectangles would not line
    // up with the image.
    EXPECT_EQ(shot.size(), TopicMenuLayout::kSize);
    EXPECT_TRUE(hasBlue(shot, menu->layout().find(2)->caption));
    EXPECT_FALSE(hasBlue(shot, menu->layout().find(1)->caption));
    save(*menu, "menu-level1");

    doubleClick(captionOf(1));
    doubleClick(captionOf(1));
    doubleClick(captionOf(1));
    click(captionOf(2));
    shot = menu->grab().toImage();
    EXPECT_TRUE(hasBlue(shot, menu->layout().find(2)->caption));
    EXPECT_FALSE(hasBlue(shot, menu->layout().find(22)->caption));
    save(*menu, "menu-level4");
}

TEST_F(MenuSnapshotTest, BothProgressPagesDrawAtTheirSizes)
{
    mark(1, {1, 1, 1, 1}, 3, 4);
    // The window has no parent, so it sizes and draws itself.
    frmProgress window(env.services, *db, nullptr);
    window.displayAs(frmProgress::kProgressBars);
    window.show();
    EXPECT_EQ(window.grab().size(), QSize(frmProgress::kWidth, frmProgress::kBarsHeight));
    save(window, "progress-bars");

    LearnerRecord& r = db->record();
    r.examBuilt = kTrue;
    r.examPosition = 5;
    // All 16 weights are 10. The first two results are 100 and 50, and every other entry is 255.
    r.examWeights.fill(10);
    r.examResults.fill(255);
    r.examResults[0] = 100;
    r.examResults[1] = 50;
    window.displayAs(frmProgress::kExamScore);
    const QImage page = window.grab().toImage();
    EXPECT_EQ(page.size(), QSize(frmProgress::kWidth, frmProgress::kExamHeight));
    // Text is drawn on the white page.
    bool ink = false;
    // The search stops at the first pixel with lightness below 100.
    for (int y = 0; y < page.height() && !ink; ++y)
        for (int x = 0; x < page.width() && !ink; ++x)
            ink = page.pixelColor(x, y).lightness() < 100;
    EXPECT_TRUE(ink);
    save(window, "progress-exam");
}

} // namespace
