/*
 * Declares widgets that implement the run-window ports by counting the calls made on them and
 * drawing a caption panel. Also declares a dialog with only OK and Cancel, and a factory that
 * returns all of them.
 */
#pragma once
#include "core/RunWindows.h"
#include <QDialog>
#include <QWidget>
#include <string>

// Stand-ins for windows whose modules are not part of the program yet. They keep the run control
// working end to end and record what it asked of them.
class PlaceholderPresenter : public QWidget, public PresenterPort {
public:
    PlaceholderPresenter(QWidget* parent, const char* caption, QSize size);
    QWidget* window() override { return this; }
    void setScript(const std::string& script) override { script_ = script; }
    void reset() override { ++resets; }
    void processCommands() override { ++commandRuns; }
    void returnToMenu() override { ++returns; }
    std::string script() const override { return script_; }
    // Each counter goes up by one per call of the matching method; nothing here sets them back to
    // zero.
    int resets = 0;
    int commandRuns = 0;
    int returns = 0;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // Kept as the raw pointer passed in, so the caption must outlive the widget; the factory
    // passes string literals.
    const char* caption_;
    std::string script_;
};

class PlaceholderTopicMenu : public QWidget, public TopicMenuPort {
public:
    explicit PlaceholderTopicMenu(QWidget* parent);
    QWidget* window() override { return this; }
    void reset() override { ++resets; }
    // Drawing the background only schedules a repaint of the panel.
    void drawBackGround() override { update(); }
    void updateScoreBoard() override { ++scoreUpdates; }
    void clearStaffRoomPicture() override { ++staffRoomClears; }
    int resets = 0;
    int scoreUpdates = 0;
    int staffRoomClears = 0;

protected:
    void paintEvent(QPaintEvent*) override;
};

class PlaceholderDialog : public QDialog, public DialogPort {
public:
    PlaceholderDialog(QWidget* parent, const QString& caption);
    QWidget* window() override { return this; }
};

// Makes the stand-ins.
class PlaceholderWindowFactory : public WindowFactory {
public:
    // The courseWindow flag is ignored; both kinds of learning point get the same panel.
    PresenterPort* createLearningPoint(QWidget* parent, bool courseWindow = true) override;
    PresenterPort* createQuestion(QWidget* parent) override;
    TopicMenuPort* createTopicMenu(QWidget* parent) override;
    DialogPort* createRunModeDialog(QWidget* parent) override;
    DialogPort* createNewLearnerDialog(QWidget* parent) override;
};
