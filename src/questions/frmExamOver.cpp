/*
 * Draws the whole exam-over window once, when it is made: the composed picture box over the dialog
 * grey, then each line of each text block. The result is kept as a single image that paintEvent
 * only copies to the screen. The same lines are kept as Unicode for the accessible description. A
 * repaint timer starts as a one-shot and then replaces itself with a repeating one, which the
 * destructor stops.
 */
#include "questions/frmExamOver.h"
#include "core/ProgramText.h"
#include "core/Services.h"
#include "core/SessionState.h"
#include "platform/Cp1252.h"
#include "platform/Scheduler.h"
#include "platform/graphics/ProgramImages.h"
#include "platform/graphics/Surface.h"
#include "questions/DialogBackdrop.h"
#include "questions/ExamOverText.h"
#include <QPainter>
#include <QPushButton>

namespace {
const FontChoice kTextFont{"MS Sans Serif", 9.75, true, false, false};
// The window's own grey below the picture box.
constexpr std::uint32_t kDialogGrey = 0xC0C0C0;
} // namespace

frmExamOver::frmExamOver(QWidget* parent, const Services& services, int examPosition, double percentage,
                         const std::string& grade)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmExamOver"));
    setWindowTitle(parent ? parent->window()->windowTitle() : cp1252ToUnicode(programText().productName()));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kSize);

    // The picture box and its tutor are pictures of the window's design, kept with the program.
    const QImage box = DialogBackdrop::compose(services, kPictureSize, ProgramImages::load("examBack.bmp"),
                                               ProgramImages::load("examTutor.bmp"), kTutorAt);
    // The surface covers the full window, so the 34 pixels below the 120-pixel box stay grey for
    // the OK button.
    Surface surface(kSize.width(), kSize.height(), kDialogGrey);
    surface.setBackground(box);
    surface.wipe();
    surface.setFont(kTextFont);
    // With a text height of 16, a first block of two lines puts the second block at 5 + 32 + 4 =
    // 41.
    int y = kFirstTop;
    for (const auto& block : ExamOverText::blocks(examPosition, percentage, grade, session().decimalSeparator)) {
        for (const auto& line : block) {
            surface.moveTo(kTextLeft, y);
            surface.print(line);
            lines_.push_back(cp1252ToUnicode(line));
            y += surface.textHeight();
        }
        y += kBlockGap;
    }
    picture_ = surface.image().copy();
    setAccessibleDescription(lines_.join(QLatin1Char(' ')));

    no_ = new QPushButton(QStringLiteral("OK"), this);
    no_->setObjectName(QStringLiteral("No"));
    no_->setAccessibleName(no_->text());
    // (320 - 76) / 2 = 122 centres the button, which sits 6 pixels below the box.
    no_->setGeometry((kSize.width() - 76) / 2, kPictureSize.height() + 6, 76, 24);
    no_->setDefault(true);
    connect(no_, &QPushButton::clicked, this, &QDialog::accept);

    scheduler_ = services.scheduler;
    if (scheduler_)
        repaintTimer_ = scheduler_->start(kFirstRepaintMs, false, [this] {
            update();
            // Its id replaces the one-shot timer's, so the destructor stops the repeating timer.
            repaintTimer_ = scheduler_->start(kRepaintEveryMs, true, [this] { update(); });
        });
}

frmExamOver::~frmExamOver()
{
    if (scheduler_ && repaintTimer_ != 0)
        scheduler_->stop(repaintTimer_);
}

void frmExamOver::paintEvent(QPaintEvent*)
{
    ++paintCount_;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}
