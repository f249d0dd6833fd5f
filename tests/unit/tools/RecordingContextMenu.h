/*
 * Implements ContextMenuService for tests by appending each showContextMenu request's four
 * arguments to calls in call order, without showing any menu, so a test can check the help topic,
 * name and flags of every right-click.
 */
#pragma once
#include "core/ContextMenuService.h"
#include <string>
#include <vector>

// Remembers every request to open the shared context menu.
class RecordingContextMenu : public ContextMenuService {
public:
    struct Call {
        std::string helpTopic;
        std::string helpName;
        bool withCopy = false;
        bool forControl = false;
    };
    void showContextMenu(const std::string& helpTopic, const std::string& helpName, bool withCopy,
                         bool forControl) override
    {
        calls.push_back({helpTopic, helpName, withCopy, forControl});
    }
    // Nothing here ever clears it, so it holds every request made since construction.
    std::vector<Call> calls;
};
