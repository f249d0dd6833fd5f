#pragma once
#include <cstdint>
#include <optional>
#include <span>

struct SessionState;

// Where the utility windows were last left, kept in the learner record (27 entries). Each utility
// has one left/top pair per layout: entry utility * 4 + (layout - 1) * 2 is the left, the next one
// the top. 0, 0 means nothing remembered yet.
namespace UtilityPlacement {

enum Utility { Calculator = 0, Units = 1, EquationEditor = 2, KeySteps = 3, Notepad = 4, Index = 5 };

struct Position {
    int left = 0;
    int top = 0;
};

// 1 while learning point and question stand side by side (training without mask presentation),
// otherwise 2.
int layout(const SessionState& state);

// Out-of-range utilities or layouts, or a table too short, are ignored rather than written past.
void store(std::span<std::int16_t> table, int utility, int layout, Position position);
std::optional<Position> remembered(std::span<const std::int16_t> table, int utility, int layout);

}
