#pragma once

// The program's version as the build names it (the project version in CMakeLists.txt), shown by
// --version and in the About window.
inline constexpr const char* kProgramVersion = QUORVANTA_VERSION;
