/*
 * Turns picture-list rows into files. render paints a row in full colour with the artist its Art
 * family selects, and renderIndexed passes that through the one quantiser to an 8-bit indexed
 * image. generate encodes each image as ICO or BMP at the place outputPath gives, writes an empty
 * marker file first, and stops at the first write that fails. contactSheet repeats the
 * render-and-quantise path for chosen rows, so the sheet shows the colours the files will hold.
 */
#include "pictures/PictureGenerator.h"

#include "pictures/BmpEncoder.h"
#include "pictures/CalculatorArtist.h"
#include "pictures/Cartoon.h"
#include "pictures/ContentArtist.h"
#include "pictures/IcoEncoder.h"
#include "pictures/IconArtist.h"
#include "pictures/PictureList.h"
#include "pictures/RazVazArtist.h"
#include "pictures/SceneArtist.h"
#include "pictures/UnitIconArtist.h"
#include "pictures/VavArtist.h"
#include "pictures/ZivArtist.h"
#include "pictures/ZudArtist.h"

#include <QPainter>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace demo_media {

namespace fs = std::filesystem;

QImage PictureGenerator::render(const PictureEntry& e) const {
    QImage image(e.width, e.height, QImage::Format_ARGB32);
    // Sprites start fully transparent and others white, so anything a drawing leaves untouched is
    // see-through only in sprites.
    image.fill(e.sprite ? Qt::transparent : Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    switch (e.art) {
    case Art::Vav: drawVavFrame(p, e); break;
    case Art::Zud: drawZudFrame(p, e); break;
    case Art::RazVaz: drawRazVazFrame(p, e); break;
    case Art::Ziv: drawZivFrame(p, e); break;
    case Art::CalculatorFace:
    case Art::CalculatorKey: drawCalculator(p, e); break;
    case Art::UtilityIcon:
    case Art::Clock:
    case Art::ClockDigit:
    case Art::PanelButton:
    case Art::QuestionIcon:
    case Art::MenuPicture: drawIcon(p, e); break;
    case Art::UnitTreeIcon:
    case Art::DragIcon: drawUnitIcon(p, e); break;
    case Art::Content: drawContent(p, e); break;
    // Every family not listed above is drawn by drawScene: the page backgrounds, staff room, desk,
    // wipes, query tutor and dialog backgrounds.
    default: drawScene(p, e); break;
    }
    p.end();
    return image;
}

IndexedImage PictureGenerator::renderIndexed(const PictureEntry& e) { return quantiser_.quantise(render(e), e.sprite); }

fs::path PictureGenerator::outputPath(const PictureEntry& e, const fs::path& volume, const fs::path& programImages) {
    std::string relative = e.path;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    // Example: the media path animate\babrit01.dib becomes
    // <volume>/brindlemath/animate/babrit01.dib, while program rows land directly below
    // programImages.
    return e.destination == Destination::Media ? volume / "brindlemath" / relative : programImages / relative;
}

namespace {

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    // A failure to create the folders is ignored here and shows up as the stream failing below.
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checked after close, so a failed open, write or final flush each ends in the exception; an
    // empty byte vector gives an empty file.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

std::vector<fs::path> PictureGenerator::generate(const fs::path& volume, const fs::path& programImages) {
    std::vector<fs::path> written;
    const fs::path marker = volume / "brindlemath" / "maths.del";
    writeFile(marker, {});
    written.push_back(marker);
    for (const PictureEntry& e : pictureList()) {
        const IndexedImage image = renderIndexed(e);
        const fs::path path = outputPath(e, volume, programImages);
        // Rows whose file name ends in .ico, such as the drag icons, get the icon encoder, and all
        // others become 8-bit BMPs.
        writeFile(path, e.isIcon() ? encodeIco8(image) : encodeBmp8(image));
        written.push_back(path);
    }
    return written;
}

QImage PictureGenerator::contactSheet(int zoom, const std::string& pathPrefix) {
    std::vector<const PictureEntry*> chosen;
    // Several prefixes may be given, separated by commas.
    std::vector<std::string> prefixes;
    for (std::size_t start = 0;;) {
        const std::size_t comma = pathPrefix.find(',', start);
        // When no comma is left, comma is npos and substr takes the rest; an empty prefix, as with
        // the default argument, matches every path.
        prefixes.push_back(pathPrefix.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    for (const PictureEntry& e : pictureList())
        for (const std::string& prefix : prefixes)
            if (e.path.rfind(prefix, 0) == 0) {
                chosen.push_back(&e);
                // Stops at the first matching prefix, so a row matched by several prefixes is
                // listed once.
                break;
            }
    const int sheetWidth = 1600;
    const int labelHeight = 12;
    // Shelf packing: left to right, a new row when the next picture does not fit.
    int x = 4, y = 4, rowHeight = 0;
    std::vector<QPoint> places;
    for (const PictureEntry* e : chosen) {
        // Tiles are at least 60 pixels wide for the label; for example, a 64 x 85 frame at zoom 2
        // takes 128 across and 170 + 12 = 182 down.
        const int w = std::max(e->width * zoom, 60), h = e->height * zoom + labelHeight;
        if (x + w > sheetWidth) {
            x = 4;
            y += rowHeight + 6;
            rowHeight = 0;
        }
        places.emplace_back(x, y);
        x += w + 6;
        rowHeight = std::max(rowHeight, h);
    }
    QImage sheet(sheetWidth, y + rowHeight + 4, QImage::Format_RGB32);
    sheet.fill(QColor(120, 150, 120));  // a backdrop that shows where sprites are see-through
    QPainter p(&sheet);
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const PictureEntry& e = *chosen[i];
        const IndexedImage img = renderIndexed(e);
        QImage shown(img.width, img.height, QImage::Format_ARGB32);
        for (int yy = 0; yy < img.height; ++yy)
            for (int xx = 0; xx < img.width; ++xx) {
                const std::uint8_t idx = img.at(xx, yy);
                // Palette indices are turned back into colours, with the transparent index made
                // fully transparent so the backdrop shows through.
                shown.setPixel(xx, yy, idx == kTransparentIndex ? qRgba(0, 0, 0, 0) : img.palette[idx]);
            }
        p.drawImage(QRect(places[i], QSize(e.width * zoom, e.height * zoom)), shown);
        cartoon::text(p, QRectF(places[i].x(), places[i].y() + e.height * zoom, 200, labelHeight),
                      QString::fromStdString(e.stem()), 10, Qt::white, false, Qt::AlignLeft | Qt::AlignVCenter);
    }
    return sheet;
}

}  // namespace demo_media
