/*
 * Runs drag and drop of tool values through Qt. The session payload is copied into mime data both
 * in the program's own format and as plain text, and a drop whose payload is gone is adopted back
 * into the session. Drag icons are read from the program images folder.
 */
#include "tools/ToolDrag.h"
#include "platform/Cp1252.h"
#include "platform/graphics/ProgramImages.h"
#include "tools/ToolDragPayload.h"
#include <QDrag>
#include <QImage>
#include <QMimeData>
#include <QWidget>

QPixmap ToolDrag::iconFromBytes(std::string_view bytes)
{
    if (bytes.empty())
        return {};
    // Qt picks the picture format from the bytes; data it cannot read gives a null image and so a
    // null pixmap.
    QImage image = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QPixmap ToolDrag::programIcon(const std::string& name)
{
    // With no program images folder there is nothing to read, and start then runs the drag without
    // a picture.
    if (ProgramImages::folder().empty())
        return {};
    const auto bytes = readWholeFile(ProgramImages::folder() / name, iconFileLimit().maxBytes);
    return bytes ? iconFromBytes(*bytes) : QPixmap();
}

QMimeData* ToolDrag::payloadMimeData()
{
    // setMimeData in start hands this object to the QDrag, which then owns it.
    auto* data = new QMimeData;
    const std::string line = ToolDragPayload::asToolText();
    data->setData(kMimeType, QByteArray(line.data(), static_cast<qsizetype>(line.size())));
    data->setText(cp1252ToUnicode(line));
    return data;
}

bool ToolDrag::carriesToolValue(const QMimeData* data)
{
    return (data && data->hasFormat(kMimeType)) || ToolDragPayload::active();
}

void ToolDrag::adoptDroppedPayload(const QMimeData* data)
{
    // A payload still set in the session wins, so the program's own drops keep the session value;
    // only an empty payload is filled from the drag's bytes.
    if (ToolDragPayload::active() || !data || !data->hasFormat(kMimeType))
        return;
    const QByteArray bytes = data->data(kMimeType);
    ToolDragPayload::takeFromToolText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void ToolDrag::start(QWidget* source, const QPixmap& icon)
{
    auto* drag = new QDrag(source);
    drag->setMimeData(payloadMimeData());
    if (!icon.isNull()) {
        drag->setPixmap(icon);
        // Putting the hot spot at the icon's centre keeps the picture centred on the pointer.
        drag->setHotSpot(QPoint(icon.width() / 2, icon.height() / 2));
    }
    drag->exec(Qt::CopyAction);
}
