#pragma once
#include "presenter/TutorDefinition.h"
#include <QPoint>
#include <QRect>
#include <string>
#include <utility>
#include <vector>

// Where one row of the tutor is drawn: the frame file (with its extension; empty draws nothing)
// and its top-left corner on the page.
struct TutorPlacement {
    std::string file;
    QPoint at;
    bool operator==(const TutorPlacement&) const = default;
};

// The frame step: one routine that moves any tutor through its animations by reading its
// definition (layer rules, tracks, moves, closing pictures, actors). It only keeps the state of
// the tutor; timers and drawing belong to the stage.
class TutorAnimator {
public:
    static constexpr int kStartX = 15;
    static constexpr int kStartY = 236;
    static constexpr int kSpeakerWidth = 50;
    static constexpr int kSpeakerHeight = 80;

    explicit TutorAnimator(const TutorDefinition& tutor);

    // A new learning point: the tutor's resting pose at (kStartX, kStartY), speaker 1, no animation.
    void reset(const TutorDefinition& tutor);
    const TutorDefinition& tutor() const { return *tutor_; }

    // The animation joined the queue: its actor is on stage from now on and the speech that follows
    // is his.
    void announce(const TutorAnimationDef& animation);
    // Frame counter back to 0 for this animation.
    void start(const TutorAnimationDef& animation);
    // Computes the next frame. `next` is the animation waiting next in the queue (or none). True
    // when this was the animation's last frame; the animation is then over.
    bool step(const TutorAnimationDef* next);
    // Runs the rest of the current animation at once.
    void finish(const TutorAnimationDef* next);

    const TutorAnimationDef* current() const { return current_; }
    int frameCounter() const { return counter_; }
    int x() const { return x_; }
    int y() const { return y_; }
    int speaker() const { return speaker_; }
    bool present(int actor) const;
    int rowCount() const { return static_cast<int>(layers_.size()); }
    const std::string& layer(int row) const { return layers_.at(static_cast<size_t>(row)); }

    // Every row in drawing order. The mouth row shows the speaker's mouth when `mouthShown`: the
    // open picture while mouthCounter is even, the resting one while it is odd.
    std::vector<TutorPlacement> placements(bool mouthShown, int mouthCounter) const;
    // The speakers' click areas: speaker number and rectangle.
    std::vector<std::pair<int, QRect>> speakerAreas() const;

private:
    const TutorDefinition* tutor_;
    std::vector<std::string> layers_;
    std::vector<bool> present_;
    const TutorAnimationDef* current_ = nullptr;
    int counter_ = 0;
    int x_ = kStartX;
    int y_ = kStartY;
    int speaker_ = 1;

    void apply(const std::vector<TutorLayerRule>& rules);
    void set(int row, const std::string& picture);
    bool inUse(int row) const;
    const TutorMouth* mouth() const;
};
