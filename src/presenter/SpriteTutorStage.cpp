/*
 * Runs the drawn tutor. Queued animations are stepped by a repeating scheduler timer at each
 * animation's own speed, and a separate talk timer moves the mouth counter while speech plays.
 * TutorAnimator keeps the tutor's state and TutorPainter draws it. Painter and frame cache exist
 * only after attachPage, so drawing before then does nothing. While hurried (instant mode, or the
 * tutor not shown), playQueue finishes animations at once without drawing them. animationEnded is
 * reported only when the animation timer carried the queue to its end.
 */
#include "presenter/SpriteTutorStage.h"
#include "core/MediaVolume.h"
#include "core/SessionState.h"
#include "platform/graphics/BmpReader.h"
#include "platform/graphics/FrameCache.h"
#include "platform/graphics/SpriteDrawer.h"
#include "platform/graphics/Surface.h"
#include "presenter/TutorPainter.h"
#include "presenter/TutorTables.h"
#include <algorithm>

// Starts with the tutor of subject area 1 until reset names another area.
SpriteTutorStage::SpriteTutorStage(Scheduler& scheduler, MediaVolume* media)
    : scheduler_(scheduler)
    , media_(media)
    , animator_(tutorOfSubjectArea(1))
{
}

SpriteTutorStage::~SpriteTutorStage()
{
    // Both timers' callbacks capture this, so they are stopped before the stage goes away.
    stopTimer(timer_);
    stopTimer(talkTimer_);
}

void SpriteTutorStage::attachPage(Surface& surface, SpriteDrawer& sprites, std::function<void()> refresh)
{
    surface_ = &surface;
    refresh_ = std::move(refresh);
    MediaVolume* media = media_;
    // The reader captures the media pointer by value. Without a volume it yields nullopt, so every
    // frame lookup fails; otherwise it reads the file with kFrameText and BmpReader's file limit.
    frames_ = std::make_unique<FrameCache>(sprites, [media](const std::string& path) -> std::optional<std::string> {
        if (!media)
            return std::nullopt;
        return media->readMediaFile(path, kFrameText, BmpReader::fileLimit());
    });
    // Built after frames_ because it is handed the new frame cache.
    painter_ = std::make_unique<TutorPainter>(surface, sprites, *frames_);
}

void SpriteTutorStage::stopTimer(Scheduler::TimerId& timer)
{
    // Zero means "no timer". Putting it back to zero after stopping lets every other method treat
    // timer != 0 as running.
    if (timer != 0)
        scheduler_.stop(timer);
    timer = 0;
}

bool SpriteTutorStage::tutorShown() const { return session().useTutor == kTrue; }

// Hurried while instant mode is on or "Use Tutor" is off.
bool SpriteTutorStage::hurried() const { return instant_ || !tutorShown(); }

const TutorAnimationDef* SpriteTutorStage::nextQueued() const { return queue_.empty() ? nullptr : queue_.front(); }

void SpriteTutorStage::reset(int subjectArea)
{
    stopTimer(timer_);
    stopTimer(talkTimer_);
    // Waiting animations are dropped, not finished. animator_.reset then puts the tutor back in
    // its resting pose.
    queue_.clear();
    running_ = false;
    talking_ = false;
    speechJustEnded_ = false;
    mouthCounter_ = 1;
    speakerAreas_.clear();
    animator_.reset(tutorOfSubjectArea(subjectArea));
    // The engine wipes the whole page next; nothing drawn before survives it.
    if (painter_)
        painter_->forget();
}

void SpriteTutorStage::setInstant(bool instant)
{
    instant_ = instant;
    if (instant_)
        playQueue(false);
}

bool SpriteTutorStage::queueAnimation(const std::string& name)
{
    const TutorAnimationDef* animation = animator_.tutor().find(name);
    if (!animation)
        return false;
    // Announced even when the queue is full, so the actor appears and the speaker changes although
    // the animation itself is dropped; with 50 waiting, a 51st only takes effect through announce.
    animator_.announce(*animation);
    if (static_cast<int>(queue_.size()) < kQueueCapacity)
        queue_.push_back(animation);
    if (hurried()) {
        playQueue(false);
        // Fast-forward draws the final pose with asked set, which draws even in instant mode.
        if (session().fastForward == kTrue)
            draw(false, true);
    }
    return true;
}

void SpriteTutorStage::startQueued()
{
    // While the animation timer runs, frameTick takes the queue on when the running animation
    // ends.
    if (timer_ == 0)
        playQueue(false);
}

// Starts the next queued animation on the timer. While hurried, the running animation and every
// queued one are played out at once instead, and nothing is drawn.
void SpriteTutorStage::playQueue(bool tellEnd)
{
    // Not hurried: the running animation continues and the queue follows at its end. Hurried: the
    // running animation is finished at once.
    if (timer_ != 0) {
        if (!hurried())
            return;
        stopTimer(timer_);
        // The queue's head is passed so the closing picture is skipped when the same animation
        // follows.
        animator_.finish(nextQueued());
    }
    while (!queue_.empty()) {
        const TutorAnimationDef* animation = queue_.front();
        queue_.pop_front();
        animator_.start(*animation);
        running_ = true;
        if (!hurried()) {
            // Period is the animation's speed in ms, at least 1. The return leaves the rest of the
            // queue waiting for this animation's end.
            timer_ = scheduler_.start(std::max(1, animation->speed), true, [this] { frameTick(); });
            return;
        }
        animator_.finish(nextQueued());
    }
    // running_ false means nothing started or ran, so no end is reported.
    if (!running_)
        return;
    running_ = false;
    if (tellEnd)
        animationEnded();
}

void SpriteTutorStage::frameTick()
{
    // The stage may have become hurried since the timer started; the rest then ends undrawn.
    if (hurried()) {
        animator_.finish(nextQueued());
    } else {
        const bool ended = animator_.step(nextQueued());
        draw(false);
        if (frameDrawn_)
            frameDrawn_();
        if (!ended)
            return;
    }
    // After the last frame the timer is stopped and playQueue(true) starts the next animation or
    // reports the end.
    stopTimer(timer_);
    playQueue(true);
}

void SpriteTutorStage::stopAnimation()
{
    stopTimer(timer_);
    // Each waiting animation is started and finished in turn, so the final pose matches playing
    // them all. animationEnded is not called.
    if (running_)
        animator_.finish(nextQueued());
    while (!queue_.empty()) {
        const TutorAnimationDef* animation = queue_.front();
        queue_.pop_front();
        animator_.start(*animation);
        animator_.finish(nextQueued());
    }
    running_ = false;
}

void SpriteTutorStage::drawTutor()
{
    if (!tutorShown()) {
        clearTutorBox();
        return;
    }
    // In a fast-forward run nothing is drawn here; queueAnimation draws the final poses instead.
    if (session().fastForward != kTrue)
        draw(true, true);
}

void SpriteTutorStage::drawStill()
{
    clearTutorBox();
    if (tutorShown())
        draw(true, true);
}

void SpriteTutorStage::clearTutorBox()
{
    if (!painter_)
        return;
    painter_->clearBox();
    // Cleared with the box, so speakerArea gives an empty rectangle until the next draw.
    speakerAreas_.clear();
    if (refresh_)
        refresh_();
}

void SpriteTutorStage::areaRestored(const QRect& area)
{
    // Refreshes only when the painter reports that it repaired something.
    if (painter_ && painter_->repair(area) && refresh_)
        refresh_();
}

void SpriteTutorStage::setTalking(bool talking)
{
    if (talking) {
        talking_ = true;
        speechJustEnded_ = false;
        // An existing talk timer is kept, so repeated calls do not restart the mouth cycle.
        if (talkTimer_ == 0)
            talkTimer_ = scheduler_.start(kTalkIntervalMs, true, [this] { talkTick(); });
        return;
    }
    stopTimer(talkTimer_);
    // Stopping when not talking only stops the timer and draws nothing.
    if (!talking_)
        return;
    talking_ = false;
    // The counter's odd value leaves the resting picture of the pair on the face.
    mouthCounter_ = 1;
    // speechJustEnded_ lets this one draw show the resting mouth. It is cleared right after, so
    // later draws leave the mouth row out.
    speechJustEnded_ = true;
    draw(false);
    speechJustEnded_ = false;
}

void SpriteTutorStage::talkTick()
{
    // Each tick flips the counter's parity, alternating open and resting mouth every 250 ms. At
    // the wrap 32000 → 32001 → 1, two odd values follow, so the rest picture shows for two ticks.
    mouthCounter_ = mouthCounter_ >= kMouthCounterWrap ? 1 : mouthCounter_ + 1;
    draw(false);
}

QRect SpriteTutorStage::speakerArea(int speaker) const
{
    // Empty when the tutor is hidden or the speaker is not among the areas taken at the last draw.
    if (!tutorShown())
        return {};
    for (const auto& [number, area] : speakerAreas_)
        if (number == speaker)
            return area;
    return {};
}

void SpriteTutorStage::draw(bool everything, bool asked)
{
    if (!painter_ || !tutorShown() || (instant_ && !asked))
        return;
    // Taken again on every draw, so the areas follow the tutor's position.
    speakerAreas_ = animator_.speakerAreas();
    // The mouth shows only while talking, or on the one draw after speech ended, and only with
    // sound on.
    const bool mouth = (talking_ || speechJustEnded_) && session().playSound == kTrue;
    if (painter_->draw(animator_.placements(mouth, mouthCounter_), everything) && refresh_)
        refresh_();
}
