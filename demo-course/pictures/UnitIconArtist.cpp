/*
 * Draws the units palette icons. drawUnitIcon sends drag-icon entries to dragIcon and every other
 * entry to treeIcon, which gets only the entry's stem. Both colour an icon by its quantity group.
 * dragLooks gives the label and colour for each drag stem, and groupColour works the colour out
 * from a tree name. Tree names found in the glyph table draw as a group folder, and any other name
 * draws as a small unit tag.
 */
#include "pictures/UnitIconArtist.h"

#include "pictures/Cartoon.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

namespace demo_media {

namespace {

using namespace cartoon;

// label is UTF-8 text and is read with QString::fromUtf8; colour fills the icon box.
struct UnitLook { const char* label; Ink colour; };

// Drag icon base name -> the symbol printed on it and the colour of its quantity.
const std::map<std::string, UnitLook>& dragLooks() {
    // Built once, on first call. Keys are drag stems with their trailing four characters removed,
    // so "cm2drag" looks up "cm2" and prints cm² in green.
    static const std::map<std::string, UnitLook> looks = {
        {"mm", {"mm", JacketBlue}}, {"cm", {"cm", JacketBlue}}, {"m", {"m", JacketBlue}}, {"km", {"km", JacketBlue}},
        {"mm2", {"mm\u00b2", TunicGreen}}, {"cm2", {"cm\u00b2", TunicGreen}}, {"m2", {"m\u00b2", TunicGreen}},
        {"km2", {"km\u00b2", TunicGreen}}, {"mm4", {"mm\u00b3", Violet}}, {"cm4", {"cm\u00b3", Violet}},
        {"m4", {"m\u00b3", Violet}}, {"ml", {"ml", Violet}}, {"cl", {"cl", Violet}}, {"l", {"l", Violet}},
        {"mill", {"mg", WoodDark}}, {"gm", {"g", WoodDark}}, {"kg", {"kg", WoodDark}}, {"ton", {"t", WoodDark}},
        {"sec", {"s", Red}}, {"min", {"min", Red}}, {"hour", {"h", Red}}, {"days", {"days", Red}},
        {"week", {"wk", Red}}, {"mont", {"mth", Red}}, {"year", {"yr", Red}},
        {"msec", {"m/s", Teal}}, {"kms", {"km/h", Teal}}, {"mss", {"m/s\u00b2", Teal}},
        {"poun", {"\u00a3", JumperShade}}, {"penc", {"p", JumperShade}}};
    return looks;
}

// Takes name by value so it can be lowercased in place. Exact group names win first. After that,
// substrings are tested in a fixed order that decides ties: "metres squared" hits "squared" and
// turns green before the "metres" test could make it blue. Any name that matches nothing gets Red.
Ink groupColour(std::string name) {
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static const std::map<std::string, Ink> groups = {
        {"length", JacketBlue}, {"area", TunicGreen}, {"volume", Violet}, {"weight", WoodDark},
        {"time", Red}, {"speed", Teal}, {"currency", JumperShade}};
    if (auto it = groups.find(name); it != groups.end()) return it->second;
    if (name.find("squared") != std::string::npos) return TunicGreen;
    if (name.find("cubed") != std::string::npos || name.find("litre") != std::string::npos ||
        name.find("liter") != std::string::npos)
        return Violet;
    // "per" is tested after the area and volume words, so "metres per second" is Teal but "metres
    // cubed per second" is Violet.
    if (name.find("per") != std::string::npos) return Teal;
    if (name.find("gramme") != std::string::npos || name == "tonne") return WoodDark;
    if (name == "pounds" || name == "pence") return JumperShade;
    if (name.find("metres") != std::string::npos) return JacketBlue;
    return Red;  // the units of time
}

// The glyph lookup uses the name as passed, not lowercased, so only exact lowercase group names
// draw as folders, while groupColour matches them in any case.
void treeIcon(QPainter& p, const std::string& name) {
    const Ink c = groupColour(name);
    static const std::map<std::string, const char*> glyphs = {
        {"length", "\u2194"}, {"area", "\u25a1"}, {"volume", "\u25a3"}, {"weight", "kg"}, {"time", "\u25f7"},
        {"speed", "\u00bb"}, {"currency", "\u00a3"}};
    if (auto it = glyphs.find(name); it != glyphs.end()) {  // group: a coloured folder tab with a sign
        // Tree icons are laid out in a 16 by 16 square.
        box(p, QRectF(0.5, 1.5, 15, 13), 3, ink(c), 1);
        text(p, QRectF(0, 1, 16, 14), QString::fromUtf8(it->second), 9, ink(White));
        return;
    }
    box(p, QRectF(2.5, 2.5, 11, 11), 2, ink(White), 1);  // a unit: a small tag in its group colour
    p.fillRect(QRectF(4, 4, 8, 8), ink(c));
}

// Variants 1 and 2 are fixed pictures that ignore the stem. Any other variant is a unit whose look
// comes from its stem.
void dragIcon(QPainter& p, const PictureEntry& e) {
    if (e.variant == 1) {  // a number
        box(p, QRectF(2.5, 8.5, 27, 15), 3, ink(White), 1.5);
        text(p, QRectF(2, 8, 28, 16), "123", 11, ink(JacketBlue));
        return;
    }
    if (e.variant == 2) {  // a picture card
        box(p, QRectF(5.5, 4.5, 21, 23), 2, ink(White), 1.5);
        QPainterPath tri;
        tri.moveTo(9, 23);
        tri.lineTo(22, 23);
        tri.lineTo(15, 10);
        tri.closeSubpath();
        shape(p, tri, ink(Gold), 1);
        return;
    }
    std::string base = e.stem();
    base = base.substr(0, base.size() - 4);  // drop "drag"
    // at throws std::out_of_range for a base missing from dragLooks, so every unit drag stem needs
    // an entry there.
    const UnitLook look = dragLooks().at(base);
    box(p, QRectF(1.5, 7.5, 29, 17), 4, ink(look.colour), 1.5);
    const QString label = QString::fromUtf8(look.label);
    // Labels longer than three characters, such as "km/h" or "days", drop from size 12 to 9 to fit
    // the 29-wide box.
    text(p, QRectF(1, 7, 30, 18), label, label.size() > 3 ? 9 : 12, ink(White));
}

}  // namespace

void drawUnitIcon(QPainter& p, const PictureEntry& e) {
    if (e.art == Art::DragIcon) dragIcon(p, e);
    else treeIcon(p, e.stem());
}

}  // namespace demo_media
