#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

// Printer output the way the program's printouts think of it: pages measured in twips (1440 to
// the inch) from the top-left corner of the printable area, text in a font at a position, thin
// lines, pictures, new pages. A document starts with beginDocument and ends with endDocument (or
// abortDocument); every step that can fail says so, and failed() stays true for the rest of the
// document so that a printout can check once at the end.
class PrinterPort {
public:
    static constexpr int kTwipsPerInch = 1440;
    // The program's pictures and layouts are designed for a 96-dpi screen: 15 twips a pixel.
    static constexpr int kTwipsPerPixel = 15;

    virtual ~PrinterPort() = default;

    // Printing to a PDF file is always possible, so there is always a printer.
    virtual bool available() const { return true; }
    // The system's print dialog, offering the printers and a PDF file; false when cancelled.
    virtual bool choosePrinter() = 0;
    // The system's page set-up dialog; cancelling it changes nothing.
    virtual void setupPrinter() = 0;

    virtual bool beginDocument(const std::string& title) = 0;
    // The printable area of a page, in twips.
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;

    // Sizes set in pixels are taken as pixels of the 96-dpi design (11 pixels = 8.25 points).
    virtual void setFont(const QFont& font) = 0;
    virtual QFont font() const = 0;
    // The colour of text and lines; black until changed.
    virtual void setColour(const QColor& colour) = 0;
    // Height of one line of text in the current font, in twips.
    virtual int lineHeight() const = 0;
    virtual int textWidth(const QString& text) const = 0;

    // Text whose line box has its top-left corner at (x, y).
    virtual void drawText(int x, int y, const QString& text) = 0;
    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
    // The picture with its top-left corner at (x, y), each pixel kTwipsPerPixel twips square.
    // False when the printer cannot take it (an empty picture, a failed document).
    virtual bool drawPicture(int x, int y, const QImage& picture) = 0;

    // Later drawing goes on a new page. A new page that nothing is drawn on is never printed, so
    // newPage right before endDocument adds no blank sheet.
    virtual bool newPage() = 0;
    // Finishes the document and sends it off; false when that failed or anything before it did.
    virtual bool endDocument() = 0;
    // Drops the document (nothing more is printed).
    virtual void abortDocument() = 0;
    virtual bool failed() const = 0;
};

// Records every call, for tests. Metrics are simple and fixed so that layouts can be checked by
// hand: a line is 20 twips a point plus a fifth, a character half the line height wide.
class RecordingPrinter : public PrinterPort {
public:
    enum class Kind { Begin, Text, Line, Picture, NewPage, End, Abort };
    struct Call {
        Kind kind = Kind::Begin;
        int x = 0, y = 0, x2 = 0, y2 = 0;
        QString text;         // Text: the text; Begin: the document title
        QFont font;
        QColor colour;
        QSize pictureSize;
        int page = 0;         // 1-based page the call belongs to
    };

    // Script for the dialogs and failures.
    bool acceptDialog = true;
    int failPictureNumber = 0;   // the n-th picture (1-based) is refused; 0 never
    bool failBegin = false;
    bool failEnd = false;

    int width = 10000;
    int height = 14000;

    std::vector<Call> calls;
    int dialogsShown = 0;
    int setupsShown = 0;

    bool choosePrinter() override { ++dialogsShown; return acceptDialog; }
    void setupPrinter() override { ++setupsShown; }

    bool beginDocument(const std::string& title) override
    {
        failed_ = failBegin;
        page_ = 1;
        pictures_ = 0;
        record(Kind::Begin, 0, 0, 0, 0, QString::fromStdString(title));
        return !failBegin;
    }
    int pageWidth() const override { return width; }
    int pageHeight() const override { return height; }
    void setFont(const QFont& font) override { font_ = font; }
    QFont font() const override { return font_; }
    void setColour(const QColor& colour) override { colour_ = colour; }
    int lineHeight() const override { return static_cast<int>(std::lround(points() * 20 * 1.2)); }
    int textWidth(const QString& text) const override { return static_cast<int>(text.size()) * lineHeight() / 2; }
    void drawText(int x, int y, const QString& text) override { record(Kind::Text, x, y, 0, 0, text); }
    void drawLine(int x1, int y1, int x2, int y2) override { record(Kind::Line, x1, y1, x2, y2); }
    bool drawPicture(int x, int y, const QImage& picture) override
    {
        ++pictures_;
        if (picture.isNull() || pictures_ == failPictureNumber) {
            failed_ = true;
            return false;
        }
        record(Kind::Picture, x, y, 0, 0, {}, picture.size());
        return true;
    }
    bool newPage() override
    {
        record(Kind::NewPage);
        ++page_;
        return !failed_;
    }
    bool endDocument() override
    {
        record(Kind::End);
        if (failEnd)
            failed_ = true;
        return !failed_;
    }
    void abortDocument() override { record(Kind::Abort); }
    bool failed() const override { return failed_; }

    // The calls of one kind, in order.
    std::vector<Call> callsOf(Kind kind) const
    {
        std::vector<Call> out;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(out), [kind](const Call& c) { return c.kind == kind; });
        return out;
    }
    // Pages that something was drawn on.
    int pagesPrinted() const
    {
        int last = 0;
        for (const auto& c : calls) {
            if (c.kind == Kind::Text || c.kind == Kind::Line || c.kind == Kind::Picture)
                last = std::max(last, c.page);
        }
        return last;
    }

private:
    QFont font_;
    QColor colour_ = Qt::black;
    bool failed_ = false;
    int page_ = 0;
    int pictures_ = 0;

    double points() const
    {
        if (font_.pixelSize() > 0)
            return font_.pixelSize() * 0.75;
        return font_.pointSizeF() > 0 ? font_.pointSizeF() : 12.0;
    }
    void record(Kind kind, int x = 0, int y = 0, int x2 = 0, int y2 = 0, const QString& text = {},
                QSize pictureSize = {})
    {
        Call c;
        c.kind = kind;
        c.x = x;
        c.y = y;
        c.x2 = x2;
        c.y2 = y2;
        c.text = text;
        c.pictureSize = pictureSize;
        c.font = font_;
        c.colour = colour_;
        c.page = page_;
        calls.push_back(std::move(c));
    }
};
