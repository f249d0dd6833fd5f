#pragma once
#include "core/RunWindows.h"
#include <QDialog>
#include <array>

class NewLearnerHost;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class RightClickHelp;
struct Services;

// Greets a new learner (once per run of the program) and asks for the examination tier; also lets
// an existing learner change tier (session().changeTierMode = -1). A confirmed tier that differs,
// or any tier for a new learner, starts a fresh learner record and the run.
class frmNew : public QDialog, public DialogPort {
public:
    static constexpr QSize kGreetingSize{452, 366};
    static constexpr QSize kTierPageSize{283, 181};

    frmNew(QWidget* parent, Services& services, NewLearnerHost& host);

    QWidget* window() override { return this; }
    // Loading: captions, the display check, then the greeting page (first time in this run of
    // the program) or straight to the tier page.
    void prepare() override;

    // The greeting shows once per run of the program; tests start each case afresh.
    static void forgetGreeting() { shownBefore_ = false; }
    static bool greetingShown() { return shownBefore_; }

    // The tier an option stands for: 1, 2 or 4.
    static int tierOfOption(int index);

    bool onTierPage() const { return onTierPage_; }
    QLabel* message() const { return message_; }
    QLabel* Label1() const { return Label1_; }
    QLabel* Label2() const { return Label2_; }
    QLabel* Image1() const { return Image1_; }
    QGroupBox* Frame1() const { return Frame1_; }
    QRadioButton* Option1(int i) const { return Option1_[static_cast<std::size_t>(i)]; }
    QPushButton* ok() const { return ok_; }
    QPushButton* Command1() const { return Command1_; }
    QPushButton* Command2() const { return Command2_; }
    const RightClickHelp& help() const { return *help_; }

    // There is no way out but choosing a tier: Escape and the frame's close command do nothing.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    inline static bool shownBefore_ = false;

    Services& services_;
    NewLearnerHost& host_;
    QFrame* Shape1_ = nullptr;
    QLabel* Image1_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLabel* Label2_ = nullptr;
    QGroupBox* Frame1_ = nullptr;
    std::array<QRadioButton*, 3> Option1_{};
    QPushButton* ok_ = nullptr;
    QPushButton* Command1_ = nullptr;
    QPushButton* Command2_ = nullptr;
    RightClickHelp* help_ = nullptr;
    int chosenIndex_ = -1;
    bool onTierPage_ = false;
    bool endingProgram_ = false;
    bool confirmed_ = false;

    void buildControls();
    void centreWindow();
    void showTierPage();
    void Option1_Click(int index);
    void Command1_Click();
    void ok_Click();
};
