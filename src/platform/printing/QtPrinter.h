#pragma once
#include "platform/PrinterPort.h"
#include <filesystem>
#include <memory>

class QPainter;
class QPrinter;
class QWidget;

// Real printing through QPrinter. The print dialog always offers a PDF file beside the system's
// printers; with no system printer at all, documents go to a PDF file in the pupil's documents
// folder. printToPdfFile makes it headless: no dialogs, every document goes to that file (tests
// and the course tool).
class QtPrinter : public PrinterPort {
public:
    QtPrinter();
    ~QtPrinter() override;
    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;

    void setParentWindow(QWidget* parent) { parent_ = parent; }
    void printToPdfFile(const std::filesystem::path& file);
    // Where a document goes when the system has no printer and none was chosen.
    static std::filesystem::path defaultPdfFile();

    bool choosePrinter() override;
    void setupPrinter() override;
    bool beginDocument(const std::string& title) override;
    int pageWidth() const override;
    int pageHeight() const override;
    void setFont(const QFont& font) override;
    QFont font() const override { return font_; }
    void setColour(const QColor& colour) override;
    int lineHeight() const override;
    int textWidth(const QString& text) const override;
    void drawText(int x, int y, const QString& text) override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    bool drawPicture(int x, int y, const QImage& picture) override;
    bool newPage() override;
    bool endDocument() override;
    void abortDocument() override;
    bool failed() const override { return failed_; }

private:
    mutable std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QWidget* parent_ = nullptr;
    bool headless_ = false;
    bool pagePending_ = false;
    bool failed_ = false;
    QFont font_;
    QColor colour_ = Qt::black;

    QPrinter& printer() const;
    double devicePerTwip() const;
    double device(int twips) const { return twips * devicePerTwip(); }
    // Starts the page that newPage put off, just before something is drawn on it.
    bool readyToDraw();
    void applyPen();
};
