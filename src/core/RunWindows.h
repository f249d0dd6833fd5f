#pragma once
#include <string>

class PrinterPort;
class QWidget;

// The operations the run control calls on the windows it docks. The presenter and topic-menu
// windows implement them; the main window only ever moves them through these and QWidget.
class PresenterPort {
public:
    virtual ~PresenterPort() = default;
    virtual QWidget* window() = 0;
    virtual void setScript(const std::string& script) = 0;
    virtual void reset() = 0;
    virtual void processCommands() = 0;
    virtual void returnToMenu() = 0;
    // Pressed and hover looks: called every 50 ms with the pointer in session().cursorX/Y.
    virtual void moveOut() {}
    virtual void replaySound() {}
    virtual void stopSound() {}
    // The script it was given (File > Print runs a learning point's script again for the printer).
    virtual std::string script() const { return {}; }
};

class TopicMenuPort {
public:
    virtual ~TopicMenuPort() = default;
    virtual QWidget* window() = 0;
    virtual void reset() = 0;
    virtual void drawBackGround() = 0;
    virtual void updateScoreBoard() = 0;
    virtual void clearStaffRoomPicture() = 0;
    virtual void moveOut() {}
};

// A dialog shown modally by the run control: the run-mode and new-learner dialogs. They report
// their choice through the session record.
class DialogPort {
public:
    virtual ~DialogPort() = default;
    virtual QWidget* window() = 0;
    // Called before showing: prepares the dialog (run-mode offers, new learner or change tier).
    virtual void prepare() {}
};

// Creates the docked and modal windows. The program's factory makes the real windows; tests and
// modules not yet present use simple stand-ins.
class WindowFactory {
public:
    virtual ~WindowFactory() = default;
    // courseWindow: the docked window of the course run; otherwise the second, floating one.
    virtual PresenterPort* createLearningPoint(QWidget* parent, bool courseWindow = true) = 0;
    virtual PresenterPort* createQuestion(QWidget* parent) = 0;
    virtual TopicMenuPort* createTopicMenu(QWidget* parent) = 0;
    virtual DialogPort* createRunModeDialog(QWidget* parent) = 0;
    virtual DialogPort* createNewLearnerDialog(QWidget* parent) = 0;
    // The window of a utility (0 calculator, 1 units, 2 equation editor, 3 key steps, 4 notepad,
    // 5 index), owned by `owner`; nothing when the program has no such window.
    virtual QWidget* createUtilityWindow(int /*utility*/, QWidget* /*owner*/) { return nullptr; }
    // Prints the docked learning point, whose script this is, through `printer` as one document
    // (the printer is already chosen). False when printing failed or the program cannot print
    // learning points.
    virtual bool printLearningPoint(const std::string& /*script*/, PrinterPort& /*printer*/) { return false; }
};
