/*
 * Builds the three-tab preferences dialog and moves values between its controls and the session
 * record. The constructor places every widget at fixed design pixels, draws all preview pictures
 * once and connects the check boxes to updatePreviews, which only chooses which of the pictures
 * stacked on the same rectangles are visible. prepare is meant to run before each showing: it sets
 * whether the background box is enabled, relabels the grade buttons for the learner's tier,
 * centres the window and loads the stored values. The check boxes reach the session only in
 * cmdPrefOK_Click, while a grade choice and Defaults write to it straight away.
 */
#include "dialogs/Preferences.h"
#include "core/Services.h"
#include "core/SessionState.h"
#include "course/LearnerRecord.h"
#include "dialogs/AccessKeys.h"
#include "dialogs/DialogMakeup.h"
#include "dialogs/DialogPictures.h"
#include "dialogs/RightClickHelp.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>

using namespace DialogMakeup;
using Picture = DialogPictures::Picture;

namespace {
// Design places inside a tab page.
constexpr QRect kMonitor(216, 12, 124, 110);
// The presentation page's monitor is shorter and lower than kMonitor, leaving room for the sync
// preview above it.
constexpr QRect kSmallMonitor(216, 54, 124, 96);
// The first grade button sits at (14, 24) and each next one 28 px lower; kFirstGradeLabel is the
// program text of Image1(0), so picture k shows text 92 + k.
constexpr int kGradeLeft = 14;
constexpr int kGradeTop = 24;
constexpr int kGradeStep = 28;
constexpr int kFirstGradeLabel = 92;

// Shifts the screen rectangle from the monitor's own coordinates into page coordinates; for
// kMonitor, (8, 6, 108, 78) becomes (224, 18, 108, 78).
QRect screenOf(QRect monitor)
{
    return DialogPictures::monitorScreen(monitor.size()).translated(monitor.topLeft());
}
} // namespace

Preferences::Preferences(QWidget* parent, Services& services, std::function<void()> stopSpeech)
    : QDialog(parent), services_(services), stopSpeech_(std::move(stopSpeech))
{
    setObjectName(QStringLiteral("Preferences"));
    useDialogFont(*this);
    fixDialogFrame(*this, kSize);
    // Created before any control, because every builder below attaches its widgets to it.
    help_ = new RightClickHelp(this, services_.contextMenu);

    AccessKeys keys;
    SSTab1_ = new QTabWidget(this);
    SSTab1_->setObjectName(QStringLiteral("SSTab1"));
    SSTab1_->setGeometry(8, 8, 356, 250);
    help_->attach(SSTab1_, "243");
    // Tab captions are texts 71 to 73; each page's accessible name takes the caption without a
    // mark.
    const int tabTexts[3] = {71, 72, 73};
    QWidget* pages[3];
    for (int i = 0; i < 3; ++i) {
        pages[i] = new QWidget;
        pages[i]->setAccessibleName(caption(tabTexts[i]));
        SSTab1_->addTab(pages[i], keys.mark(caption(tabTexts[i])));
    }
    SSTab1_->setAccessibleName(caption(70));
    buildTutorPage(pages[0], keys);
    buildPresentationPage(pages[1], keys);
    buildPassMarkPage(pages[2]);
    // Frame2_ exists only once buildPassMarkPage has run, so its title is marked here, after the
    // tabs and check boxes.
    Frame2_->setTitle(keys.mark(caption(80)));

    // Auto-default is off for every button, so focusing Defaults or Cancel does not make Enter
    // press it; Enter stays with OK, which is made default below.
    auto makeButton = [this](const char* name, const QString& text, QRect at, const char* topic) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(at);
        button->setAutoDefault(false);
        nameAfterCaption(*button);
        help_->attach(button, topic);
        return button;
    };
    cmdDefaults_ = makeButton("cmdDefaults", keys.mark(caption(81)), QRect(8, 266, 88, 25), "257");
    cmdPrefOK_ = makeButton("cmdPrefOK", AccessKeys::literal(caption(46)), QRect(196, 266, 80, 25), "255");
    cmdPrefCancel_ = makeButton("cmdPrefCancel", AccessKeys::literal(caption(41)), QRect(284, 266, 80, 25), "256");
    cmdPrefOK_->setDefault(true);

    setWindowTitle(caption(70));
    setAccessibleName(caption(70));

    connect(cmdPrefOK_, &QPushButton::clicked, this, [this] { cmdPrefOK_Click(); });
    connect(cmdPrefCancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdDefaults_, &QPushButton::clicked, this, [this] { cmdDefaults_Click(); });
    // Every box, the hidden chkPref5 included, reruns updatePreviews on each toggle, including
    // toggles set by showStoredValues, so the previews follow loaded values as well.
    for (QCheckBox* box : chkPref_)
        connect(box, &QCheckBox::toggled, this, [this] { updatePreviews(); });
    // clicked, unlike toggled, comes only from the pupil (mouse, Space or the access key).
    connect(chkPref(6), &QCheckBox::clicked, this, [this] { chkPref6_Click(); });
    // Brings the stacked previews in line with the boxes, which all start unchecked, before
    // prepare first loads values.
    updatePreviews();
}

QCheckBox* Preferences::makeCheckBox(QWidget* page, int n, int text, int top, AccessKeys& keys)
{
    // n is the design number 1 to 7 and also slot n - 1 of chkPref_; text is a program text
    // number. Every box is 196 x 22 at x = 12.
    auto* box = new QCheckBox(keys.mark(caption(text)), page);
    box->setObjectName(QStringLiteral("chkPref%1").arg(n));
    box->setGeometry(12, top, 196, 22);
    nameAfterCaption(*box);
    help_->attach(box, "243");
    chkPref_[static_cast<std::size_t>(n - 1)] = box;
    return box;
}

QLabel* Preferences::makePreview(QWidget* parent, const char* name, const QPixmap& picture, QRect at,
                                 const QString& text)
{
    // The object name lets preview() find the label again by its design name.
    QLabel* label = placePicture(parent, picture, at, text);
    label->setObjectName(QLatin1String(name));
    return label;
}

void Preferences::buildTutorPage(QWidget* page, AccessKeys& keys)
{
    // Created in the order 1, 6, 2, so the page reads tutor, sound and background colour from the
    // top, at 18, 52 and 86.
    makeCheckBox(page, 1, 74, 18, keys);
    makeCheckBox(page, 6, 75, 52, keys);
    makeCheckBox(page, 2, 76, 86, keys);

    // Every screen preview shares one rectangle; later siblings are stacked above earlier ones, so
    // the plain screen covers the coloured one and the tutor and sound pictures cover both when
    // updatePreviews shows them.
    const QRect screen = screenOf(kMonitor);
    const QString name = caption(71);
    makePreview(page, "imgMonitor0", DialogPictures::draw(Picture::Monitor, kMonitor.size()), kMonitor, name);
    makePreview(page, "imgBackgd0", DialogPictures::draw(Picture::ScreenColour, screen.size()), screen, caption(76));
    makePreview(page, "imgBkgdOff", DialogPictures::draw(Picture::ScreenPlain, screen.size()), screen, caption(76));
    // plain = 0 draws the coloured set, with suffix 0, and plain = 1 the plain set, with suffix 1;
    // updatePreviews relies on these names.
    for (int plain = 0; plain <= 1; ++plain) {
        const bool coloured = plain == 0;
        const QByteArray suffix = QByteArray::number(plain);
        makePreview(page, ("imgTandS" + suffix).constData(),
                    DialogPictures::draw(Picture::TutorAndSound, screen.size(), coloured), screen, name);
        makePreview(page, ("imgTutor" + suffix).constData(),
                    DialogPictures::draw(Picture::Tutor, screen.size(), coloured), screen, caption(74));
        makePreview(page, ("imgSound" + suffix).constData(),
                    DialogPictures::draw(Picture::Sound, screen.size(), coloured), screen, caption(75));
    }
}

void Preferences::buildPresentationPage(QWidget* page, AccessKeys& keys)
{
    makeCheckBox(page, 3, 77, 18, keys);
    makeCheckBox(page, 4, 78, 92, keys);
    makeCheckBox(page, 7, 79, 172, keys);
    // Weighting has its own switch on the context menu; the box only carries the field through.
    auto* weighting = new QCheckBox(QStringLiteral("Use weighting for scoring"), page);
    weighting->setObjectName(QStringLiteral("chkPref5"));
    weighting->setAccessibleName(weighting->text());
    weighting->hide();
    // Filled into slot 4 by hand, since makeCheckBox is not used for it; only showStoredValues and
    // cmdPrefOK_Click read or write it.
    chkPref_[4] = weighting;

    // The sync preview lies above the small monitor, the mask and side-by-side pictures are
    // stacked on its screen, and the auto-open preview is placed at y = 160.
    const QRect sync(216, 8, 124, 40);
    makePreview(page, "imgSyncOn", DialogPictures::draw(Picture::SyncOn, sync.size()), sync, caption(77));
    makePreview(page, "imgSyncOff", DialogPictures::draw(Picture::SyncOff, sync.size()), sync, caption(77));
    makePreview(page, "imgMonitor1", DialogPictures::draw(Picture::Monitor, kSmallMonitor.size()), kSmallMonitor,
                caption(78));
    const QRect screen = screenOf(kSmallMonitor);
    makePreview(page, "imgMask", DialogPictures::draw(Picture::Mask, screen.size()), screen, caption(78));
    makePreview(page, "imgSideBySide", DialogPictures::draw(Picture::SideBySide, screen.size()), screen, caption(78));
    const QRect autoOpen(216, 160, 124, 44);
    makePreview(page, "imgAuto", DialogPictures::draw(Picture::AutoOpen, autoOpen.size()), autoOpen, caption(79));
}

void Preferences::buildPassMarkPage(QWidget* page)
{
    Frame2_ = new QGroupBox(page);
    Frame2_->setObjectName(QStringLiteral("Frame2"));
    Frame2_->setGeometry(12, 8, 190, 168);
    Frame2_->setAccessibleName(caption(80));
    help_->attach(Frame2_, "243");
    // The group is exclusive and gives each button its index as id.
    grades_ = new QButtonGroup(this);
    for (int i = 0; i < kGradeButtons; ++i) {
        auto* option = new QRadioButton(Frame2_);
        option->setObjectName(QStringLiteral("Grade%1").arg(i));
        option->setGeometry(kGradeLeft, kGradeTop + kGradeStep * i, 160, 22);
        help_->attach(option, "243");
        grades_->addButton(option, i);
        Grade_[static_cast<std::size_t>(i)] = option;
        // Only the newly checked button reacts. Checking one in code, as selectGrade does, also
        // lands here, so loading a stored grade writes the same passGrade back.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Grade_Click(i);
        });
    }
    makePreview(page, "imgMonitor2", DialogPictures::draw(Picture::Monitor, kMonitor.size()), kMonitor, caption(80));
    const QRect screen = screenOf(kMonitor);
    // One hidden badge per grade text 92 to 99, all on the monitor's screen; showGradePicture
    // shows at most one.
    for (int k = 0; k < kGradePictures; ++k) {
        const QString label = caption(kFirstGradeLabel + k);
        QLabel* picture = makePreview(page, QStringLiteral("Image1%1").arg(k).toLatin1().constData(),
                                      DialogPictures::grade(label, screen.size()), screen,
                                      caption(91) + QLatin1Char(' ') + label);
        picture->hide();
        Image1_[static_cast<std::size_t>(k)] = picture;
    }
}

// Searches all descendants by object name; a name never created gives nullptr.
QLabel* Preferences::preview(const char* name) const { return findChild<QLabel*>(QLatin1String(name)); }

// Tier 1 starts at text 92 and tier 2 at 94; any other tier, 0 and negatives included, starts at
// 96.
int Preferences::firstGradeText(int tier)
{
    switch (tier) {
    case 1:
        return 92;
    case 2:
        return 94;
    default:
        return 96;
    }
}

int Preferences::gradeCount(int tier) { return tier == 1 || tier == 2 ? 5 : 4; }

void Preferences::prepare()
{
    chkPref(2)->setEnabled(session().runState == "options");
    placeGrades();
    placeWindow();
    showStoredValues();
}

void Preferences::placeGrades()
{
    const int tier = session().tier;
    const int count = gradeCount(tier);
    // Four grades are spread a little to fill the frame the fifth leaves.
    const int spread = count < kGradeButtons ? 3 : 0;
    for (int i = 0; i < kGradeButtons; ++i) {
        QRadioButton* option = Grade(i);
        option->setText(caption(91) + QLatin1Char(' ') + caption(firstGradeText(tier) + i));
        nameAfterCaption(*option);
        option->move(kGradeLeft, kGradeTop + kGradeStep * i + spread * (i + 1));
        option->setVisible(i < count);
    }
}

void Preferences::placeWindow()
{
    QRect over;
    // Centres over the parent's top-level frame, or over the primary screen's free area when there
    // is no parent, and drops the result 20 px; over an 800 x 600 frame at (100, 50), a 372 x 300
    // window goes to (314, 220).
    if (QWidget* parent = parentWidget())
        over = parent->window()->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        over = screen->availableGeometry();
    // expandedTo keeps the size at least the client size, for when frameGeometry does not yet
    // include the window decorations.
    const QSize frame = frameGeometry().size().expandedTo(size());
    move(over.left() + (over.width() - frame.width()) / 2, over.top() + (over.height() - frame.height()) / 2 + 20);
}

void Preferences::showStoredValues()
{
    const SessionState& st = session();
    // Raised while values are loaded, so chkPref6_Click does not stop speech for a change it did
    // not cause.
    showingStoredValues_ = true;
    // Listed in chkPref order 1 to 7; any value other than kFalse shows as checked.
    const VBool fields[7] = {st.useTutor,         st.backgroundColour, st.synchronisedText, st.maskPresentation,
                             st.useWeighting,     st.playSound,        st.autoOpen};
    for (int n = 1; n <= 7; ++n)
        chkPref(n)->setChecked(fields[n - 1] != kFalse);
    // passGrade counts from 1 and selectGrade from 0, so a stored 0 becomes -1 and shows no grade.
    selectGrade(st.passGrade - 1);
    showingStoredValues_ = false;
}

void Preferences::selectGrade(int index)
{
    if (index < 0 || index >= gradeCount(session().tier)) {
        // A pass mark this tier does not offer (a learner without a tier, or a file from
        // elsewhere): show no grade rather than one that is not stored.
        grades_->setExclusive(false);
        for (QRadioButton* option : Grade_)
            option->setChecked(false);
        grades_->setExclusive(true);
        showGradePicture(-1);
        return;
    }
    // Checking a button that is already checked emits no toggled signal, so its picture is shown
    // directly; otherwise the toggle handler shows it through Grade_Click.
    if (Grade(index)->isChecked())
        showGradePicture(index);
    else
        Grade(index)->setChecked(true);
}

void Preferences::Grade_Click(int index)
{
    // Stored counting from 1: index 0 becomes pass grade 1.
    session().passGrade = static_cast<std::int16_t>(index + 1);
    showGradePicture(index);
}

void Preferences::showGradePicture(int index)
{
    // Maps the tier's grade index to a badge: tier 2, index 3 gives 94 - 92 + 3 = 5. A result
    // outside 0 to 7 hides every badge.
    const int k = index < 0 ? -1 : firstGradeText(session().tier) - kFirstGradeLabel + index;
    frontGradePicture_ = k >= 0 && k < kGradePictures ? k : -1;
    for (int i = 0; i < kGradePictures; ++i)
        Image1(i)->setVisible(i == frontGradePicture_);
    // Raised above its siblings on the same rectangle, the monitor frame included.
    if (frontGradePicture_ >= 0)
        Image1(frontGradePicture_)->raise();
}

void Preferences::updatePreviews()
{
    // t is tutor, s sound and b background colour. The six tutor and sound pictures exclude one
    // another; with neither tutor nor sound none shows, and the coloured or plain screen beneath
    // is left.
    const bool t = chkPref(1)->isChecked();
    const bool s = chkPref(6)->isChecked();
    const bool b = chkPref(2)->isChecked();
    preview("imgTandS0")->setVisible(t && s && b);
    preview("imgTandS1")->setVisible(t && s && !b);
    preview("imgTutor0")->setVisible(t && b && !s);
    preview("imgTutor1")->setVisible(t && !s && !b);
    preview("imgSound0")->setVisible(s && b && !t);
    preview("imgSound1")->setVisible(s && !b && !t);
    preview("imgBkgdOff")->setVisible(!b);
    preview("imgSideBySide")->setVisible(!chkPref(4)->isChecked());
    preview("imgMask")->setVisible(chkPref(4)->isChecked());
    preview("imgSyncOn")->setVisible(chkPref(3)->isChecked());
    preview("imgSyncOff")->setVisible(!chkPref(3)->isChecked());
    preview("imgAuto")->setVisible(chkPref(7)->isChecked());
}

void Preferences::chkPref6_Click()
{
    // An empty stopSpeech_ is skipped.
    if (!showingStoredValues_ && stopSpeech_)
        stopSpeech_();
}

void Preferences::cmdPrefOK_Click()
{
    SessionState& st = session();
    st.useTutor = vbool(chkPref(1)->isChecked());
    st.backgroundColour = vbool(chkPref(2)->isChecked());
    st.synchronisedText = vbool(chkPref(3)->isChecked());
    st.maskPresentation = vbool(chkPref(4)->isChecked());
    st.useWeighting = vbool(chkPref(5)->isChecked());
    st.playSound = vbool(chkPref(6)->isChecked());
    st.autoOpen = vbool(chkPref(7)->isChecked());
    accept();
}

void Preferences::cmdDefaults_Click()
{
    // showStoredValues then reloads the boxes and the grade from the record just reset.
    LearnerRecord::resetPreference(session());
    showStoredValues();
}
