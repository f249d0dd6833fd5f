#pragma once
#include "presenter/KeyStepTransfer.h"

// Key steps travel as free text (flag 2): on the clipboard as the tools' tagged line, in a drag
// as the session's drag payload. The learning point's key-step words, the key-step menu and the
// key-steps viewer all send them this way.
class KeyStepToolTransfer : public KeyStepTransfer {
public:
    std::string clipboardText(const std::string& title) const override;
    void armDrag(const std::string& title) override;
    void startDrag(QWidget* source) override;
};
