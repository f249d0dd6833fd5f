#pragma once
#include <QApplication>
#include <cstddef>
#include <cstdint>

// The page engines draw text with Qt's fonts, which need the application object; one for the
// whole fuzzing run, on the offscreen platform.
inline void ensureFuzzApplication()
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "qv-fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);   // lives until the fuzzer exits
}

// A small deterministic source of choices drawn from the input, for the pupil's clicks and entries.
class FuzzChoices {
public:
    FuzzChoices(const std::uint8_t* data, std::size_t size)
    {
        for (std::size_t i = 0; i < size; ++i)
            state_ = (state_ ^ data[i]) * 0x100000001B3ull;
    }
    unsigned next(unsigned bound)
    {
        state_ ^= state_ >> 33;
        state_ *= 0xFF51AFD7ED558CCDull;
        state_ ^= state_ >> 33;
        return bound == 0 ? 0 : static_cast<unsigned>(state_ % bound);
    }

private:
    std::uint64_t state_ = 0xCBF29CE484222325ull;
};
