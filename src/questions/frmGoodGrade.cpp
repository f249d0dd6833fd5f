/*
 * Builds the grade dialog: the texts for a pass or a fail are drawn once onto the backdrop, and
 * that picture is all paintEvent shows. Yes sets session().anotherQuestion true and accepts. No
 * sets it false and rejects, and a close by the window frame sets it false too.
 */
#include "questions/frmGoodGrade.h"
#include "core/ProgramText.h"
#include "core/SessionState.h"
#include "platform/Cp1252.h"
#include "platform/graphics/Surface.h"
#include "questions/DialogBackdrop.h"
#include <QCloseEvent>
#include <QPainter>
#include <QPushButton>

namespace {
QString text(int n) { return cp1252ToUnicode(getText(n)); }
// The texts are a sentence or two: the dialog's own type, a little larger than the page body.
const FontChoice kTextFont{"MS Sans Serif", 9.75, true, false, false};
constexpr int kLineGap = 2;
} // namespace

std::vector<int> frmGoodGrade::textNumbers(bool showAsBad)
{
    // The 0 is a blank line: it takes a line's height, prints nothing and is left out of the
    // spoken text.
    if (showAsBad)
        return {131, 132, 133, 0, 134};
    return {129, 130};
}

frmGoodGrade::frmGoodGrade(QWidget* parent, const Services& services, bool showAsBad) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGoodGrade"));
    // The main window's caption, or the product's name when there is no main window.
    setWindowTitle(parent ? parent->window()->windowTitle() : cp1252ToUnicode(programText().productName()));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kSize);

    Surface surface(kSize.width(), kSize.height());
    surface.setBackground(DialogBackdrop::fromMedia(services, kSize, kTutorAt));
    surface.wipe();
    surface.setFont(kTextFont);
    const QPoint at = showAsBad ? kNotPassedTextAt : kPassedTextAt;
    int y = at.y();
    for (int n : textNumbers(showAsBad)) {
        surface.moveTo(at.x(), y);
        if (n != 0)
            surface.print(getText(n));
        // Every entry, a blank one too, moves down by the text height plus 2: at height 16 the
        // five fail lines start 18 pixels apart.
        y += surface.textHeight() + kLineGap;
    }
    // Copied because the surface ends with the constructor.
    picture_ = surface.image().copy();

    yes_ = new QPushButton(text(136), this);
    yes_->setObjectName(QStringLiteral("Yes"));
    yes_->setAccessibleName(yes_->text());
    // Both buttons are 68 wide: Yes ends 84 pixels from the right edge and No ends 8 from it,
    // leaving 8 pixels between them.
    yes_->setGeometry(kSize.width() - 152, kSize.height() - 32, 68, 24);
    no_ = new QPushButton(text(137), this);
    no_->setObjectName(QStringLiteral("No"));
    no_->setAccessibleName(no_->text());
    no_->setGeometry(kSize.width() - 76, kSize.height() - 32, 68, 24);
    // Enter asks for another question.
    yes_->setDefault(true);

    // Screen readers get the drawn text as the window's description.
    QString spoken;
    for (int n : textNumbers(showAsBad))
        if (n != 0)
            spoken += (spoken.isEmpty() ? QString() : QStringLiteral(" ")) + text(n);
    setAccessibleDescription(spoken);

    connect(yes_, &QPushButton::clicked, this, [this] {
        session().anotherQuestion = kTrue;
        accept();
    });
    connect(no_, &QPushButton::clicked, this, [this] {
        session().anotherQuestion = kFalse;
        reject();
    });
}

void frmGoodGrade::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void frmGoodGrade::closeEvent(QCloseEvent* event)
{
    session().anotherQuestion = kFalse;
    QDialog::closeEvent(event);
}
