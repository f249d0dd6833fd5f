#pragma once
#include "platform/Scheduler.h"
#include "presenter/TutorAnimator.h"
#include "presenter/TutorStage.h"
#include <deque>
#include <memory>
#include <utility>
#include <vector>

class FrameCache;
class MediaVolume;
class TutorPainter;

// The drawn tutor of a learning-point window: the animation queue, the animation timer that steps
// the frames, the talk timer that moves the mouth while speech plays, and the drawing of the
// frames from the media volume's "animate\" folder onto the page.
//
// Animations run on the timer at their own speed. While the tutor is not to be seen ("Use Tutor"
// off) or the engine hurries (skipping to a prompt, a fast-forward run) they end at once in their
// final pose and position, undrawn; a fast-forward run still draws the final pose of each
// `@animate` line.
class SpriteTutorStage : public TutorStage {
public:
    static constexpr int kQueueCapacity = 50;
    static constexpr int kTalkIntervalMs = 250;
    static constexpr int kMouthCounterWrap = 32001;
    static constexpr int kFrameText = 185;

    SpriteTutorStage(Scheduler& scheduler, MediaVolume* media);
    ~SpriteTutorStage() override;

    void attachPage(Surface& surface, SpriteDrawer& sprites, std::function<void()> refresh) override;
    void reset(int subjectArea) override;
    void setInstant(bool instant) override;
    // animationBuffer: beyond kQueueCapacity waiting animations, further ones are dropped.
    bool queueAnimation(const std::string& name) override;
    // EmptyAnimationBuffer.
    void startQueued() override;
    bool busy() const override { return running_ || !queue_.empty(); }
    void stopAnimation() override;
    // showTutor: the whole tutor again, or with "Use Tutor" off an empty tutor box.
    void drawTutor() override;
    void drawStill() override;
    void clearTutorBox() override;
    void setTalking(bool talking) override;
    int speaker() const override { return animator_.speaker(); }
    QRect speakerArea(int speaker) const override;
    void areaRestored(const QRect& area) override;

    // --- State, for the window and the tests ---
    const TutorAnimator& animator() const { return animator_; }
    const TutorPainter* painter() const { return painter_.get(); }
    int queued() const { return static_cast<int>(queue_.size()); }
    bool animationTimerOn() const { return timer_ != 0; }
    bool talkTimerOn() const { return talkTimer_ != 0; }
    int mouthCounter() const { return mouthCounter_; }
    // Told after each frame the animation timer has drawn (snapshots of a running animation).
    void setFrameDrawnHandler(std::function<void()> handler) { frameDrawn_ = std::move(handler); }

private:
    Scheduler& scheduler_;
    MediaVolume* media_;
    Surface* surface_ = nullptr;
    std::unique_ptr<FrameCache> frames_;
    std::unique_ptr<TutorPainter> painter_;
    std::function<void()> refresh_;
    std::function<void()> frameDrawn_;

    TutorAnimator animator_;
    std::deque<const TutorAnimationDef*> queue_;
    bool running_ = false;
    bool instant_ = false;
    Scheduler::TimerId timer_ = 0;

    Scheduler::TimerId talkTimer_ = 0;
    bool talking_ = false;
    bool speechJustEnded_ = false;
    int mouthCounter_ = 1;
    std::vector<std::pair<int, QRect>> speakerAreas_;

    bool tutorShown() const;
    bool hurried() const;
    const TutorAnimationDef* nextQueued() const;
    void playQueue(bool tellEnd);
    void frameTick();
    void talkTick();
    void stopTimer(Scheduler::TimerId& timer);
    // Draws what changed (or everything); `asked` draws even while the engine hurries.
    void draw(bool everything, bool asked = false);
};
