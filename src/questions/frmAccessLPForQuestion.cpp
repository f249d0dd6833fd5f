/*
 * Builds the learning-point warning: a backdrop image painted whole behind a wrapped label and the
 * Yes and No buttons. setMark rewrites the label with the cost. yesChosen turns true only through
 * Yes, so No and closing the window both leave it false.
 */
#include "questions/frmAccessLPForQuestion.h"
#include "core/ProgramText.h"
#include "platform/Cp1252.h"
#include "platform/graphics/ProgramFonts.h"
#include "questions/DialogBackdrop.h"
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
QString text(int n) { return cp1252ToUnicode(getText(n)); }

// The question and what looking costs. "%1" in program text 139 stands for the percentage; a text
// without it still gets the figure, so the pupil always sees the price before choosing.
QString warning(int percent)
{
    // With percent 25 the share is "25%"; a text lacking "%1" becomes its own words plus " (25%)".
    const QString share = QString::number(percent) + QLatin1Char('%');
    QString cost = text(139);
    if (cost.contains(QLatin1String("%1")))
        cost.replace(QLatin1String("%1"), share);
    else
        cost += QStringLiteral(" (") + share + QLatin1Char(')');
    return text(138) + QStringLiteral("\n\n") + cost;
}
} // namespace

frmAccessLPForQuestion::frmAccessLPForQuestion(QWidget* parent, const Services& services) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAccessLPForQuestion"));
    setWindowTitle(cp1252ToUnicode(programText().productName()));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kSize);
    // The design's dialog type, so the two texts fit beside the tutor.
    setFont(ProgramFonts::font(FontChoice{"MS Sans Serif", 8.25, false, false, false}));
    picture1_ = DialogBackdrop::fromMedia(services, kSize, kTutorAt);

    // Built with mark_ at 0, so the label reads 0% until setMark is called.
    label1_ = new QLabel(warning(mark_), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setWordWrap(true);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label1_->setGeometry(116, 10, kSize.width() - 116 - 8, 108);

    yes_ = new QPushButton(text(136), this);
    yes_->setObjectName(QStringLiteral("Yes"));
    yes_->setAccessibleName(yes_->text());
    yes_->setGeometry(116, kSize.height() - 34, 64, 24);
    no_ = new QPushButton(text(137), this);
    no_->setObjectName(QStringLiteral("No"));
    no_->setAccessibleName(no_->text());
    no_->setGeometry(kSize.width() - 72, kSize.height() - 34, 64, 24);
    // Enter presses No, so a look is paid for only by choosing Yes.
    no_->setDefault(true);

    connect(yes_, &QPushButton::clicked, this, [this] {
        // Set before accept, so it can be read once the modal run returns.
        yesChosen_ = true;
        accept();
    });
    connect(no_, &QPushButton::clicked, this, &QDialog::reject);
}

void frmAccessLPForQuestion::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The label and buttons are child widgets drawn over this picture.
    painter.drawImage(0, 0, picture1_);
}

void frmAccessLPForQuestion::setMark(int percent)
{
    mark_ = percent;
    label1_->setText(warning(percent));
}
