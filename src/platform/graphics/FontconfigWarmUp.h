#pragma once
#include <thread>

// fontconfig reads its configuration and the system's font lists the first time anything asks
// it for a font, a few milliseconds that would otherwise stand in the start-up's way. A warm-up
// made at the very start of the program does that on a thread of its own while the program
// builds its application object; ProgramFonts::load waits for it before using fontconfig. The
// warm-up's end (at the latest its destructor) waits for the thread too.
class FontconfigWarmUp {
public:
    FontconfigWarmUp();
    ~FontconfigWarmUp();
    FontconfigWarmUp(const FontconfigWarmUp&) = delete;
    FontconfigWarmUp& operator=(const FontconfigWarmUp&) = delete;

    // Waits for the warm-up that is running, if there is one.
    static void waitForAny();

private:
    std::thread thread_;
};
