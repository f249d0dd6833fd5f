#include "presenter/TextWidthCache.h"
#include "platform/graphics/Surface.h"

int TextWidthCache::width(Surface& surface, std::string_view text)
{
    if (!loaded_) {
        const FontChoice saved = surface.font();
        if (font_)
            surface.setFont(*font_);
        for (int byte = 0; byte < 256; ++byte)
            widths_[static_cast<size_t>(byte)] = surface.charWidth(static_cast<unsigned char>(byte));
        surface.setFont(saved);
        loaded_ = true;
    }
    int total = 0;
    for (char c : text)
        total += widths_[static_cast<unsigned char>(c)];
    // Widths are 16-bit in the page code; a text can never be wider than that.
    return total > 32767 ? 32767 : total;
}
