/*
 * Builds the program's icon, preferring the desktop theme's icon under the program's name. Without
 * one, it collects whichever of the fixed PNG sizes exist under icons/ beside the program and
 * hands them to an icon engine. The engine keeps a map from side length to file path and a cache
 * of loaded pixmaps. It loads each file only the first time a size is drawn and scales the nearest
 * fitting picture to the size asked for.
 */
#include "app/ProgramIcon.h"
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <map>
#include <string>

namespace {
constexpr const char* kIconName = "org.quorvanta.Quorvanta";

// The icon's PNG files by size, each read the first time it is drawn.
class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(std::map<int, QString> files) : files_(std::move(files)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        (void)mode;
        (void)state;
        if (files_.empty())
            return {};
        // The smallest drawing at least as large as asked for, else the largest.
        auto file = files_.lower_bound(std::max(size.width(), size.height()));
        if (file == files_.end())
            file = std::prev(files_.end());
        // operator[] creates an empty entry on first use. A file that fails to load leaves it
        // null, so the load is tried again on the next draw.
        QPixmap& picture = read_[file->first];
        if (picture.isNull())
            picture.load(file->second);
        if (picture.isNull() || picture.size() == size)
            return picture;
        return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // Any size is reported as achievable because pixmap scales to it. With no files at all,
        // the size is invalid.
        return files_.empty() ? QSize() : size;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const auto& [side, file] : files_)
            sizes.append(QSize(side, side));
        return sizes;
    }

    bool isNull() override { return files_.empty(); }
    QString key() const override { return QStringLiteral("DrawnIconEngine"); }
    // The copy gets only the file list, so it reads its pictures again when drawn.
    QIconEngine* clone() const override { return new DrawnIconEngine(files_); }

private:
    std::map<int, QString> files_;
    std::map<int, QPixmap> read_;
};
} // namespace

QIcon programIcon(const std::filesystem::path& programImages)
{
    const QString name = QString::fromLatin1(kIconName);
    if (QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    std::map<int, QString> files;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const auto file = programImages / "icons" / std::to_string(size) / (std::string(kIconName) + ".png");
        if (std::filesystem::exists(file))
            files.emplace(size, QString::fromStdString(file.string()));
    }
    return QIcon(new DrawnIconEngine(std::move(files)));
}
