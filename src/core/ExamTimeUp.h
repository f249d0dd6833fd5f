#pragma once
#include "core/SessionState.h"

// The exam clock has reached 0 and the exam is about to end: nothing more is shown to read.
inline bool examTimeUp() { return session().examSecondsLeft == 0; }
