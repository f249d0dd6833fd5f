/*
 * Builds the About dialog from program texts: creditLines gathers the lines, layOut gives each a
 * position and its bold or underline marker, and paintEvent draws them, since they are painted
 * rather than made into widgets. The version label and the OK button are placed below the last
 * credit line, and the window's fixed height is taken from the same measure. lines_ is the first
 * member, so it is laid out in the initialiser list before the constructor body reads its size.
 * The dialog is modal and centres itself each time it is shown.
 */
#include "app/frmSplashScreen.h"
#include "app/Docking.h"
#include "app/ProgramVersion.h"
#include "core/ProgramText.h"
#include "platform/Cp1252.h"
#include "platform/graphics/FontChoice.h"
#include "platform/graphics/ProgramFonts.h"
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
constexpr int kMargin = 5;
constexpr int kWidth = 420;
constexpr int kProductName = 61;
constexpr int kVersionCaption = 280;
// The program's description, its licence, who made it and what it is built with.
constexpr int kDescription = 274;
constexpr int kLicence[] = {275, 276};
constexpr int kCredits[] = {277, 278, 279};

// Every credit line and the version label use this one 8.25-point face and differ only in bold and
// underline.
QFont creditFont(bool bold, bool underline)
{
    FontChoice spec;
    spec.name = "MS Sans Serif";
    spec.size = 8.25;
    spec.bold = bold;
    spec.underline = underline;
    return ProgramFonts::font(spec);
}
} // namespace

frmSplashScreen::frmSplashScreen(QWidget* parent) : QDialog(parent), lines_(layOut(creditLines()))
{
    setObjectName(QStringLiteral("frmSplashScreen"));
    setWindowTitle(cp1252ToUnicode(getText(24) + " " + getText(61)));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    // With the nine lines of creditLines (name, description, blank, two licence lines, blank,
    // three credit lines), creditsBottom is 5 + 9 × 14 = 131, so the version sits at 141, OK at
    // 165 and the window is 199 tall.
    const int creditsBottom = kMargin + static_cast<int>(lines_.size()) * kLineHeight;
    version_ = new QLabel(this);
    version_->setObjectName(QStringLiteral("lblVersion"));
    version_->setText(cp1252ToUnicode(getText(kVersionCaption)) + " " + QString::fromLatin1(kProgramVersion));
    version_->setFont(creditFont(false, false));
    version_->setGeometry(kMargin, creditsBottom + 10, kWidth - 2 * kMargin, 16);

    ok_ = new QPushButton(cp1252ToUnicode(getText(46)), this);
    ok_->setObjectName(QStringLiteral("cmdOK"));
    ok_->setDefault(true);
    ok_->setGeometry(kWidth - 85, creditsBottom + 34, 75, 24);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    setFixedSize(kWidth, creditsBottom + 68);
    // Screen readers cannot see painted text, so the credit lines, with their markers already
    // removed, are given here as the accessible description.
    QString described;
    for (const auto& line : lines_)
        described += cp1252ToUnicode(line.text) + '\n';
    setAccessibleDescription(described);
}

std::vector<std::string> frmSplashScreen::creditLines()
{
    // Only what is true of this program: its name, what it is, its licence and its makers. Every
    // line is a program text.
    std::vector<std::string> lines{"#b" + getText(kProductName), getText(kDescription), ""};
    for (int text : kLicence)
        lines.push_back(getText(text));
    lines.emplace_back();
    for (int text : kCredits)
        lines.push_back(getText(text));
    return lines;
}

std::vector<frmSplashScreen::CreditLine> frmSplashScreen::layOut(const std::vector<std::string>& lines)
{
    std::vector<CreditLine> out;
    int y = kMargin;
    for (const std::string& line : lines) {
        CreditLine credit;
        credit.x = kMargin;
        credit.y = y;
        std::string text = line;
        // substr on a line shorter than two characters returns what there is, so blank lines match
        // no marker and stay plain.
        const std::string marker = text.substr(0, 2);
        if (marker == "#b" || marker == "#B") {
            credit.bold = true;
            text.erase(0, 2);
        } else if (marker == "#u" || marker == "#U") {
            // An underlined line is always bold as well.
            credit.bold = true;
            credit.underline = true;
            text.erase(0, 2);
        }
        credit.text = std::move(text);
        out.push_back(std::move(credit));
        // Blank lines also take a full line height, which gives the gaps between the groups.
        y += kLineHeight;
    }
    return out;
}

void frmSplashScreen::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    for (const auto& line : lines_) {
        painter.setFont(creditFont(line.bold, line.underline));
        // Each line is drawn as a single line from its x to kMargin short of the right edge, and
        // anything longer is clipped.
        painter.drawText(QRect(line.x, line.y, width() - line.x - kMargin, kLineHeight + 2),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, cp1252ToUnicode(line.text));
    }
}

void frmSplashScreen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centring runs after the base handler on every show.
    centreWindow(*this);
}
