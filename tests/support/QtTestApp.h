#pragma once

// The one QApplication of a test program, made on first use (tests run offscreen).
void ensureQtApplication();
