#pragma once
#include <string>

// Plain text on the system clipboard, as code-page-1252 bytes.
class ClipboardPort {
public:
    virtual ~ClipboardPort() = default;
    virtual void setText(const std::string& text) = 0;
    virtual std::string text() const = 0;
};

// Keeps the text in memory: for tests and headless runs.
class MemoryClipboard : public ClipboardPort {
public:
    void setText(const std::string& text) override { text_ = text; }
    std::string text() const override { return text_; }

private:
    std::string text_;
};
