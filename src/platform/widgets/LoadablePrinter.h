#pragma once
#include "platform/PrinterPort.h"
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class QWidget;

// The program's printer: the print module's printer (see PrintModule.h), the module opened the
// first time anything asks the printer for something. Without the module nothing prints: there
// is no printer to choose, every document fails (so the printouts say that nothing was printed),
// and the reason goes to the error output once.
class LoadablePrinter : public PrinterPort {
public:
    // `pdfFile`: every document goes to that file, without dialogs (tests).
    explicit LoadablePrinter(std::filesystem::path module, std::optional<std::filesystem::path> pdfFile = std::nullopt);
    ~LoadablePrinter() override;
    LoadablePrinter(const LoadablePrinter&) = delete;
    LoadablePrinter& operator=(const LoadablePrinter&) = delete;

    // The print dialogs' parent; set before the first print.
    void setParentWindow(QWidget* parent) { parent_ = parent; }
    // Why the module could not be opened; empty while it could be or has not been tried.
    const std::string& loadError() const { return loadError_; }

    bool choosePrinter() override;
    void setupPrinter() override;
    bool beginDocument(const std::string& title) override;
    int pageWidth() const override;
    int pageHeight() const override;
    void setFont(const QFont& font) override;
    QFont font() const override;
    void setColour(const QColor& colour) override;
    int lineHeight() const override;
    int textWidth(const QString& text) const override;
    void drawText(int x, int y, const QString& text) override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    bool drawPicture(int x, int y, const QImage& picture) override;
    bool newPage() override;
    bool endDocument() override;
    void abortDocument() override;
    bool failed() const override;

private:
    std::filesystem::path module_;
    std::optional<std::filesystem::path> pdfFile_;
    QWidget* parent_ = nullptr;
    mutable bool tried_ = false;
    mutable std::unique_ptr<PrinterPort> printer_;
    mutable std::string loadError_;
    QFont font_;   // kept for a printer that could not be made

    // The module's printer; nothing when the module cannot be opened.
    PrinterPort* printer() const;
};
