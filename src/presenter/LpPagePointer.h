#pragma once
#include "core/EditTarget.h"
#include "core/Services.h"
#include "presenter/PageClickPort.h"
#include <QObject>
#include <QPoint>
#include <string>

class CourseLinks;
class KeyStepTransfer;
class LearningPointEngine;
class QWidget;
class RunControl;

// The pupil's pointer on the words and hot spots of a learning-point page: help words open their
// pop-up help, link words open another learning point in the second window, key-step words are
// copied or dragged into the tools, and a right click on a hot spot explains it instead of
// running it. It watches the page's window for the moves, releases and double-clicks that the
// engine does not see.
class LpPagePointer : public QObject, public PageClickPort, public EditTarget {
    Q_OBJECT
public:
    static constexpr const char* kHelpSubject = "LPHelps";
    static constexpr int kKeyWordHelp = 241;
    static constexpr int kHotSpotHelp = 242;

    struct Links {
        RunControl* run = nullptr;
        CourseLinks* course = nullptr;
        KeyStepTransfer* transfer = nullptr;
    };

    // Made before the window, so that the window's engine can be given it among its hooks.
    LpPagePointer(const Services& services, Links links);
    // Joins the page's window (the pointer then lives as long as it does) and its engine.
    void attach(QWidget& window, LearningPointEngine& engine);

    // PageClickPort
    void pagePressed(int x, int y, bool rightButton) override;
    bool pageClicked(int x, int y, bool rightButton) override;

    // Copy of the shared context menu, and a double-click: the key-step word under the last press.
    void copyField() override;

    const std::string& keyWordClipboardText() const { return keyWordText_; }
    bool dragArmed() const { return dragArmed_; }
    QPoint lastPosition() const { return lastPosition_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_ = nullptr;
    LearningPointEngine* engine_ = nullptr;
    Services services_;
    Links links_;
    std::string keyWordText_;
    bool dragArmed_ = false;
    bool redelivering_ = false;
    QPoint lastPosition_;

    void pointerMoved(QPoint at);
    void openContextMenu(int helpTopic, bool withCopy);
};
