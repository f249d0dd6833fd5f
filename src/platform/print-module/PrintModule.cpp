#include "platform/printing/QtPrinter.h"
#include "platform/widgets/PrintModule.h"

// Exported C entry point that makes a QtPrinter, optionally writing to a PDF file.
extern "C" __attribute__((visibility("default"))) PrinterPort* quorvantaMakePrinter(QWidget* parent, const char* pdfFile)
{
    // Keeps this signature in step with MakePrinterFunction.
    static_assert(std::is_same_v<decltype(&quorvantaMakePrinter), MakePrinterFunction>);
    auto* printer = new QtPrinter;
    printer->setParentWindow(parent);
    if (pdfFile)
        printer->printToPdfFile(pdfFile);
    return printer;
}
