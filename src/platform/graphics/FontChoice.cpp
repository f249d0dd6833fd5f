#include "platform/graphics/FontChoice.h"
#include <cmath>

int FontChoice::wholeSize() const
{
    // Sizes are stored the old way, as a 16-bit whole number rounded half to even.
    return static_cast<int>(std::nearbyint(size));
}
