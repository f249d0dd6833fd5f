#pragma once
#include <QHash>
#include <QObject>
#include <string>

class ContextMenuService;
class QWidget;

// The dialogs' "What's this?" help: a right click (or the keyboard's context-menu key) on a
// control opens the main window's shared context menu with that control's help topic.
class RightClickHelp : public QObject {
public:
    RightClickHelp(QObject* owner, ContextMenuService* menu);
    void attach(QWidget* control, const std::string& helpTopic);
    // The topic a control was given ("" when none), for the dialogs' own checks and the tests.
    std::string topicOf(const QWidget* control) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ContextMenuService* menu_;
    QHash<const QObject*, std::string> topics_;
};
