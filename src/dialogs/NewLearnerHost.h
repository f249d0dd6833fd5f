#pragma once

// What the new-learner dialog asks of the program around it when a tier is confirmed. The main
// window implements it over the course catalogue, the learner record and its run control.
class NewLearnerHost {
public:
    virtual ~NewLearnerHost() = default;
    // Help > Tutorial.
    virtual void tutorial() = 0;
    // The per-tier maxima of the score table; force rebuilds them.
    virtual void createTrueMax(bool force) = 0;
    // An empty learner record (tier and pass grade are set by the dialog afterwards).
    virtual void newUserProfile() = 0;
    // The topic-menu tables for the learner's tier.
    virtual void createCStructure() = 0;
    // Starts the run (no origin).
    virtual void executeProgram() = 0;
    // Shows the staff-room picture again and repaints the work area.
    virtual void showStaffRoom() = 0;
    // Twips per screen pixel. The design was laid out for small fonts (15); our windows work in
    // logical pixels of 15 twips each, so only a platform that reports otherwise fails the check.
    virtual int twipsPerPixel() const { return 15; }
};
