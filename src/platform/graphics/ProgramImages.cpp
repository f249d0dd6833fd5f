#include "platform/graphics/ProgramImages.h"
#include "platform/MediaStore.h"
#include "platform/graphics/BmpReader.h"
#include "platform/graphics/SpriteMask.h"

namespace {
std::filesystem::path& storedFolder()
{
    static std::filesystem::path folder;
    return folder;
}
} // namespace

void ProgramImages::setFolder(const std::filesystem::path& folder) { storedFolder() = folder; }

const std::filesystem::path& ProgramImages::folder() { return storedFolder(); }

QImage ProgramImages::load(const std::string& name)
{
    if (storedFolder().empty())
        return {};
    auto bytes = readWholeFile(storedFolder() / name);
    if (!bytes)
        return {};
    return BmpReader::read(*bytes).value_or(QImage());
}

QImage ProgramImages::loadTransparent(const std::string& name)
{
    const QImage picture = load(name);
    if (picture.isNull() || picture.format() != QImage::Format_Indexed8)
        return picture;
    QImage out(picture.size(), QImage::Format_ARGB32);
    const int transparent = SpriteMask::kDefaultFirst;
    const QList<QRgb> palette = picture.colorTable();
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* in = picture.constScanLine(y);
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int index = in[x];
            line[x] = index == transparent || index >= palette.size() ? qRgba(0, 0, 0, 0) : (palette[index] | 0xff000000u);
        }
    }
    return out;
}
