#include "platform/printing/QtPrinter.h"
#include <QAbstractPrintDialog>
#include <QDir>
#include <QFontMetricsF>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPen>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <cmath>

namespace {
// The program's fonts are sized in pixels of the 96-dpi design; a printer needs points.
QFont inPoints(QFont font)
{
    if (font.pixelSize() > 0)
        font.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
    return font;
}
} // namespace

QtPrinter::QtPrinter() = default;

QPrinter& QtPrinter::printer() const
{
    // Made on first use: a QPrinter loads the system's print support and asks it for its printers,
    // which would cost every start of the program a good part of its time.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (QPrinterInfo::availablePrinterNames().isEmpty()) {
            printer_->setOutputFormat(QPrinter::PdfFormat);
            printer_->setOutputFileName(QString::fromStdString(defaultPdfFile().string()));
        }
    }
    return *printer_;
}

QtPrinter::~QtPrinter()
{
    if (painter_ && painter_->isActive())
        painter_->end();
}

std::filesystem::path QtPrinter::defaultPdfFile()
{
    // A desktop without a documents folder names one all the same; the print dialog would then
    // refuse the file as not writable.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    return std::filesystem::path(folder.toStdString()) / "Quorvanta printout.pdf";
}

void QtPrinter::printToPdfFile(const std::filesystem::path& file)
{
    headless_ = true;
    printer().setOutputFormat(QPrinter::PdfFormat);
    printer().setOutputFileName(QString::fromStdString(file.string()));
}

bool QtPrinter::choosePrinter()
{
    if (headless_)
        return true;
    QPrintDialog dialog(&printer(), parent_);
    // No page numbers to choose: the printouts decide their own pages. "Print to file" stays,
    // since the PDF file is the printer that every machine has.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

void QtPrinter::setupPrinter()
{
    if (headless_)
        return;
    QPageSetupDialog dialog(&printer(), parent_);
    dialog.exec();
}

bool QtPrinter::beginDocument(const std::string& title)
{
    if (painter_ && painter_->isActive())
        abortDocument();
    failed_ = false;
    pagePending_ = false;
    printer().setDocName(QString::fromStdString(title));
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&printer())) {
        failed_ = true;
        return false;
    }
    // Pictures carry text (the learning-point miniatures): JPEG would smear it.
    painter_->setRenderHint(QPainter::LosslessImageRendering);
    painter_->setFont(inPoints(font_));
    applyPen();
    return true;
}

double QtPrinter::devicePerTwip() const
{
    return printer().resolution() / static_cast<double>(kTwipsPerInch);
}

int QtPrinter::pageWidth() const
{
    const QRect area = printer().pageLayout().paintRectPixels(printer().resolution());
    return static_cast<int>(std::floor(area.width() / devicePerTwip()));
}

int QtPrinter::pageHeight() const
{
    const QRect area = printer().pageLayout().paintRectPixels(printer().resolution());
    return static_cast<int>(std::floor(area.height() / devicePerTwip()));
}

void QtPrinter::setFont(const QFont& font)
{
    font_ = font;
    if (painter_ && painter_->isActive())
        painter_->setFont(inPoints(font_));
}

void QtPrinter::setColour(const QColor& colour)
{
    colour_ = colour;
    applyPen();
}

void QtPrinter::applyPen()
{
    if (!painter_ || !painter_->isActive())
        return;
    // One pixel of the 96-dpi design: thin, but visible on any printer.
    QPen pen(colour_);
    pen.setWidthF(device(kTwipsPerPixel));
    painter_->setPen(pen);
}

int QtPrinter::lineHeight() const
{
    const QFontMetricsF metrics(inPoints(font_), &printer());
    return static_cast<int>(std::lround(metrics.height() / devicePerTwip()));
}

int QtPrinter::textWidth(const QString& text) const
{
    const QFontMetricsF metrics(inPoints(font_), &printer());
    return static_cast<int>(std::lround(metrics.horizontalAdvance(text) / devicePerTwip()));
}

bool QtPrinter::readyToDraw()
{
    if (!painter_ || !painter_->isActive()) {
        failed_ = true;
        return false;
    }
    if (pagePending_) {
        pagePending_ = false;
        if (!printer().newPage()) {
            failed_ = true;
            return false;
        }
    }
    return true;
}

void QtPrinter::drawText(int x, int y, const QString& text)
{
    if (!readyToDraw())
        return;
    const QFontMetricsF metrics(painter_->font(), &printer());
    painter_->drawText(QPointF(device(x), device(y) + metrics.ascent()), text);
}

void QtPrinter::drawLine(int x1, int y1, int x2, int y2)
{
    if (!readyToDraw())
        return;
    painter_->drawLine(QPointF(device(x1), device(y1)), QPointF(device(x2), device(y2)));
}

bool QtPrinter::drawPicture(int x, int y, const QImage& picture)
{
    if (picture.isNull()) {
        failed_ = true;
        return false;
    }
    if (!readyToDraw())
        return false;
    const QRectF target(device(x), device(y), device(picture.width() * kTwipsPerPixel),
                        device(picture.height() * kTwipsPerPixel));
    painter_->drawImage(target, picture);
    return true;
}

bool QtPrinter::newPage()
{
    if (!painter_ || !painter_->isActive()) {
        failed_ = true;
        return false;
    }
    if (pagePending_ && !readyToDraw())
        return false;
    pagePending_ = true;
    return !failed_;
}

bool QtPrinter::endDocument()
{
    if (!painter_ || !painter_->isActive()) {
        failed_ = true;
        return false;
    }
    pagePending_ = false;
    if (!painter_->end())
        failed_ = true;
    painter_.reset();
    return !failed_;
}

void QtPrinter::abortDocument()
{
    if (painter_ && painter_->isActive()) {
        printer().abort();
        painter_->end();
    }
    painter_.reset();
    pagePending_ = false;
}
