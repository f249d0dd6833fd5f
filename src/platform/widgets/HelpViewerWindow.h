#pragma once
#include "platform/HelpFile.h"
#include <QWidget>
#include <vector>

class QPushButton;
class QTextBrowser;

// The help window: one topic of one help file at a time, with its cross-references as links,
// Back to the topic shown before and Contents to the file's contents topic. Keys: Tab and
// Shift+Tab move between links and Enter follows one; Alt+Left or Backspace goes back; Alt+Home
// shows the contents; Escape closes the window.
class HelpViewerWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewerWindow(QWidget* parent = nullptr);

    // Shows `topic` of `file` (the fallback topic when the file lacks it) and forgets the history
    // when the file changes.
    void showTopic(const HelpFile& file, const std::string& fileName, int topic);
    void goBack();
    void showContents();
    // Follows a cross-reference of the shown topic, as a click on it does.
    void followLink(int topic);

    int currentTopic() const { return history_.empty() ? 0 : history_.back(); }
    const std::string& fileName() const { return fileName_; }
    bool canGoBack() const { return history_.size() > 1; }
    QTextBrowser* browser() const { return browser_; }

private:
    const HelpFile* file_ = nullptr;
    std::string fileName_;
    std::vector<int> history_;
    QTextBrowser* browser_ = nullptr;
    QPushButton* contentsButton_ = nullptr;
    QPushButton* backButton_ = nullptr;

    void display();
};
