/*
 * Builds a fixed-size dialog whose white panel holds five labelled percentage bars, joined by a
 * grey tree of one-pixel frames, and an exam-score view that shares the same panel, then shows one
 * page or the other. Both menu handlers go through showPage. It builds the dialog on the stack,
 * picks the page with displayAs, places the dialog over the work area, records it in a static
 * QPointer so closeOpenWindow can reach it, and runs it through the modal host. displayAs swaps
 * which controls are visible and resizes both the dialog and the panel to that page's height.
 */
#include "menu/frmProgress.h"
#include "core/ProgramText.h"
#include "core/Services.h"
#include "course/CourseDataBase.h"
#include "menu/BusyCursor.h"
#include "menu/ExamScoreView.h"
#include "platform/Cp1252.h"
#include "platform/ModalHost.h"
#include "platform/graphics/ProgramFonts.h"
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <optional>

namespace {
// Pixel layout: bar 0 sits at kFirstTop and the subject bars follow every kSubjectStep from
// kSubjectTop; subject labels are indented so the tree at kTreeX fits beside them.
constexpr int kLabelLeft = 12;
constexpr int kSubjectLabelLeft = 30;
constexpr int kLabelWidth = 150;
constexpr int kBarLeft = 186;
constexpr int kBarWidth = 140;
constexpr int kBarHeight = 20;
constexpr int kFirstTop = 12;
constexpr int kSubjectTop = 48;
constexpr int kSubjectStep = 30;
constexpr int kTreeX = 18;
// Program-text numbers of the five labels, in bar order.
constexpr int kLabelTexts[frmProgress::kBars] = {196, 192, 193, 194, 195};

// Example: bar 0 at 12, bar 1 at 48, bar 4 at 48 + 30*3 = 138, whose bottom at 158 fits inside
// kBarsHeight (172).
int barTop(int i) { return i == 0 ? kFirstTop : kSubjectTop + kSubjectStep * (i - 1); }

// Program texts are code-page-1252 bytes and are converted for Qt here.
QString text(int n) { return cp1252ToUnicode(getText(n)); }
} // namespace

frmProgress::frmProgress(Services&, CourseDataBase& course, QWidget* owner) : QDialog(owner), course_(course)
{
    setObjectName(QStringLiteral("frmProgress"));
    buildControls();
}

void frmProgress::buildControls()
{
    FontChoice spec;
    spec.name = "MS Sans Serif";
    spec.size = 8;
    setFont(ProgramFonts::font(spec));

    picWindow_ = new QWidget(this);
    picWindow_->setObjectName(QStringLiteral("picWindow"));
    picWindow_->setAutoFillBackground(true);
    QPalette white = picWindow_->palette();
    white.setColor(QPalette::Window, Qt::white);
    picWindow_->setPalette(white);
    picWindow_->setGeometry(0, 0, kWidth, kBarsHeight);

    for (int i = 0; i < kBars; ++i) {
        auto* label = new QLabel(text(kLabelTexts[i]), picWindow_);
        label->setObjectName(QStringLiteral("lblProgress%1").arg(i));
        label->setGeometry(i == 0 ? kLabelLeft : kSubjectLabelLeft, barTop(i) + 2, kLabelWidth, 16);
        lblProgress_[static_cast<std::size_t>(i)] = label;

        auto* bar = new QProgressBar(picWindow_);
        bar->setObjectName(QStringLiteral("barProgress%1").arg(i));
        bar->setRange(0, 100);
        bar->setGeometry(kBarLeft, barTop(i), kBarWidth, kBarHeight);
        bar->setFormat(QStringLiteral("%p%"));
        // The bar takes its label's text as its accessible name, so it is announced by its
        // heading.
        bar->setAccessibleName(label->text());
        barProgress_[static_cast<std::size_t>(i)] = bar;
    }
    // The subject areas hang from the whole course like branches of a tree.
    const int mid = kBarHeight / 2;
    auto* trunk = new QFrame(picWindow_);
    trunk->setFrameShape(QFrame::VLine);
    // The trunk runs from the bottom of bar 0 (12 + 20 = 32) to the middle of bar 4 (138 + 10 =
    // 148), so its height is 148 - 32 + 1 = 117 and it meets the last branch.
    trunk->setGeometry(kTreeX, barTop(0) + kBarHeight, 1, barTop(4) + mid - barTop(0) - kBarHeight + 1);
    Line1_[0] = trunk;
    for (int i = 1; i < kBars; ++i) {
        auto* branch = new QFrame(picWindow_);
        branch->setFrameShape(QFrame::HLine);
        // Each branch is 30 - 18 - 3 = 9 pixels wide and stops three pixels short of the subject
        // label.
        branch->setGeometry(kTreeX, barTop(i) + mid, kSubjectLabelLeft - kTreeX - 3, 1);
        Line1_[static_cast<std::size_t>(i)] = branch;
    }
    for (int i = 0; i < kBars; ++i) {
        Line1_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Line1_%1").arg(i));
        Line1_[static_cast<std::size_t>(i)]->setStyleSheet(QStringLiteral("color: #808080; background: #808080;"));
    }

    // Created hidden over the top kExamHeight of the panel; displayAs shows it only on the exam
    // page.
    exam_ = new ExamScoreView(picWindow_, course_.record());
    exam_->setGeometry(0, 0, kWidth, kExamHeight);
    exam_->hide();
}

void frmProgress::showBars(bool shown)
{
    for (int i = 0; i < kBars; ++i) {
        barProgress_[static_cast<std::size_t>(i)]->setVisible(shown);
        lblProgress_[static_cast<std::size_t>(i)]->setVisible(shown);
        Line1_[static_cast<std::size_t>(i)]->setVisible(shown);
    }
}

std::array<int, frmProgress::kBars> frmProgress::progressValues(ProgressTable& progress)
{
    return progress.bars();
}

void frmProgress::displayAs(int page)
{
    // page_ is recorded even for a value that is neither page; nothing else changes in that case.
    page_ = page;
    if (page == kProgressBars) {
        setWindowTitle(text(173));
        exam_->hide();
        // The values are read each time the page is shown, so they follow the course's current
        // progress.
        const std::array<int, kBars> values = progressValues(course_.progress());
        for (int i = 0; i < kBars; ++i)
            barProgress_[static_cast<std::size_t>(i)]->setValue(values[static_cast<std::size_t>(i)]);
        showBars(true);
        setFixedSize(kWidth, kBarsHeight);
        picWindow_->setGeometry(0, 0, kWidth, kBarsHeight);
    } else if (page == kExamScore) {
        // Once the sixteenth question is done the page reports a finished exam.
        setWindowTitle(text(course_.record().examPosition >= 17 ? 171 : 172));
        // The bars share the panel with the exam view, so they are hidden before the view is
        // shown.
        showBars(false);
        setFixedSize(kWidth, kExamHeight);
        picWindow_->setGeometry(0, 0, kWidth, kExamHeight);
        exam_->show();
        exam_->update();
    }
}

QPointer<frmProgress>& frmProgress::current()
{
    // A QPointer clears itself when the dialog is destroyed, so a stale window is never returned.
    static QPointer<frmProgress> window;
    return window;
}

frmProgress* frmProgress::openWindow() { return current().data(); }

void frmProgress::closeOpenWindow()
{
    // Does nothing when no window is open.
    if (frmProgress* w = current().data())
        w->reject();
}

void frmProgress::showPage(int page, Services& services, CourseDataBase& course, QWidget* mainWindow, QWidget* workArea)
{
    // Held in an optional so the busy cursor can end before the modal run rather than at scope
    // end.
    std::optional<BusyCursor> busy(std::in_place);
    frmProgress window(services, course, mainWindow);
    window.displayAs(page);
    if (workArea)
        window.move(workArea->mapToGlobal(kPlace));
    busy.reset();
    current() = &window;
    // With no modal host the dialog is never shown and is destroyed on return.
    if (services.modalHost)
        services.modalHost->runModal(window);
    current() = nullptr;
}

void frmProgress::mnuProgress_Click(Services& services, CourseDataBase& course, QWidget* mainWindow, QWidget* workArea)
{
    showPage(kProgressBars, services, course, mainWindow, workArea);
}

void frmProgress::mnuShowExamScore_Click(Services& services, CourseDataBase& course, QWidget* mainWindow,
                                         QWidget* workArea)
{
    showPage(kExamScore, services, course, mainWindow, workArea);
}
