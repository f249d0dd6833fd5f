/*
 * Paints the program icon from a 64-unit design scaled to any pixel size, then saves it as PNG
 * files in one folder per size. writeAppIcons draws each size in kSizes, creating folders as
 * needed. It throws on the first save that fails, and files already written for earlier sizes stay
 * on disk.
 */
#include "pictures/AppIconArtist.h"

#include <QFont>
#include <QPainter>

#include <stdexcept>

namespace demo_media {

namespace {
constexpr int kDesign = 64;
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

QFont boldSans(double pixels)
{
    QFont font(QStringLiteral("Liberation Sans"));
    // setPixelSize takes an int, so fractional pixel sizes are cut down to whole pixels.
    font.setPixelSize(static_cast<int>(pixels));
    font.setBold(true);
    return font;
}
}  // namespace

QImage drawAppIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A transparent fill keeps the area outside the rounded board and the badge clear.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Scaling the painter keeps every coordinate below in design units: at 16 px one unit is 0.25
    // px, and at 256 px it is 4 px.
    p.scale(size / double(kDesign), size / double(kDesign));
    const QColor brown(0x5a, 0x3a, 0x1a);

    // The blackboard with its frame.
    p.setPen(QPen(brown, 4));
    p.setBrush(QColor(0x3f, 0x8f, 0x4a));
    p.drawRoundedRect(QRectF(4, 8, 56, 40), 4, 4);
    p.setPen(Qt::white);
    p.setFont(boldSans(18));
    p.drawText(QRectF(4, 12, 56, 32), Qt::AlignCenter, QStringLiteral("x\u00B2+1"));

    // The chalk ledge and the question mark badge.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc8, 0x95, 0x5a));
    p.drawRoundedRect(QRectF(14, 50, 36, 6), 2, 2);
    p.setPen(QPen(brown, 2));
    p.setBrush(QColor(0xf3, 0x9a, 0x1e));
    p.drawEllipse(QPointF(50, 50), 9, 9);
    p.setPen(Qt::white);
    p.setFont(boldSans(13));
    p.drawText(QRectF(41, 41, 18, 18), Qt::AlignCenter, QStringLiteral("?"));
    return image;
}

std::vector<std::filesystem::path> writeAppIcons(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> written;
    for (int size : kSizes) {
        const std::filesystem::path dir = folder / std::to_string(size);
        std::filesystem::create_directories(dir);
        const std::filesystem::path file = dir / "org.quorvanta.Quorvanta.png";
        // If a save fails, this throws, and the list of earlier files is not returned.
        if (!drawAppIcon(size).save(QString::fromStdString(file.string()), "PNG"))
            throw std::runtime_error("cannot write " + file.string());
        written.push_back(file);
    }
    return written;
}

}  // namespace demo_media
