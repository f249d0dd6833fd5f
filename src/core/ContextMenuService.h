#pragma once
#include <string>

// The main window's shared context menu, as windows of every module open it.
class ContextMenuService {
public:
    virtual ~ContextMenuService() = default;
    // helpTopic: a help topic number or a subject-area name (then helpName names the help item).
    // withCopy: offer Copy. forControl: let the owner of clipboardTarget add its own entries.
    virtual void showContextMenu(const std::string& helpTopic, const std::string& helpName, bool withCopy,
                                 bool forControl = false) = 0;
};
