#pragma once
#include <QObject>
#include <QPoint>
#include <QPointer>

// Where the question that asks for feedback sits on the screen, in screen pixels: the feedback
// windows go just below the answer they comment on and line up with the question.
struct FeedbackPlacement {
    bool docked = true;          // the question window of the work area, or the floating copy
    QPoint mainWindow;           // the main window's top-left corner
    QPoint workArea;             // the work area's top-left corner inside the main window
    int questionLeft = 0;        // the question window's docking offset inside the work area
    QPoint floatingWindow;       // the floating window's top-left corner
    QPointer<QObject> asker;     // the question window itself (feedbackAsker)
};
