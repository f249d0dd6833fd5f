#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// libFuzzer hands raw bytes; the readers take the same bytes as a std::string of 1252 text.
inline std::string_view fuzzBytes(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// A check that stays in release builds: a broken invariant must stop the fuzzer with the input.
#define FUZZ_REQUIRE(condition) \
    do { \
        if (!(condition)) \
            __builtin_trap(); \
    } while (false)
