#pragma once
#include "platform/ProgramExit.h"

// Ends the event loop (and so the program) once control returns to it.
class QtProgramExit : public RecordingProgramExit {
public:
    void requestExit(int code = 0) override;
};
