#pragma once
#include <functional>
#include <string>

// The tutor in the tutor box, as the engine drives it. A stage queues named animations, runs them
// one after the other and reports the end of the last one, so that a waiting engine can resume.
class TutorStage {
public:
    virtual ~TutorStage() = default;

    // New learning point: empty queue, no animation, tutor at its start position.
    virtual void reset(int subjectArea) = 0;
    // While set (skipping to a prompt, a fast-forward run, "Use Tutor" off) animations end at once
    // in their final pose instead of being played.
    virtual void setInstant(bool instant) = 0;
    // Appends an animation by name (any letter case); false when the tutor has no such animation.
    virtual bool queueAnimation(const std::string& name) = 0;
    // Starts the first queued animation unless one is running.
    virtual void startQueued() = 0;
    // An animation is running or queued.
    virtual bool busy() const = 0;
    // Stops the animation and empties the queue; the tutor shows the last picture it reached.
    virtual void stopAnimation() = 0;
    // Draws the whole tutor again (the page was redrawn) or, with "Use Tutor" off, clears the box.
    virtual void drawTutor() = 0;
    // The tutor's still picture, after a skip or at the end of a fast-forward run.
    virtual void drawStill() = 0;
    virtual void clearTutorBox() = 0;
    // Speech started or ended: the mouth moves while talking.
    virtual void setTalking(bool /*talking*/) {}
    // The speaker (1, or 2 for the second tutor of subject area 3) of the next speech.
    virtual int speaker() const { return 1; }

    // Called once when the last queued animation has ended (never from inside a call above).
    void setAnimationEndedHandler(std::function<void()> handler) { ended_ = std::move(handler); }

protected:
    void animationEnded()
    {
        if (ended_)
            ended_();
    }

private:
    std::function<void()> ended_;
};
