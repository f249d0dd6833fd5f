#pragma once
#include "platform/ClipboardPort.h"

// The system clipboard. Bytes are converted through the display-text mapping only at this edge.
class QtClipboard : public ClipboardPort {
public:
    void setText(const std::string& text) override;
    std::string text() const override;
    QString unicodeText() const override;
};
