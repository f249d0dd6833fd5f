/*
 * Builds two radio groups, one for the run pattern and one for the mode, each with pictures beside
 * it that follow the checked option. Each option's handler runs when the option turns on, writes
 * its choice into the session record and shows or hides pictures. prepare() checks options to
 * match the static offer, so those same handlers set the starting values. Choosing the exam
 * disables both patterns, and choosing learning or testing enables them again as the offer allows.
 */
#include "dialogs/frmRunWhatMode.h"
#include "core/Services.h"
#include "core/SessionState.h"
#include "dialogs/AccessKeys.h"
#include "dialogs/DialogMakeup.h"
#include "dialogs/DialogPictures.h"
#include "dialogs/RightClickHelp.h"
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace DialogMakeup;
using Picture = DialogPictures::Picture;

namespace {
constexpr QSize kPictureSize(72, 72);
} // namespace

frmRunWhatMode::frmRunWhatMode(QWidget* parent, Services& services) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRunWhatMode"));
    useDialogFont(*this);
    fixDialogFrame(*this, kSize);
    help_ = new RightClickHelp(this, services.contextMenu);
    buildControls();
}

void frmRunWhatMode::buildControls()
{
    AccessKeys keys;
    setWindowTitle(caption(53));
    setAccessibleName(caption(53));

    auto makeFrame = [this](const char* name, int title, QRect at) {
        auto* frame = new QGroupBox(AccessKeys::literal(caption(title)), this);
        frame->setObjectName(QLatin1String(name));
        frame->setAccessibleName(caption(title));
        frame->setGeometry(at);
        return frame;
    };
    // Options are 210 pixels wide at x 12, which leaves x 236 onward for the group's picture.
    auto makeOption = [&keys](QGroupBox* frame, const char* name, int text, int top) {
        auto* option = new QRadioButton(keys.mark(caption(text)), frame);
        option->setObjectName(QLatin1String(name));
        option->setGeometry(12, top, 210, 20);
        nameAfterCaption(*option);
        return option;
    };
    // Every picture starts hidden at x 236; the handlers decide which one shows in each group.
    auto makePicture = [](QGroupBox* frame, Picture picture, const char* name, int text) {
        QLabel* label = placePicture(frame, DialogPictures::draw(picture, kPictureSize),
                                     QRect(QPoint(236, 16), kPictureSize), caption(text));
        label->setObjectName(QLatin1String(name));
        label->hide();
        return label;
    };

    Frame1_ = makeFrame("Frame1", 54, QRect(8, 6, 320, 96));
    optRunAll_ = makeOption(Frame1_, "optRunAll", 55, 28);
    optRunSelect_ = makeOption(Frame1_, "optRunSelect", 56, 56);
    imgRunAll_ = makePicture(Frame1_, Picture::RunAll, "imgRunAll", 55);
    imgRunSelect_ = makePicture(Frame1_, Picture::RunSelect, "imgRunSelect", 56);
    ImgRunExam_ = makePicture(Frame1_, Picture::RunExam, "ImgRunExam", 60);

    fraMode_ = makeFrame("fraMode", 57, QRect(8, 108, 320, 112));
    optTraining_ = makeOption(fraMode_, "optTraining", 58, 26);
    optTesting_ = makeOption(fraMode_, "optTesting", 59, 52);
    Option1_ = makeOption(fraMode_, "Option1", 60, 78);
    imgLearning_ = makePicture(fraMode_, Picture::Learning, "imgLearning", 58);
    imgTesting_ = makePicture(fraMode_, Picture::Testing, "imgTesting", 59);
    ImgExam_ = makePicture(fraMode_, Picture::Exam, "ImgExam", 60);
    // All the mode pictures sit on one spot, so the one shown takes the place of the others.
    imgLearning_->move(236, 24);
    imgTesting_->move(236, 24);
    ImgExam_->move(236, 24);

    cmdOK_ = new QPushButton(AccessKeys::literal(caption(46)), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setGeometry(168, 229, 76, 25);
    cmdOK_->setDefault(true);
    nameAfterCaption(*cmdOK_);
    Command3_ = new QPushButton(AccessKeys::literal(caption(41)), this);
    Command3_->setObjectName(QStringLiteral("Command3"));
    Command3_->setGeometry(252, 229, 76, 25);
    Command3_->setAutoDefault(false);
    nameAfterCaption(*Command3_);

    // Tab goes through the pattern options, then the mode options, then OK and Cancel.
    setTabOrder(optRunAll_, optRunSelect_);
    setTabOrder(optRunSelect_, optTraining_);
    setTabOrder(optTraining_, optTesting_);
    setTabOrder(optTesting_, Option1_);
    setTabOrder(Option1_, cmdOK_);
    setTabOrder(cmdOK_, Command3_);

    help_->attach(cmdOK_, "9999");
    help_->attach(Command3_, "9999");
    help_->attach(optRunAll_, "224");
    help_->attach(optRunSelect_, "225");
    help_->attach(optTraining_, "226");
    help_->attach(optTesting_, "227");
    help_->attach(Option1_, "253");

    // Wraps an option's toggled signal so that its handler runs only for the option turning on,
    // not for the one turning off.
    auto onSelect = [this](QRadioButton* option, void (frmRunWhatMode::*handler)()) {
        connect(option, &QRadioButton::toggled, this, [this, handler](bool on) {
            if (on)
                (this->*handler)();
        });
    };
    onSelect(optRunAll_, &frmRunWhatMode::optRunAll_Click);
    onSelect(optRunSelect_, &frmRunWhatMode::optRunSelect_Click);
    onSelect(optTraining_, &frmRunWhatMode::optTraining_Click);
    onSelect(optTesting_, &frmRunWhatMode::optTesting_Click);
    onSelect(Option1_, &frmRunWhatMode::Option1_Click);
    // OK only closes the dialog, because the handlers have already put the choice in the session.
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
    connect(Command3_, &QPushButton::clicked, this, &frmRunWhatMode::reject);
}

void frmRunWhatMode::prepare()
{
    // Enables each pattern according to the static offer from setOptions.
    enableRunPatterns();
    if (!runAllPossible_ && !runSelectedPossible_) {
        // Nothing ticked and nothing selected: only the exam, which draws on the whole course.
        optTraining_->setEnabled(false);
        optTesting_->setEnabled(false);
        ImgRunExam_->show();
        ImgExam_->show();
        // Checking this fires Option1_Click, which sets runMode to 3.
        Option1_->setChecked(true);
        Option1_->setFocus();
        return;
    }
    QRadioButton* pattern = runSelectedPossible_ ? optRunSelect_ : optRunAll_;
    // This fires the pattern's handler, which sets runPattern; the selection is preferred when
    // both patterns are possible.
    pattern->setChecked(true);
    (runSelectedPossible_ ? imgRunSelect_ : imgRunAll_)->show();
    ImgRunExam_->hide();
    // This fires optTraining_Click, which sets runMode to 1 and applies the offer again.
    optTraining_->setChecked(true);
    imgLearning_->show();
    // The exam is offered only when no pattern is possible.
    Option1_->setEnabled(false);
    pattern->setFocus();
}

void frmRunWhatMode::reject()
{
    // runMode 0 tells the run control that nothing is to run, whatever an option set before.
    session().runMode = 0;
    QDialog::reject();
}

void frmRunWhatMode::closeEvent(QCloseEvent* event)
{
    session().runMode = 0;
    QDialog::closeEvent(event);
}

void frmRunWhatMode::enableRunPatterns()
{
    // The learning and testing handlers call this again to undo the disabling done by
    // Option1_Click.
    optRunAll_->setEnabled(runAllPossible_);
    optRunSelect_->setEnabled(runSelectedPossible_);
}

void frmRunWhatMode::optRunAll_Click()
{
    imgRunAll_->show();
    imgRunSelect_->hide();
    session().runPattern = 1;
}

void frmRunWhatMode::optRunSelect_Click()
{
    imgRunSelect_->show();
    imgRunAll_->hide();
    ImgRunExam_->hide();
    session().runPattern = 2;
}

void frmRunWhatMode::optTraining_Click()
{
    enableRunPatterns();
    imgLearning_->show();
    imgTesting_->hide();
    ImgExam_->hide();
    ImgRunExam_->hide();
    session().runMode = 1;
}

void frmRunWhatMode::optTesting_Click()
{
    imgTesting_->show();
    imgLearning_->hide();
    ImgExam_->hide();
    ImgRunExam_->hide();
    session().runMode = 2;
    enableRunPatterns();
}

void frmRunWhatMode::Option1_Click()
{
    ImgExam_->show();
    ImgRunExam_->show();
    // Raised above the pattern pictures, which share its spot in Frame1.
    ImgRunExam_->raise();
    // Both pattern options stay disabled while the exam is chosen, and runPattern keeps whatever
    // value it last held.
    optRunAll_->setEnabled(false);
    optRunSelect_->setEnabled(false);
    session().runMode = 3;
}
