/*
 * Saves and recalls where each utility window was left, in a flat table of 16-bit entries holding
 * one left/top pair per utility and layout. leftIndex checks the utility, the layout and the table
 * size before store or remembered touches the table.
 */
#include "tools/UtilityPlacement.h"
#include "core/SessionState.h"
#include <algorithm>
#include <limits>

namespace UtilityPlacement {

namespace {
std::optional<std::size_t> leftIndex(std::size_t tableSize, int utility, int layout)
{
    if (utility < Calculator || utility > Index || (layout != 1 && layout != 2))
        return std::nullopt;
    // Units (1) in layout 2 gives 1 * 4 + 1 * 2 = 6, so left goes to entry 6 and top to entry 7.
    const auto index = static_cast<std::size_t>(utility * 4 + (layout - 1) * 2);
    // Both entries of the pair must fit. With 27 entries, Index (5) in layout 2 gives 22 and 23,
    // both in range.
    if (index + 1 >= tableSize)
        return std::nullopt;
    return index;
}

std::int16_t clamp16(int v)
{
    // Values outside the int16 range are pinned to its ends rather than wrapped, so 40000 is
    // stored as 32767.
    return static_cast<std::int16_t>(std::clamp<int>(v, std::numeric_limits<std::int16_t>::min(),
                                                     std::numeric_limits<std::int16_t>::max()));
}
} // namespace

int layout(const SessionState& state)
{
    return state.runMode == 1 && state.maskPresentation != kTrue ? 1 : 2;
}

void store(std::span<std::int16_t> table, int utility, int layout, Position position)
{
    const auto i = leftIndex(table.size(), utility, layout);
    if (!i)
        return;
    table[*i] = clamp16(position.left);
    table[*i + 1] = clamp16(position.top);
}

std::optional<Position> remembered(std::span<const std::int16_t> table, int utility, int layout)
{
    const auto i = leftIndex(table.size(), utility, layout);
    // Two zeros read as nothing remembered, so a window really left at 0, 0 is never recalled.
    if (!i || (table[*i] == 0 && table[*i + 1] == 0))
        return std::nullopt;
    return Position{table[*i], table[*i + 1]};
}

}
