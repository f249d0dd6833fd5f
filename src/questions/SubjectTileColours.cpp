/*
 * Picks a raised tile's colours by subject from a fixed four-row table.
 */
#include "questions/SubjectTileColours.h"
#include <array>
#include <cstddef>

SubjectTileColours subjectTileColours(int subject)
{
    static constexpr std::array<SubjectTileColours, 4> table{{
        {0x839BBF, 0xC6D7E7, 0x4B6F97},
        {0x57A673, 0xBBE7BB, 0x176F57},
        {0xC6B697, 0xE7DFC7, 0xA6836F},
        {0x87AFFD, 0xC3D7FB, 0x538FDF},
    }};
    // Subject 2 takes row 1; 0, 5 or -1 take row 0.
    return table[static_cast<std::size_t>(subject >= 1 && subject <= 4 ? subject - 1 : 0)];
}
