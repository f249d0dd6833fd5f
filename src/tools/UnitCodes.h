#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

// A unit as answers and the units palette carry it: a marker, "<" when the unit is written before
// the number (pounds) or ">" after it, followed by the symbol as shown (superscript 2 and 3 in the
// program's number codes).
struct UnitRow {
    int group;                 // index into unitGroups()
    std::string_view code;     // the UnitCode
    std::string_view longName; // marker and the unit's name, as answer items may spell it
    std::string_view iconBase; // drag icon: "dragIcon\" + iconBase + "drag.ico"
    int symbolText;            // program text of the symbol (the palette's node key without marker)
    int captionText;           // program text of the palette caption
    std::string_view picture;  // the palette's tree picture
};

struct UnitGroup {
    int captionText;
    std::string_view picture;
};

// The seven quantities, in the palette's order.
std::span<const UnitRow> unitRows();
std::span<const UnitGroup> unitGroups();

namespace UnitMarker {
constexpr char Before = '<';
constexpr char After = '>';
}

// The row whose unit code is exactly `code`, walking from the first row.
const UnitRow* findUnitCode(std::string_view code);
// The unit code of the row whose long name is exactly `name`; any other text comes back unchanged
// (a symbol such as "cm" stays "cm").
std::string unitCodeFromName(std::string_view name);
// The drag icon of a unit code, as a path below MediaRoot; empty for codes not in the table.
std::string unitDragIconPath(std::string_view code);
// The symbol of a unit code: the code without its marker.
std::string_view unitSymbol(std::string_view code);
// Whether a unit code is written in front of its number.
bool unitGoesBefore(std::string_view code);
