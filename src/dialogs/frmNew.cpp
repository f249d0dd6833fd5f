/*
 * Builds two pages on one dialog: a greeting with a picture, welcome text and two buttons, and a
 * tier page of three options with OK, switching by hiding, showing and resizing. prepare() first
 * checks the display scale and ends the program when it differs; otherwise it shows the greeting
 * once per run and the tier page after that. The option clicked is kept as an index and becomes a
 * tier only when OK confirms it, and ok_Click then writes the tier and pass grade to the session
 * and drives the host's set-up of the learner.
 */
#include "dialogs/frmNew.h"
#include "core/ProgramText.h"
#include "core/Services.h"
#include "core/SessionState.h"
#include "dialogs/AccessKeys.h"
#include "dialogs/DialogMakeup.h"
#include "dialogs/DialogPictures.h"
#include "dialogs/NewLearnerHost.h"
#include "dialogs/RightClickHelp.h"
#include "platform/Cp1252.h"
#include "platform/ProgramExit.h"
#include "platform/Prompter.h"
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

using namespace DialogMakeup;

namespace {
constexpr int kDesignTwipsPerPixel = 15;
constexpr int kTierTexts[3] = {43, 44, 45};
constexpr int kTiers[3] = {1, 2, 4};

// The hourglass for as long as a confirmed tier is being set up, however the step ends.
class Hourglass {
public:
    Hourglass() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QGuiApplication::restoreOverrideCursor(); }
    // Copying is deleted so that no copy can restore the cursor a second time.
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};
} // namespace

// Any index outside 0 to 2 gives 0, which matches no tier; index 2 gives 4.
int frmNew::tierOfOption(int index) { return index >= 0 && index < 3 ? kTiers[index] : 0; }

frmNew::frmNew(QWidget* parent, Services& services, NewLearnerHost& host)
    : QDialog(parent), services_(services), host_(host)
{
    setObjectName(QStringLiteral("frmNew"));
    useDialogFont(*this);
    fixDialogFrame(*this, kGreetingSize, false);
    help_ = new RightClickHelp(this, services_.contextMenu);
    buildControls();
}

void frmNew::buildControls()
{
    AccessKeys keys;
    const int width = kGreetingSize.width();
    const int height = kGreetingSize.height();

    Shape1_ = new QFrame(this);
    Shape1_->setObjectName(QStringLiteral("Shape1"));
    Shape1_->setGeometry(12, 12, 120, 120);
    Shape1_->setAccessibleName(caption(64));
    Shape1_->setStyleSheet(QStringLiteral("QFrame#Shape1 { background: white; border: 1px solid white; }"));
    Image1_ = placePicture(this, DialogPictures::draw(DialogPictures::Picture::Welcome, QSize(112, 112)),
                           QRect(16, 16, 112, 112), caption(64));
    Image1_->setObjectName(QStringLiteral("Image1"));

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("message"));
    message_->setGeometry(144, 12, width - 156, 120);
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    useBoldFont(*message_, 13);

    Label1_ = new QLabel(this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    // Fills the width below the picture down to 44 pixels above the foot, leaving room for the
    // button row: 366 - 184 = 182 pixels high.
    Label1_->setGeometry(12, 140, width - 24, height - 140 - 44);
    Label1_->setWordWrap(true);
    Label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    useBoldFont(*Label1_, 13);

    // Label2, Frame1 with its options, and OK make up the tier page: they are placed for
    // kTierPageSize and built hidden.
    Label2_ = new QLabel(caption(40), this);
    Label2_->setObjectName(QStringLiteral("Label2"));
    Label2_->setGeometry(12, 8, kTierPageSize.width() - 24, 32);
    Label2_->setWordWrap(true);
    Label2_->setAccessibleName(caption(40));
    useBoldFont(*Label2_, 11);
    Label2_->hide();

    Frame1_ = new QGroupBox(AccessKeys::literal(caption(42)), this);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    Frame1_->setAccessibleName(caption(42));
    Frame1_->setGeometry(12, 44, 170, 100);
    help_->attach(Frame1_, "213");
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(keys.mark(caption(kTierTexts[i])), Frame1_);
        option->setObjectName(QStringLiteral("Option1%1").arg(i));
        option->setGeometry(12, 20 + 24 * i, 150, 20);
        nameAfterCaption(*option);
        help_->attach(option, "213");
        // toggled also fires for the option being unchecked, so only the option turning on records
        // its index.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Option1_Click(i);
        });
        Option1_[static_cast<std::size_t>(i)] = option;
    }
    Frame1_->hide();

    ok_ = new QPushButton(AccessKeys::literal(caption(46)), this);
    ok_->setObjectName(QStringLiteral("ok"));
    ok_->setGeometry(196, 119, 75, 25);
    ok_->setDefault(true);
    nameAfterCaption(*ok_);
    ok_->hide();

    Command1_ = new QPushButton(keys.mark(caption(47)), this);
    Command1_->setObjectName(QStringLiteral("Command1"));
    // Two 84-pixel buttons 4 pixels apart, the second ending 12 pixels from the right edge: 452 -
    // 184 = 268 and 452 - 96 = 356.
    Command1_->setGeometry(width - 184, height - 37, 84, 25);
    Command1_->setAutoDefault(false);
    nameAfterCaption(*Command1_);
    help_->attach(Command1_, "214");
    Command2_ = new QPushButton(keys.mark(caption(48)), this);
    Command2_->setObjectName(QStringLiteral("Command2"));
    Command2_->setGeometry(width - 96, height - 37, 84, 25);
    nameAfterCaption(*Command2_);

    setWindowTitle(caption(64));
    setAccessibleName(caption(64));

    connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // Continue goes straight to the tier page, while Command1 runs the host's tutorial first.
    connect(Command2_, &QPushButton::clicked, this, [this] { showTierPage(); });
    connect(ok_, &QPushButton::clicked, this, [this] { ok_Click(); });
}

void frmNew::prepare()
{
    SessionState& st = session();
    // A scale other than the 15 twips per pixel the layout was drawn for ends the program:
    // endingProgram_ lets closeEvent accept, and showEvent closes the dialog.
    if (host_.twipsPerPixel() != kDesignTwipsPerPixel) {
        if (services_.prompter)
            services_.prompter->tell(getText(187));
        endingProgram_ = true;
        if (services_.programExit)
            services_.programExit->requestExit();
        return;
    }
    ok_->setEnabled(false);
    // shownBefore_ is static, so a later dialog in the same run skips the greeting.
    if (shownBefore_) {
        showTierPage();
        return;
    }
    shownBefore_ = true;
    centreWindow();
    const std::string product = programText().productName();
    setWindowTitle(cp1252ToUnicode(product));

    message_->setText(cp1252ToUnicode(getText(143) + " " + product + " " + getText(145) + "\n\n" + getText(146)
                                      + "\n\n"));
    message_->setAccessibleName(message_->text().trimmed());
    // A label folds runs of blanks, and the indent is part of the layout: indent with blanks
    // that do not fold, so that the lines still wrap at their ordinary blanks.
    const QString indent(10, QChar(0x00A0));
    QString lines = caption(147) + QStringLiteral("\n\n");
    for (int n = 148; n <= 152; ++n)
        lines += indent + caption(n) + QLatin1Char('\n');
    lines += QLatin1Char('\n') + cp1252ToUnicode(getText(153) + " " + product + getText(155)) + QStringLiteral("\n\n")
             + caption(156);
    Label1_->setText(lines);
    // The screen-reader name turns the non-folding blanks back into plain ones and collapses the
    // runs, so the indent is not read out.
    Label1_->setAccessibleName(QString(lines).replace(QChar(0x00A0), QLatin1Char(' ')).simplified());

    // Checking the current tier's option fires toggled, which sets chosenIndex_; if st.tier is not
    // 1, 2 or 4, nothing is checked and OK stays disabled.
    if (st.changeTierMode != 0) {
        for (int i = 0; i < 3; ++i)
            if (kTiers[i] == st.tier)
                Option1(i)->setChecked(true);
        ok_->setEnabled(chosenIndex_ >= 0);
    }
    // It stays false until ok_Click confirms a tier.
    st.learnerReady = kFalse;
    Command2_->setFocus();
}

void frmNew::centreWindow()
{
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // Before the first show, the frame geometry may not yet include the decoration, so expandedTo
    // keeps at least the client size.
    const QSize frame = frameGeometry().size().expandedTo(size());
    // For example, a 1920 x 1080 screen at the origin with a 452 x 366 window gives a top-left of
    // (734, 357).
    move(area.left() + (area.width() - frame.width()) / 2, area.top() + (area.height() - frame.height()) / 2);
}

void frmNew::showTierPage()
{
    onTierPage_ = true;
    message_->clear();
    for (QWidget* greeting : {static_cast<QWidget*>(Shape1_), static_cast<QWidget*>(Image1_),
                              static_cast<QWidget*>(message_), static_cast<QWidget*>(Label1_),
                              static_cast<QWidget*>(Command1_), static_cast<QWidget*>(Command2_)})
        greeting->hide();
    setWindowTitle(caption(63));
    setFixedSize(kTierPageSize);
    Label2_->show();
    Frame1_->show();
    ok_->show();
    for (QRadioButton* option : Option1_) {
        // A checked auto-exclusive radio button cannot be unchecked with setChecked(false), so
        // exclusivity is lifted while the option is cleared.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
        option->setEnabled(true);
    }
    chosenIndex_ = -1;
    ok_->setEnabled(false);
    centreWindow();
    Option1(0)->setFocus();
}

void frmNew::Option1_Click(int index)
{
    chosenIndex_ = index;
    ok_->setEnabled(true);
}

void frmNew::Command1_Click()
{
    host_.tutorial();
    showTierPage();
}

void frmNew::ok_Click()
{
    if (chosenIndex_ < 0)
        return;
    SessionState& st = session();
    Hourglass hourglass;
    const int newTier = tierOfOption(chosenIndex_);
    host_.createTrueMax(false);
    const bool changingTier = st.changeTierMode != 0;
    // Only a change to an existing learner's tier is asked about; No, or having no prompter,
    // returns with the dialog still open on the tier page.
    if (newTier != st.tier && changingTier) {
        if (!services_.prompter
            || services_.prompter->ask(getText(186), PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes)
            return;
    }
    confirmed_ = true;
    // confirmed_ is set first so that closeEvent accepts from this point on.
    done(Accepted);
    host_.showStaffRoom();
    // A changed tier is a new record for this learner, not yet in any file.
    const bool tierChanged = changingTier && newTier != st.tier;
    // A new learner or a different tier gets a fresh profile and run, while re-confirming the same
    // tier skips all of it. tierChanged is read before st.tier is overwritten here, because
    // afterwards the two would be equal.
    if (newTier != st.tier || !changingTier) {
        host_.newUserProfile();
        st.tier = static_cast<std::int16_t>(newTier);
        // Tier 4 passes at grade 2; tiers 1 and 2 pass at grade 3.
        st.passGrade = newTier == 4 ? 2 : 3;
        host_.createTrueMax(true);
        host_.createCStructure();
        host_.executeProgram();
    }
    st.learnerReady = kTrue;
    st.changeTierMode = -1;
    // Only a changed tier marks the data as needing to be saved.
    if (tierChanged)
        st.dataDirty = kTrue;
}

void frmNew::closeEvent(QCloseEvent* event)
{
    if (confirmed_ || endingProgram_)
        event->accept();
    else
        event->ignore();
}

void frmNew::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A zero-length timer defers the close until showing has finished; done is used because reject
    // does nothing in this dialog.
    if (endingProgram_)
        QTimer::singleShot(0, this, [this] { done(Rejected); });
}
