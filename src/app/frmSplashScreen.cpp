#include "app/frmSplashScreen.h"
#include "app/Docking.h"
#include "core/ProgramText.h"
#include "platform/Cp1252.h"
#include "platform/graphics/FontChoice.h"
#include "platform/graphics/ProgramFonts.h"
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
constexpr int kMargin = 5;
constexpr int kSecondColumn = 150;
constexpr int kRows = 19;
constexpr int kWidth = 340;

std::string heading(int textNumber) { return "#u" + getText(textNumber); }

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

    const int creditsBottom = kMargin + kRows * kLineHeight;
    version_ = new QLabel(this);
    version_->setObjectName(QStringLiteral("lblVersion"));
    version_->setText(tr("Version") + " " + QString::fromLatin1(kVersion));
    version_->setFont(creditFont(false, false));
    version_->setGeometry(kMargin, creditsBottom + 10, kWidth - 2 * kMargin, 16);

    ok_ = new QPushButton(cp1252ToUnicode(getText(46)), this);
    ok_->setObjectName(QStringLiteral("cmdOK"));
    ok_->setDefault(true);
    ok_->setGeometry(kWidth - 85, creditsBottom + 34, 75, 24);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    setFixedSize(kWidth, creditsBottom + 68);
    QString described;
    for (const auto& line : lines_)
        described += cp1252ToUnicode(line.text) + '\n';
    setAccessibleDescription(described);
}

std::vector<std::string> frmSplashScreen::creditLines()
{
    // The people named are the team of this program; the layout wants exactly 27 lines.
    return {
        "#b" + getText(61),                  // 1
        "Maths for the three-tier exam",     // 2
        "",                                  // 3
        heading(163),                        // 4  Producer
        "Helen Marsh-Tully",                 // 5
        "",                                  // 6
        heading(164),                        // 7  Design
        "Owen Pritchard",                    // 8
        "Gwen Haddley",                      // 9
        "Samir Castell",                     // 10
        "",                                  // 11
        heading(165),                        // 12 Programming
        "Martin Ashcombe",                   // 13
        "Priya Lakeland",                    // 14
        heading(166),                        // 15 Maths content, second column beside 12
        "Dr Ruth Allingham",                 // 16
        "Kevin Orme",                        // 17
        "",                                  // 18
        heading(167),                        // 19 Artwork
        "Sally Brennick",                    // 20
        heading(168),                        // 21 Animation
        "Jake Fenwright",                    // 22
        "",                                  // 23 second column beside 18
        heading(169),                        // 24 Voices
        "Carol Dunstable, Neil Oakes",       // 25
        heading(170),                        // 26 With thanks to
        "Ashgrove School, Kelby",            // 27
    };
}

std::vector<frmSplashScreen::CreditLine> frmSplashScreen::layOut(const std::vector<std::string>& lines)
{
    std::vector<CreditLine> out;
    int y = kMargin;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        if (number == 15)
            y -= 36;
        if (number == 23)
            y -= 60;
        CreditLine line;
        line.x = (number >= 15 && number <= 17) || (number >= 23 && number <= 27) ? kSecondColumn : kMargin;
        line.y = y;
        std::string text = lines[i];
        const std::string marker = text.substr(0, 2);
        if (marker == "#b" || marker == "#B") {
            line.bold = true;
            text.erase(0, 2);
        } else if (marker == "#u" || marker == "#U") {
            line.bold = true;
            line.underline = true;
            text.erase(0, 2);
        }
        line.text = std::move(text);
        out.push_back(std::move(line));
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
        painter.drawText(QRect(line.x, line.y, width() - line.x - kMargin, kLineHeight + 2),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, cp1252ToUnicode(line.text));
    }
}

void frmSplashScreen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreWindow(*this);
}
