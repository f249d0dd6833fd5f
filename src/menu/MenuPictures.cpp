#include "menu/MenuPictures.h"
#include "platform/graphics/ProgramImages.h"
#include <algorithm>

void MenuPictures::load()
{
    // Clearing each cached image makes read load its file again on the next request.
    auto forget = [](auto& pictures) {
        for (Picture& p : pictures)
            p.image.reset();
    };
    forget(ticks_);
    forget(go_);
    forget(viewType_);
    forget(titleGraphics_);
}

const QImage& MenuPictures::read(Picture& picture)
{
    // Each accessor maps its argument to one slot, and read loads that slot's file once, through
    // the see-through or plain loader.
    if (!picture.image)
        picture.image = picture.looks == Looks::SeeThrough ? ProgramImages::loadTransparent(picture.name)
                                                           : ProgramImages::load(picture.name);
    return *picture.image;
}

// Out-of-range arguments are clamped to the nearest slot; viewType shows the second icon for view
// 2 and the first for any other value.
const QImage& MenuPictures::tick(int picture) const { return read(ticks_[static_cast<std::size_t>(std::clamp(picture, 1, 4) - 1)]); }

const QImage& MenuPictures::go(GoLook look) const { return read(go_[static_cast<std::size_t>(look)]); }

const QImage& MenuPictures::viewType(int view) const { return read(viewType_[view == 2 ? 1 : 0]); }

const QImage& MenuPictures::titleGraphic(int n) const { return read(titleGraphics_[static_cast<std::size_t>(std::clamp(n, 0, 5))]); }
