/*
 * Forwards every PrinterPort call to a printer made by a shared module, opened with dlopen the
 * first time any method asks for the printer. The const printer() accessor loads the module only
 * once and records the outcome in mutable fields; later calls reuse the printer or the failure.
 * Without a printer, size queries return 0, font() returns the kept font, drawing does nothing and
 * the document steps report failure.
 */
#include "platform/widgets/LoadablePrinter.h"
#include "platform/widgets/PrintModule.h"
#include <cstdio>
#include <dlfcn.h>

LoadablePrinter::LoadablePrinter(std::filesystem::path module, std::optional<std::filesystem::path> pdfFile)
    : module_(std::move(module)), pdfFile_(std::move(pdfFile))
{
}

LoadablePrinter::~LoadablePrinter() = default;

PrinterPort* LoadablePrinter::printer() const
{
    // Loading is tried once, whether it works or not: a failed load is never retried and its
    // message is printed only once.
    if (tried_)
        return printer_.get();
    tried_ = true;
    // The module stays open for the rest of the program: its printer's code lives there.
    void* handle = dlopen(module_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        // dlerror can return null; a message is then built from the module's path.
        loadError_ = why ? why : module_.string() + ": cannot be opened";
    } else if (auto make = reinterpret_cast<MakePrinterFunction>(dlsym(handle, kMakePrinterFunction))) {
        // The string must outlive the call because its c_str is passed on; a null pointer means no
        // PDF file, so the module's printer uses the dialogs.
        const std::string pdf = pdfFile_ ? pdfFile_->string() : std::string();
        // parent_ is read at this moment, so setParentWindow must come before the first call that
        // loads the module.
        printer_.reset(make(parent_, pdfFile_ ? pdf.c_str() : nullptr));
        if (!printer_)
            loadError_ = module_.string() + ": made no printer";
    } else {
        loadError_ = module_.string() + ": has no " + kMakePrinterFunction;
    }
    if (!loadError_.empty())
        std::fprintf(stderr, "quorvanta: printing is not available: %s\n", loadError_.c_str());
    return printer_.get();
}

bool LoadablePrinter::choosePrinter()
{
    // Without the module there is nothing to choose; the document then fails.
    PrinterPort* p = printer();
    // Reports a printer as chosen when there is none, so the print goes on and beginDocument then
    // returns false.
    return p ? p->choosePrinter() : true;
}

void LoadablePrinter::setupPrinter()
{
    if (PrinterPort* p = printer())
        p->setupPrinter();
}

bool LoadablePrinter::beginDocument(const std::string& title)
{
    PrinterPort* p = printer();
    return p && p->beginDocument(title);
}

int LoadablePrinter::pageWidth() const
{
    const PrinterPort* p = printer();
    return p ? p->pageWidth() : 0;
}

int LoadablePrinter::pageHeight() const
{
    const PrinterPort* p = printer();
    return p ? p->pageHeight() : 0;
}

void LoadablePrinter::setFont(const QFont& font)
{
    // The font is stored even when a printer exists, so that font() still has an answer if no
    // printer was made.
    font_ = font;
    if (PrinterPort* p = printer())
        p->setFont(font);
}

QFont LoadablePrinter::font() const
{
    const PrinterPort* p = printer();
    return p ? p->font() : font_;
}

void LoadablePrinter::setColour(const QColor& colour)
{
    if (PrinterPort* p = printer())
        p->setColour(colour);
}

int LoadablePrinter::lineHeight() const
{
    const PrinterPort* p = printer();
    return p ? p->lineHeight() : 0;
}

int LoadablePrinter::textWidth(const QString& text) const
{
    const PrinterPort* p = printer();
    return p ? p->textWidth(text) : 0;
}

void LoadablePrinter::drawText(int x, int y, const QString& text)
{
    if (PrinterPort* p = printer())
        p->drawText(x, y, text);
}

void LoadablePrinter::drawLine(int x1, int y1, int x2, int y2)
{
    if (PrinterPort* p = printer())
        p->drawLine(x1, y1, x2, y2);
}

bool LoadablePrinter::drawPicture(int x, int y, const QImage& picture)
{
    PrinterPort* p = printer();
    return p && p->drawPicture(x, y, picture);
}

bool LoadablePrinter::newPage()
{
    PrinterPort* p = printer();
    return p && p->newPage();
}

bool LoadablePrinter::endDocument()
{
    PrinterPort* p = printer();
    return p && p->endDocument();
}

void LoadablePrinter::abortDocument()
{
    if (PrinterPort* p = printer())
        p->abortDocument();
}

bool LoadablePrinter::failed() const
{
    const PrinterPort* p = printer();
    // Having no printer counts as failed, so a caller that checks failed() learns that nothing was
    // printed.
    return !p || p->failed();
}
