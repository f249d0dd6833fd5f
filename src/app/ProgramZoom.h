#pragma once

// The whole program is drawn at an integer multiple of its design size (1 to 4), through Qt's
// scale factor, so every coordinate in the code stays a design pixel.
// Chooses the factor: the one asked for on the command line (and remembered for this user), else
// the remembered one, else the largest that lets the main window fit the screen comfortably.
// Must run before the application object exists.
int chooseProgramZoom(int requested, int argc, char* argv[]);

// The largest whole factor for which a design-sized window fits a screen of this size.
int zoomForScreen(int screenWidth, int screenHeight);
