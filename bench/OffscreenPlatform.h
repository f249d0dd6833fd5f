#pragma once
#include <cstdlib>

// The benchmarks draw offscreen unless the caller chose a platform; call before the application.
inline void useOffscreenPlatform()
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
}
