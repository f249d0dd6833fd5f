#pragma once
#include <string>

// What a learning-point window asks of the main window's run control. The main window implements
// it; tests record the calls.
class RunControl {
public:
    virtual ~RunControl() = default;
    // A learning point has finished (Do Question in the course window): from is "LP".
    virtual void executeProgram(const std::string& from) = 0;
    // Opens the learning point at the catalogue's index position in the second window. False when
    // the position names no learning point: nothing opens and the pupil has been told.
    virtual bool requestLP() = 0;
    // Opens the question of the learning point last opened from the index (second window); false,
    // with the pupil told, when it has none.
    virtual bool requestQ() = 0;
    // The take-a-break reminder, shown modally.
    virtual void takeABreak() = 0;
    // A help item of a help subject as a pop-up ("lphelps" and a number for @hotSpotPopup).
    virtual void showHelp(const std::string& subject, const std::string& key) = 0;
};
