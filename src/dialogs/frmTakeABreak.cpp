/*
 * Shows a fixed-size break reminder drawn over a bitmap background with a tutor picture, and
 * records whether the pupil chose to stop.
 */
#include "dialogs/frmTakeABreak.h"
#include "core/ProgramText.h"
#include "core/Services.h"
#include "core/SessionState.h"
#include "platform/Cp1252.h"
#include "platform/Scheduler.h"
#include "platform/graphics/ProgramImages.h"
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
constexpr std::uint32_t kBreakInterval = 2700000;
QString text(int n) { return cp1252ToUnicode(getText(n)); }
} // namespace

frmTakeABreak::frmTakeABreak(QWidget* parent, Services& services) : QDialog(parent)
{
    // The next reminder is set as soon as the dialog is built, whatever the answer; without a
    // scheduler, the due time is left unchanged.
    if (services.scheduler)
        session().breakDueAt = services.scheduler->tick() + kBreakInterval;
    setWindowTitle(cp1252ToUnicode(programText().productName()));
    setFixedSize(kSize);
    background_ = ProgramImages::load("breakBack.bmp");
    tutor_ = ProgramImages::loadTransparent("breakTutor.bmp");

    // Text starts to the right of the tutor picture drawn at x 10: a 64-pixel-wide tutor gives 16
    // + 64 + 12 = 92, and with no picture the text starts at 16.
    const int textLeft = tutor_.isNull() ? 16 : 16 + tutor_.width() + 12;
    auto* label1 = new QLabel(text(141), this);
    label1->setWordWrap(true);
    label1->setGeometry(textLeft, 16, kSize.width() - textLeft - 12, 60);
    auto* label2 = new QLabel(text(142), this);
    QFont bold = label2->font();
    bold.setBold(true);
    label2->setFont(bold);
    label2->setWordWrap(true);
    label2->setGeometry(textLeft, 80, kSize.width() - textLeft - 12, 40);

    auto* yes = new QPushButton(text(136), this);
    yes->setAccessibleName(yes->text());
    yes->setGeometry(kSize.width() - 196, kSize.height() - 36, 88, 26);
    auto* no = new QPushButton(text(41), this);
    no->setAccessibleName(no->text());
    no->setGeometry(kSize.width() - 100, kSize.height() - 36, 88, 26);
    // Pressing Enter carries on working rather than stopping.
    no->setDefault(true);
    connect(yes, &QPushButton::clicked, this, [this] {
        stopChosen_ = true;
        accept();
    });
    connect(no, &QPushButton::clicked, this, &QDialog::reject);
}

void frmTakeABreak::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!background_.isNull())
        p.drawImage(rect(), background_);
    else
        p.fillRect(rect(), palette().window());
    if (!tutor_.isNull())
        p.drawImage(QPoint(10, 10), tutor_);
}
