#pragma once
#include <QPixmap>
#include <QSize>
#include <QString>

// The illustrations of the session dialogs, drawn in code at the pixel sizes of the dialogs'
// layouts so that the program carries them without any file of its own.
class DialogPictures {
public:
    enum class Picture {
        // Run-mode dialog: what to run and how.
        RunAll, RunSelect, RunExam, Learning, Testing, Exam,
        // Preferences: the monitor frame and what its screen shows.
        Monitor, ScreenColour, ScreenPlain, TutorAndSound, Tutor, Sound,
        SyncOn, SyncOff, Mask, SideBySide, AutoOpen,
        // New-learner dialog: the tutor's welcome.
        Welcome,
    };

    // colouredBackground picks the screen behind the tutor and sound previews.
    static QPixmap draw(Picture picture, QSize size, bool colouredBackground = true);
    // A pass-mark preview: the grade's label on a badge.
    static QPixmap grade(const QString& label, QSize size);
    // Where a screen preview lies inside a Monitor picture of the given size.
    static QRect monitorScreen(QSize monitorSize);
};
