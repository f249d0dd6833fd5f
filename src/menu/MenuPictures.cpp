#include "menu/MenuPictures.h"
#include "platform/graphics/ProgramImages.h"
#include <algorithm>
#include <string>

void MenuPictures::load()
{
    for (int t = 1; t <= 4; ++t)
        ticks_[static_cast<std::size_t>(t - 1)] = ProgramImages::load("tick" + std::to_string(t) + ".bmp");
    go_[static_cast<std::size_t>(GoLook::Normal)] = ProgramImages::loadTransparent("go.bmp");
    go_[static_cast<std::size_t>(GoLook::Pressed)] = ProgramImages::loadTransparent("goGrey.bmp");
    go_[static_cast<std::size_t>(GoLook::Hover)] = ProgramImages::loadTransparent("goHover.bmp");
    for (int v = 1; v <= 2; ++v)
        viewType_[static_cast<std::size_t>(v - 1)] = ProgramImages::loadTransparent("viewType" + std::to_string(v) + ".bmp");
    for (int g = 0; g <= 5; ++g)
        titleGraphics_[static_cast<std::size_t>(g)] =
            ProgramImages::loadTransparent("titleGraphic" + std::to_string(g) + ".bmp");
}

const QImage& MenuPictures::tick(int picture) const { return ticks_[static_cast<std::size_t>(std::clamp(picture, 1, 4) - 1)]; }

const QImage& MenuPictures::viewType(int view) const { return viewType_[view == 2 ? 1 : 0]; }

const QImage& MenuPictures::titleGraphic(int n) const { return titleGraphics_[static_cast<std::size_t>(std::clamp(n, 0, 5))]; }
