#pragma once
#include "platform/graphics/FontChoice.h"
#include <array>
#include <optional>
#include <utility>
#include <string_view>

class Surface;

// Text widths measured from a table of the 256 character widths, read once from the surface the
// first time a width is asked for and never refreshed: callers rely on every later measurement
// agreeing with the first, whatever the surface's font has become since.
class TextWidthCache {
public:
    // With a font: the table is read in that font (the surface's own font is put back).
    // Without one: in the surface's font at the time of the first measurement.
    explicit TextWidthCache(std::optional<FontChoice> font = std::nullopt) : font_(std::move(font)) {}

    int width(Surface& surface, std::string_view text);
    bool loaded() const { return loaded_; }
    void forget() { loaded_ = false; }

private:
    std::optional<FontChoice> font_;
    std::array<int, 256> widths_{};
    bool loaded_ = false;
};
