#pragma once
// The one 256-colour palette shared by every picture, frame and icon of the media volume.
//
// Transparency rule (the picture loader relies on it): a pixel whose palette INDEX is 10 is
// transparent. Entry 10 holds pure magenta (R 255, G 0, B 255) and no other entry holds that
// colour, so the rule can equally be read as "the magenta entry is transparent". Opaque artwork
// never uses index 10. The start-up pair of pixel colours (10, 24) therefore means: 10 is the
// transparent index; 24 is an ordinary colour (ginger hair) with no special meaning.
// Pictures without transparency (backgrounds, the desk, the calculator face) contain no index 10.
//
// Icons (.ico) follow the icon format's own rule instead: their AND mask marks the transparent
// pixels, whose colour bits are index 0 (black).

#include <QColor>
#include <QRgb>

#include <array>
#include <cstdint>

namespace demo_media {

constexpr int kTransparentIndex = 10;
constexpr QRgb kTransparentRgb = 0xFFFF00FF;

// Named entries of the palette, so that artwork draws with exact palette colours.
enum Ink : int {
    Black = 0, Maroon = 1, Green = 2, Olive = 3, Navy = 4, Purple = 5, Teal = 6, Silver = 7,
    Grey = 8, Red = 9, Transparent = 10, Yellow = 11, Blue = 12, Lime = 13, Aqua = 14, White = 15,
    Outline = 16, SkinLight, Skin, SkinShade, SkinDark, HairBrown, HairBlack, HairGrey, HairGinger,
    JacketBlue, JacketBlueShade, TunicGreen, TunicGreenShade, Violet, VioletShade, Jumper,
    JumperShade, Toga, TogaShade, WoodLight, Wood, WoodDark, Paper, PaperLine, PaperMargin,
    DisplayGreen, DisplayGreenDark, KeyBlue, KeyBlueLight, KeyGrey, KeyGreyDark, KeyOrange,
    CalcBody, Gold, Steel, SteelDark, ShoeRed, Cheek, Sky, LightGrey,
    FirstCubeEntry
};

using Palette = std::array<QRgb, 256>;

const Palette& demoPalette();
QColor ink(Ink entry);
QColor ink(Ink entry, int alpha);

}  // namespace demo_media
