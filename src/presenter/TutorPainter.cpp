/*
 * Keeps the tutor's layers on the page in step with the rows the animator places. load turns each
 * placement into a Drawn record: it holds a copy of the frame picture and the frame's rectangle
 * cut to area(). draw matches the new records with drawn_ by index, wipes the old and new
 * rectangles of changed rows back to the background, and has redraw paint the affected rows in row
 * order. repair redraws rows that reach into an area wiped elsewhere. clearBox and forget empty
 * drawn_, so the next draw treats every row as new.
 */
#include "presenter/TutorPainter.h"
#include "platform/graphics/FrameCache.h"
#include "platform/graphics/SpriteDrawer.h"
#include "platform/graphics/Surface.h"

namespace {
constexpr std::uint32_t kTutorSpriteValue = 0xFFFFFF;

// An empty rect, from a row with no picture or one cut wholly away by area(), never counts, so
// such a row is never chosen for redrawing.
bool touches(const QRect& rect, const std::vector<QRect>& areas)
{
    if (rect.isEmpty())
        return false;
    for (const QRect& area : areas)
        if (rect.intersects(area))
            return true;
    return false;
}
} // namespace

TutorPainter::TutorPainter(Surface& surface, SpriteDrawer& sprites, FrameCache& frames)
    : surface_(surface)
    , sprites_(sprites)
    , frames_(frames)
{
}

TutorPainter::Drawn TutorPainter::load(const TutorPlacement& placement)
{
    // File and position are kept even when there is no picture, so a row whose file becomes empty
    // still compares as changed in draw.
    Drawn d;
    d.file = placement.file;
    d.at = placement.at;
    if (placement.file.empty())
        return d;
    // Copied at once: the cache may reuse its slot for the next row's frame.
    if (const QImage* picture = frames_.pictureBuffer(placement.file))
        d.picture = *picture;
    // Without a picture, rect stays empty. Otherwise the frame is cut to area(): a 40x50 frame at
    // (-30, 240) covers x -30 to 9, and only x 0 to 9 (width 10) is kept.
    if (!d.picture.isNull())
        d.rect = QRect(placement.at, d.picture.size()) & area();
    return d;
}

bool TutorPainter::draw(const std::vector<TutorPlacement>& rows, bool everything)
{
    std::vector<Drawn> now;
    now.reserve(rows.size());
    for (const TutorPlacement& row : rows)
        now.push_back(load(row));

    std::vector<QRect> dirty;
    // Row i now is compared with row i as last drawn. A changed row adds both its old and new
    // rectangles, so the old picture is wiped even where the new one no longer reaches.
    for (size_t i = 0; i < now.size(); ++i) {
        const Drawn* before = i < drawn_.size() ? &drawn_[i] : nullptr;
        const bool changed = everything || !before || before->file != now[i].file || before->at != now[i].at ||
                             before->rect != now[i].rect;
        if (!changed)
            continue;
        if (before && !before->rect.isEmpty())
            dirty.push_back(before->rect);
        if (!now[i].rect.isEmpty())
            dirty.push_back(now[i].rect);
    }
    // Rows that no longer exist (another tutor) leave their pictures to be wiped too.
    for (size_t i = now.size(); i < drawn_.size(); ++i)
        if (!drawn_[i].rect.isEmpty())
            dirty.push_back(drawn_[i].rect);
    // drawn_ is replaced before painting so that redraw paints the new pictures; the old
    // rectangles survive only in dirty.
    drawn_ = std::move(now);
    if (dirty.empty())
        return false;

    // All wipes come first. A wipe also erases unchanged rows lying under it, so every row
    // touching any dirty rectangle is chosen.
    for (const QRect& r : dirty)
        sprites_.restoreRect(surface_, r.x(), r.y(), r.width(), r.height());
    std::vector<bool> chosen(drawn_.size(), false);
    for (size_t i = 0; i < drawn_.size(); ++i)
        chosen[i] = touches(drawn_[i].rect, dirty);
    redraw(std::move(chosen));
    return true;
}

bool TutorPainter::repair(const QRect& area)
{
    std::vector<bool> chosen(drawn_.size(), false);
    bool any = false;
    for (size_t i = 0; i < drawn_.size(); ++i) {
        chosen[i] = touches(drawn_[i].rect, {area});
        any = any || chosen[i];
    }
    if (any)
        redraw(std::move(chosen));
    return any;
}

void TutorPainter::redraw(std::vector<bool> chosen)
{
    // A row drawn again covers the rows below it wherever it is opaque, so each later row that
    // overlaps a chosen one is drawn again above it.
    for (size_t i = 0; i < drawn_.size(); ++i) {
        if (!chosen[i])
            continue;
        for (size_t j = i + 1; j < drawn_.size(); ++j)
            if (!chosen[j] && !drawn_[j].rect.isEmpty() && drawn_[j].rect.intersects(drawn_[i].rect))
                chosen[j] = true;
    }
    // Chosen rows are painted in row order, so later rows end up on top; each gets its cut
    // rectangle.
    for (size_t i = 0; i < drawn_.size(); ++i)
        if (chosen[i])
            sprites_.drawSprite(surface_, drawn_[i].picture, drawn_[i].at.x(), drawn_[i].at.y(), kTutorSpriteValue,
                                true, drawn_[i].rect);
}

QRect TutorPainter::area() const
{
    // The square that clears the box ends where the panel buttons begin.
    const int right = kBoxLeft + surface_.background().width();
    // With a 300-pixel-wide background the right edge is -28 + 300 - 1 = 271; the top is y 0 and
    // the bottom is the surface's last row.
    return QRect(QPoint(0, 0), QPoint(right - 1, surface_.height() - 1));
}

void TutorPainter::clearBox()
{
    for (const Drawn& d : drawn_)
        if (!d.rect.isEmpty())
            sprites_.restoreRect(surface_, d.rect.x(), d.rect.y(), d.rect.width(), d.rect.height());
    drawn_.clear();
    // Row rectangles are restored first because rows may reach above kBoxTop, outside the square
    // restored here.
    sprites_.restoreSquare(surface_, surface_.background(), kBoxLeft, kBoxTop);
}
