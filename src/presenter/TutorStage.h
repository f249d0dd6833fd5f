#pragma once
#include <QRect>
#include <functional>
#include <string>

class Surface;
class SpriteDrawer;

// The tutor in the tutor box, as the engine drives it. A stage queues named animations, runs them
// one after the other and reports the end of the last one, so that a waiting engine can resume.
class TutorStage {
public:
    virtual ~TutorStage() = default;

    // The page the tutor stands on, and how to have the window show it after drawing. Called once
    // by the engine that owns the page, before anything else.
    virtual void attachPage(Surface& /*surface*/, SpriteDrawer& /*sprites*/, std::function<void()> /*refresh*/) {}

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
    // Ends the animation and empties the queue at once (the pupil skipped ahead): the tutor is left
    // in the pose the animations would have ended in. Nothing is drawn.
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
    // The click area of speaker 1 or 2 in surface pixels; empty when that speaker has none.
    virtual QRect speakerArea(int /*speaker*/) const { return {}; }
    // The page background was copied back over the area (the key-point area was wiped): parts of
    // the tutor reaching into it are drawn again.
    virtual void areaRestored(const QRect& /*area*/) {}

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
