#pragma once
#include <string>

class QWidget;

// How a key step leaves the learning point (its key-step words and the key-step menu) for the
// tools and the answer fields: as the tools' clipboard text or as the drag payload. The tools
// module provides the real one; a learning point without it copies and drags nothing.
class KeyStepTransfer {
public:
    virtual ~KeyStepTransfer() = default;
    // The tools' clipboard line that carries a key-step title.
    virtual std::string clipboardText(const std::string& title) const = 0;
    // The drag payload becomes the title, ready for a drag to start.
    virtual void armDrag(const std::string& title) = 0;
    // Drags the armed payload from the widget; returns when it is dropped or abandoned.
    virtual void startDrag(QWidget* source) = 0;
};
