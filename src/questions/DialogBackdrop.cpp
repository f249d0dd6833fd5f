#include "questions/DialogBackdrop.h"
#include "core/MediaVolume.h"
#include "core/Services.h"
#include "platform/graphics/BmpReader.h"
#include "platform/graphics/SpriteDrawer.h"
#include "platform/graphics/SpriteMask.h"
#include "platform/graphics/Surface.h"

namespace {
// The dialogs' own grey, the colour left where the background picture does not reach.
constexpr std::uint32_t kDialogGrey = 0xC0C0C0;
} // namespace

QImage DialogBackdrop::readMediaPicture(const Services& services, const std::string& relative)
{
    if (!services.mediaVolume)
        return {};
    const auto bytes = services.mediaVolume->readMediaFile(relative, kCannotLoadText, BmpReader::fileLimit());
    if (!bytes)
        return {};
    return BmpReader::read(*bytes).value_or(QImage());
}

QImage DialogBackdrop::fromMedia(const Services& services, QSize size, QPoint tutorAt)
{
    const QImage background = readMediaPicture(services, kBackground);
    const QImage tutor = readMediaPicture(services, kTutor);
    return compose(services, size, background, tutor, tutorAt);
}

QImage DialogBackdrop::compose(const Services& services, QSize size, const QImage& background, const QImage& tutor,
                               QPoint tutorAt)
{
    Surface surface(size.width(), size.height(), kDialogGrey);
    if (!background.isNull()) {
        // The page background is narrower than some dialogs; its rows run across, so widening it
        // keeps its look where leaving a bare strip would not.
        surface.setBackground(background.width() < size.width()
                                  ? background.scaled(size.width(), background.height(), Qt::IgnoreAspectRatio,
                                                      Qt::FastTransformation)
                                  : background);
        surface.wipe();
    }
    // A dialog has no business sharing the pages' mask: it draws once, with a mask of its own.
    if (!tutor.isNull() && services.prompter) {
        SpriteMask mask;
        SpriteDrawer drawer(*services.prompter, mask);
        if (drawer.prepareSprite(tutor))
            drawer.drawSprite(surface, tutor, tutorAt.x(), tutorAt.y(), 0, true);
    }
    return surface.image().copy();
}
