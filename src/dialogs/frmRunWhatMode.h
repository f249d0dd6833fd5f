#pragma once
#include "core/RunWindows.h"
#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class RightClickHelp;
struct Services;

// Asks what to run (everything ticked, or only the selection) and how (learning, testing or the
// exam). The choice is left in the session record: runMode (0 cancelled, 1 training, 2 testing,
// 3 exam) and runPattern (1 run all, 2 run selected); the run control starts the run from there.
class frmRunWhatMode : public QDialog, public DialogPort {
public:
    static constexpr QSize kSize{336, 262};

    frmRunWhatMode(QWidget* parent, Services& services);

    // The run patterns the topic menu's current selection allows. The menu says so before the run
    // control creates the dialog, so the offer is kept here until the next call; it is inline so
    // that the menu can make it without linking the dialogs.
    static void setOptions(bool runAllPossible, bool runSelectedPossible)
    {
        runAllPossible_ = runAllPossible;
        runSelectedPossible_ = runSelectedPossible;
    }
    static bool runAllPossible() { return runAllPossible_; }
    static bool runSelectedPossible() { return runSelectedPossible_; }

    QWidget* window() override { return this; }
    // Opens on the offer: the selection (or everything ticked) with learning, or the exam alone
    // when neither pattern is possible.
    void prepare() override;

    // Command3 and Escape: nothing is to run.
    void reject() override;

    QRadioButton* optRunAll() const { return optRunAll_; }
    QRadioButton* optRunSelect() const { return optRunSelect_; }
    QRadioButton* optTraining() const { return optTraining_; }
    QRadioButton* optTesting() const { return optTesting_; }
    QRadioButton* Option1() const { return Option1_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QPushButton* Command3() const { return Command3_; }
    QLabel* imgRunAll() const { return imgRunAll_; }
    QLabel* imgRunSelect() const { return imgRunSelect_; }
    QLabel* ImgRunExam() const { return ImgRunExam_; }
    QLabel* imgLearning() const { return imgLearning_; }
    QLabel* imgTesting() const { return imgTesting_; }
    QLabel* ImgExam() const { return ImgExam_; }
    const RightClickHelp& help() const { return *help_; }

protected:
    // The frame's close command counts as Cancel.
    void closeEvent(QCloseEvent* event) override;

private:
    inline static bool runAllPossible_ = false;
    inline static bool runSelectedPossible_ = false;

    QGroupBox* Frame1_ = nullptr;
    QGroupBox* fraMode_ = nullptr;
    QRadioButton* optRunAll_ = nullptr;
    QRadioButton* optRunSelect_ = nullptr;
    QRadioButton* optTraining_ = nullptr;
    QRadioButton* optTesting_ = nullptr;
    QRadioButton* Option1_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* Command3_ = nullptr;
    QLabel* imgRunAll_ = nullptr;
    QLabel* imgRunSelect_ = nullptr;
    QLabel* ImgRunExam_ = nullptr;
    QLabel* imgLearning_ = nullptr;
    QLabel* imgTesting_ = nullptr;
    QLabel* ImgExam_ = nullptr;
    RightClickHelp* help_ = nullptr;

    void buildControls();
    void enableRunPatterns();
    void optRunAll_Click();
    void optRunSelect_Click();
    void optTraining_Click();
    void optTesting_Click();
    void Option1_Click();
};
