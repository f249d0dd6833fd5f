#pragma once
#include "core/RunWindows.h"
#include "menu/InterfacePicture.h"
#include "menu/MenuPictures.h"
#include "menu/MenuScores.h"
#include "menu/TopicChecks.h"
#include "menu/TopicMenuHooks.h"
#include "menu/TopicMenuLayout.h"
#include "menu/TopicMenuModel.h"
#include "platform/accessibility/AccessibleSurface.h"
#include <QWidget>
#include <map>
#include <string>

class CourseDataBase;
class QMenu;
struct Services;

// The topic menu: where the learner chooses what to study. It shows the course as a four-level
// drill-down with the path so far as title lines, a check box, score and grade on every line, the
// overall grade line, the score-view icon and the "go" button, and hands a start over to the
// run-mode dialog through its hooks. Docked into the main window's work area while the run state
// is "options".
//
// Mouse: click selects a line, double-click opens it (or starts a learning point or the whole
// course), double-click on a title line goes back up, click on a check box ticks or unticks it,
// right click gives help. Keyboard: Up/Down move the selection, Enter or Right opens (or starts
// what cannot be opened), Backspace or Left goes up a level, Space ticks or unticks the selected
// line's check box. Tab and Shift+Tab go round the lines, the score-view icon and "go"; Enter or
// Space presses the icon or the button that has the keyboard.
class frmOptionControl : public QWidget, public TopicMenuPort, public AccessibleSurface {
    Q_OBJECT
public:
    // Help topics of the "What's this?" pop-ups.
    static constexpr int kSubjectHelp = 216;   // 216-219 for subject areas 1-4
    static constexpr int kGroupHelp = 220;
    static constexpr int kTopicHelp = 221;
    static constexpr int kLearningPointHelp = 222;
    static constexpr int kWholeCourseHelp = 253;
    static constexpr int kScoreHelp = 244;
    static constexpr int kCheckBoxHelp = 254;
    static constexpr int kGoHelp = 215;
    static constexpr int kNoHelp = 9999;
    // Told when "go" is pressed with nothing ticked or selected.
    static constexpr int kNothingToStartText = 281;

    frmOptionControl(QWidget* parent, Services& services, CourseDataBase& course, TopicMenuHooks hooks);

    // TopicMenuPort
    QWidget* window() override { return this; }
    void reset() override;
    void drawBackGround() override;
    void updateScoreBoard() override;
    void clearStaffRoomPicture() override;
    void moveOut() override;

    // Limits the run to the selection, tells the run-mode dialog what to offer and asks the main
    // window to show it.
    void startSelected();
    std::string getScore(int s, int g, int t, int o) const;

    // The check-box menu.
    void mnuCheckAll_Click();
    void mnuClearCheck_Click();
    void mnuInvertCheck_Click();
    void mnuCheckBaddly_Click();
    void mnuNotDone_Click();
    // Swaps the score view between training and testing marks.
    void ViewType_dblClick();

    // What the menu shows, for the main window and the tests.
    const TopicMenuModel& model() const { return model_; }
    const TopicMenuLayout& layout() const { return layout_; }
    int selectedEntry() const { return model_.selectedEntry(); }
    MenuPictures::GoLook goLook() const { return goLook_; }
    std::string scoreText(int line) const;
    std::string gradeText(int line) const;
    const std::string& gradeLine() const { return gradeLine_; }
    const std::string& backgroundName() const { return background_.name(); }
    const std::string& staffRoomName() const { return staffRoom_.name(); }
    // The menu's own copies of the check-box and score-view menus (used when no hook is set).
    QMenu* checkBoxMenu() const { return checkBoxMenu_; }
    QMenu* scoreViewMenu() const { return scoreViewMenu_; }

    // Where the keyboard is: on the lines (the selected one), the score-view icon or "go".
    enum class KeyboardPlace { Lines, ScoreView, Go };
    KeyboardPlace keyboardPlace() const { return keyboardPlace_; }

    // AccessibleSurface
    std::vector<AccessiblePart> accessibleParts() const override;
    void doAccessibleAction(int part, const QString& action) override;
    int focusedAccessiblePart() const override;
    QAccessible::Role accessibleSurfaceRole() const override { return QAccessible::List; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    Services& services_;
    CourseDataBase& course_;
    TopicMenuHooks hooks_;
    TopicMenuModel model_;
    TopicChecks checks_;
    MenuScores scores_;
    TopicMenuLayout layout_;
    MenuPictures pictures_;
    InterfacePicture background_;
    InterfacePicture staffRoom_;
    InterfacePicture staffWipe_;
    std::map<int, std::string> scoreTexts_;
    std::map<int, std::string> gradeTexts_;
    std::string gradeLine_;
    MenuPictures::GoLook goLook_ = MenuPictures::GoLook::Normal;
    bool goHeld_ = false;
    QPoint lastMouse_;
    QMenu* checkBoxMenu_ = nullptr;
    QMenu* scoreViewMenu_ = nullptr;
    QAction* viewScoreAction_ = nullptr;
    KeyboardPlace keyboardPlace_ = KeyboardPlace::Lines;

    void buildMenus();
    void relayout();
    void afterLevelChange();
    void clickLine(int line);
    void toggleCheck(int line);
    void openOrStart(int line);
    // The "go" button: starts the selection or what is ticked, or says why it cannot.
    void go();
    void showHelp(int topic);
    void rightClick(const TopicMenuLayout::Hit& hit);
    int helpTopicOf(int line) const;
    void setGoLook(MenuPictures::GoLook look);
    void announceSelection();
    void paintLine(QPainter& p, const TopicMenuLayout::Line& line);
};
