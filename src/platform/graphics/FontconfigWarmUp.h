#pragma once
#include <pthread.h>
#include <sched.h>

// fontconfig reads its configuration and the system's font lists the first time anything asks
// it for a font, a few milliseconds that would otherwise stand in the start-up's way. A warm-up
// made at the very start of the program does that on a thread of its own while the program
// builds its application object and its main window; ProgramFonts::load waits for it before
// using fontconfig. The warm-up's end (at the latest its destructor) waits for the thread too.
//
// The thread starts on another processor than the one the program runs on, where there is one:
// left to the scheduler, a new thread often waits for the program's own time slice to end, which
// took most of the warm-up's head start. Once running it may move anywhere, and so may a thread
// that has not started yet by the time the program waits for it.
class FontconfigWarmUp {
public:
    FontconfigWarmUp();
    ~FontconfigWarmUp();
    FontconfigWarmUp(const FontconfigWarmUp&) = delete;
    FontconfigWarmUp& operator=(const FontconfigWarmUp&) = delete;

    // Waits for the warm-up that is running, if there is one.
    static void waitForAny();
    // Whether the warm-up thread was started on another processor than its maker's.
    bool startedElsewhere() const { return startedElsewhere_; }

private:
    pthread_t thread_{};
    bool running_ = false;
    bool startedElsewhere_ = false;
    cpu_set_t everywhere_{};

    void join();
};
