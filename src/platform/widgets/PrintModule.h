#pragma once
#include "platform/PrinterPort.h"

class QWidget;

// Printing lives in a module of its own beside the program ("libquorvanta-print.so"), opened
// the first time something is printed: Qt's print support is a large library that every start
// of the program would otherwise load and relocate. The module's one entry point makes its
// printer: with the print dialogs over `parent`, or, given `pdfFile`, printing every document
// to that file without dialogs.
inline constexpr const char* kPrintModuleFile = "libquorvanta-print.so";
inline constexpr const char* kMakePrinterFunction = "quorvantaMakePrinter";
extern "C" {
using MakePrinterFunction = PrinterPort* (*)(QWidget* parent, const char* pdfFile);
}
