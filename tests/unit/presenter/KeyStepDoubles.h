/*
 * Test doubles for the Key Steps menu. RecordingTransfer notes the titles armed for dragging and
 * the drags started, and builds the clipboard line. RecordingMenuRequests records each
 * context-menu request so tests can check the help topic and whether copy was offered.
 */
#pragma once
#include "core/ContextMenuService.h"
#include "presenter/KeyStepTransfer.h"
#include <string>
#include <vector>

// Records what left the learning point for the tools, writing the clipboard line as the tools do.
struct RecordingTransfer : KeyStepTransfer {
    std::vector<std::string> armed;
    int drags = 0;
    QWidget* dragSource = nullptr;
    // The tool's prefix followed by the title, which the copy test reads back from the clipboard.
    std::string clipboardText(const std::string& title) const override { return "QuorvantaData,2," + title; }
    void armDrag(const std::string& title) override { armed.push_back(title); }
    void startDrag(QWidget* source) override
    {
        ++drags;
        dragSource = source;
    }
};

struct RecordingMenuRequests : ContextMenuService {
    struct Call {
        std::string helpTopic;
        bool withCopy = false;
        bool forControl = false;
    };
    std::vector<Call> calls;
    // The second string argument is not recorded.
    void showContextMenu(const std::string& helpTopic, const std::string&, bool withCopy, bool forControl) override
    {
        calls.push_back({helpTopic, withCopy, forControl});
    }
};
