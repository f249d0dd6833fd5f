/*
 * Holds the fixed table of unit codes in seven groups and looks rows up by code or by long name. A
 * code is one marker byte followed by the symbol shown with a number. The pounds row alone uses
 * "<", which decodeToolText reads as a symbol written before the number. Lookups scan the table in
 * order and return the first match.
 */
#include "tools/UnitCodes.h"
#include <array>

namespace {

// "\x88" and "\x89" are the program's superscript 2 and 3; "\xA3" is the pound sign.
constexpr std::array<UnitRow, 30> kUnits{{
    {0, ">mm", ">millimetres", "mm", 206, 207, "millimetres"},
    {0, ">cm", ">centimetres", "cm", 208, 209, "centimetres"},
    {0, ">m", ">metres", "m", 210, 211, "metres"},
    {0, ">km", ">kilometres", "km", 212, 213, "Kilometres"},
    {1, ">mm\x88", ">millimetres squared", "mm2", 214, 215, "millimetres squared"},
    {1, ">cm\x88", ">centimetres squared", "cm2", 216, 217, "centimetres squared"},
    {1, ">m\x88", ">metres squared", "m2", 218, 219, "metres squared"},
    {1, ">km\x88", ">kilometres squared", "km2", 220, 221, "Kilometres squared"},
    {2, ">mm\x89", ">millimetres cubed", "mm4", 222, 223, "millimetres cubed"},
    {2, ">cm\x89", ">centimetres cubed", "cm4", 224, 225, "centimetres cubed"},
    {2, ">m\x89", ">metres cubed", "m4", 226, 227, "metres cubed"},
    {2, ">ml", ">millilitres", "ml", 228, 229, "Millilitres"},
    {2, ">cl", ">centilitres", "cl", 230, 231, "centiliters"},
    {2, ">ltrs", ">litres", "l", 232, 233, "centiliters"},
    {3, ">mg", ">milligrams", "mill", 234, 235, "milligrammes"},
    {3, ">g", ">grams", "gm", 236, 237, "Grammes"},
    {3, ">kg", ">kilograms", "kg", 238, 239, "Kilogrammes"},
    {3, ">t", ">tonnes", "ton", 240, 241, "tonne"},
    {4, ">sec", ">seconds", "sec", 242, 243, "seconds"},
    {4, ">min", ">minutes", "min", 244, 245, "minutes"},
    {4, ">hrs", ">hours", "hour", 246, 247, "hours"},
    {4, ">days", ">days", "days", 248, 249, "days"},
    {4, ">wks", ">weeks", "week", 250, 251, "weeks"},
    {4, ">mths", ">months", "mont", 252, 253, "months"},
    {4, ">yrs", ">years", "year", 254, 255, "years"},
    {5, ">m/s", ">metres per second", "msec", 256, 257, "metres per second"},
    {5, ">km/h", ">killometres per hour", "kms", 258, 259, "killometres per hour"},
    {5, ">m/s\x88", ">metres per second per second", "mss", 260, 261, "meters per second per second"},
    {6, "<\xA3", ">pounds", "poun", 262, 263, "pounds"},
    {6, ">p", ">pence", "penc", 264, 265, "pence"},
}};

constexpr std::array<UnitGroup, 7> kGroups{{
    {83, "length"}, {85, "area"}, {201, "volume"}, {202, "weight"},
    {203, "time"}, {204, "speed"}, {205, "currency"},
}};

} // namespace

// The spans point into static tables, so callers may keep them as long as the program runs.
std::span<const UnitRow> unitRows() { return kUnits; }
std::span<const UnitGroup> unitGroups() { return kGroups; }

const UnitRow* findUnitCode(std::string_view code)
{
    // The match is exact on bytes, so the code must include its marker: ">cm" finds the centimetre
    // row, "cm" finds nothing.
    for (const UnitRow& row : kUnits)
        if (row.code == code)
            return &row;
    return nullptr;
}

std::string unitCodeFromName(std::string_view name)
{
    // Long names carry the marker too: ">centimetres" gives ">cm". A name not in the table comes
    // back unchanged.
    for (const UnitRow& row : kUnits)
        if (row.longName == name)
            return std::string(row.code);
    return std::string(name);
}

std::string unitDragIconPath(std::string_view code)
{
    const UnitRow* row = findUnitCode(code);
    if (!row)
        return {};
    // The path is built from the row's icon base plus "drag.ico" under "dragIcon\"; an unknown
    // code gives empty text rather than a path.
    return "dragIcon\\" + std::string(row->iconBase) + "drag.ico";
}

// Drops the one marker byte: ">cm" gives "cm", and "<\xA3" the pound sign. An empty code stays
// empty.
std::string_view unitSymbol(std::string_view code) { return code.empty() ? code : code.substr(1); }

// An empty code counts as written after the number.
bool unitGoesBefore(std::string_view code) { return !code.empty() && code.front() == UnitMarker::Before; }
