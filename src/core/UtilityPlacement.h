#pragma once
#include <QPoint>
#include <array>
#include <cstdint>
#include <optional>

// Where the learner last left each utility window, per layout: layout 1 is training with the
// learning point and question side by side, layout 2 everything else. Kept in the learner record
// as 27 16-bit numbers; (0, 0) means none yet. Entry (utility * 2 + layout - 1) * 2 is the left,
// the next one the top. Utilities or layouts out of range are never written or found.
class UtilityPlacement {
public:
    using Table = std::array<std::int16_t, 27>;

    static int layoutFor(std::int16_t runMode, bool maskPresentation)
    {
        return runMode == 1 && !maskPresentation ? 1 : 2;
    }
    static std::optional<QPoint> remembered(const Table& table, int utility, int layout)
    {
        const auto at = index(utility, layout);
        if (!at || (table[*at] == 0 && table[*at + 1] == 0))
            return std::nullopt;
        return QPoint(table[*at], table[*at + 1]);
    }
    static void remember(Table& table, int utility, int layout, QPoint place)
    {
        const auto at = index(utility, layout);
        if (!at)
            return;
        table[*at] = clampToI16(place.x());
        table[*at + 1] = clampToI16(place.y());
    }

private:
    static std::optional<size_t> index(int utility, int layout)
    {
        if (utility < 0 || utility > 5 || layout < 1 || layout > 2)
            return std::nullopt;
        return static_cast<size_t>((utility * 2 + layout - 1) * 2);
    }
    static std::int16_t clampToI16(int v)
    {
        return static_cast<std::int16_t>(v < -32768 ? -32768 : (v > 32767 ? 32767 : v));
    }
};
