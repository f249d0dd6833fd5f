/*
 * Opens the run-mode, preferences and new-learner dialogs and passes each state to look(), which
 * checks every visible control. Once the dialog is shown, look() walks all its child widgets. It
 * checks that each fits the window and its parent, that captions, frame titles and label text have
 * room, and that each has an accessible name. Static options, the session tier and the greeting
 * flag are set before each dialog is built and prepared.
 */
#include "DialogFixture.h"
#include "core/SessionState.h"
#include "dialogs/NewLearnerHost.h"
#include "dialogs/Preferences.h"
#include "dialogs/frmNew.h"
#include "dialogs/frmRunWhatMode.h"
#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Ignores every request, so clicking through frmNew only changes pages and starts nothing.
class QuietHost : public NewLearnerHost {
public:
    void tutorial() override {}
    void createTrueMax(bool) override {}
    void newUserProfile() override {}
    void createCStructure() override {}
    void executeProgram() override {}
    void showStaffRoom() override {}
};

// Looks at a dialog as the pupil sees it: every control inside the window and inside its frame,
// every caption and text with room to show whole. With QV_DIALOG_SNAPSHOTS set to a folder, the
// dialog is also saved there as a picture for a person to look at.
class DialogLayoutTest : public DialogFixture {
protected:
    void look(QWidget& dialog, const QString& name)
    {
        // Showing activates the layouts and polishing applies the style, so the sizes and fonts
        // measured below are the ones on screen.
        dialog.show();
        dialog.ensurePolished();
        const QRect client(QPoint(0, 0), dialog.size());
        for (QWidget* w : dialog.findChildren<QWidget*>()) {
            // Hidden widgets and Qt's own internals named with a qt_ prefix are skipped.
            if (!w->isVisibleTo(&dialog) || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const QString what = name + QLatin1Char('/') + w->objectName() + QLatin1Char(' ') + w->accessibleName();
            // mapTo gives the widget's position in dialog coordinates however deeply it is nested.
            // client starts at 0, 0, so the two compare directly.
            const QRect inWindow(w->mapTo(&dialog, QPoint(0, 0)), w->size());
            EXPECT_TRUE(client.contains(inWindow)) << what.toStdString();
            // Nested widgets must also fit inside their parent; geometry() is already in parent
            // coordinates.
            if (QWidget* parent = w->parentWidget(); parent && parent != &dialog) {
                EXPECT_TRUE(QRect(QPoint(0, 0), parent->size()).contains(w->geometry())) << what.toStdString();
            }
            if (auto* button = qobject_cast<QPushButton*>(w)) {
                // The button's width must exceed the pixel width of its accessible name by at
                // least 12.
                EXPECT_LE(button->fontMetrics().horizontalAdvance(button->accessibleName()) + 12, button->width())
                    << what.toStdString();
            } else if (auto* option = qobject_cast<QAbstractButton*>(w)) {
                // Other buttons, such as radio buttons and check boxes, must be at least as wide
                // as their size hint.
                EXPECT_LE(option->sizeHint().width(), option->width()) << what.toStdString();
            }
            if (auto* label = qobject_cast<QLabel*>(w); label && label->pixmap().isNull() && !label->text().isEmpty()) {
                // A word-wrapped label needs the height its text takes at the current width. A
                // single-line label needs its size hint in both directions.
                const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
                EXPECT_LE(needed, label->height()) << what.toStdString();
                if (!label->wordWrap()) {
                    EXPECT_LE(label->sizeHint().width(), label->width()) << what.toStdString();
                }
            }
            if (auto* frame = qobject_cast<QGroupBox*>(w)) {
                // Group box titles need 16 pixels beyond their text width.
                EXPECT_LE(frame->fontMetrics().horizontalAdvance(frame->title()) + 16, frame->width())
                    << what.toStdString();
            }
            EXPECT_FALSE(w->accessibleName().isEmpty()) << what.toStdString();
        }
        const QByteArray folder = qgetenv("QV_DIALOG_SNAPSHOTS");
        // Snapshots are saved only when QV_DIALOG_SNAPSHOTS names a folder. The folder is created
        // if absent, and each file is <folder>/<name>.png.
        if (!folder.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(folder));
            dialog.grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + name + QStringLiteral(".png"));
        }
    }
};

TEST_F(DialogLayoutTest, RunModeDialog)
{
    // setOptions is static and set before each dialog is constructed. Both flags true gives the
    // offered dialog, both false the exam-only one.
    frmRunWhatMode::setOptions(true, true);
    frmRunWhatMode offered(nullptr, env.services);
    offered.prepare();
    look(offered, QStringLiteral("run-mode"));
    frmRunWhatMode::setOptions(false, false);
    frmRunWhatMode examOnly(nullptr, env.services);
    examOnly.prepare();
    look(examOnly, QStringLiteral("run-mode-exam"));
}

TEST_F(DialogLayoutTest, PreferencesDialogEveryPageAndTier)
{
    for (int tier : {1, 2, 4}) {
        // Each tier gets a fresh dialog built after the session values are set; the pass grade
        // stays 2 throughout.
        session().tier = static_cast<std::int16_t>(tier);
        session().passGrade = 2;
        Preferences d(nullptr, env.services);
        d.prepare();
        // Every tab page of SSTab1 is shown and checked in turn.
        for (int page = 0; page < d.SSTab1()->count(); ++page) {
            d.SSTab1()->setCurrentIndex(page);
            look(d, QStringLiteral("preferences-tier%1-page%2").arg(tier).arg(page));
        }
    }
}

TEST_F(DialogLayoutTest, NewLearnerGreetingAndTierPage)
{
    // The greeting is shown once per run. The flag is forgotten first so the greeting page
    // appears, and again at the end so later tests also start with it.
    frmNew::forgetGreeting();
    QuietHost host;
    frmNew d(nullptr, env.services, host);
    d.prepare();
    look(d, QStringLiteral("new-learner-greeting"));
    // Command2 leads from the greeting to the tier page.
    d.Command2()->click();
    look(d, QStringLiteral("new-learner-tier"));
    frmNew::forgetGreeting();
}

} // namespace
