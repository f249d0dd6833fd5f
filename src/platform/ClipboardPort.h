#pragma once
#include "platform/Cp1252.h"
#include <QString>
#include <string>

// Plain text on the system clipboard, as code-page-1252 bytes.
class ClipboardPort {
public:
    virtual ~ClipboardPort() = default;
    virtual void setText(const std::string& text) = 0;
    virtual std::string text() const = 0;
    // The text as the clipboard holds it, characters outside code page 1252 included, for a
    // window that tells the pupil what it cannot keep.
    virtual QString unicodeText() const { return cp1252ToUnicode(text()); }
};

// Keeps the text in memory: for tests and headless runs.
class MemoryClipboard : public ClipboardPort {
public:
    void setText(const std::string& text) override { text_ = text; }
    std::string text() const override { return text_; }

private:
    std::string text_;
};
