#pragma once

// Parses the command line, builds the application and shows the main window.
int runQuorvanta(int argc, char* argv[]);
