/*
 * Holds one tutor's state (each layer's picture, which actors are present, the position, the
 * current animation) and advances it frame by frame from the TutorDefinition's data. Each step
 * applies the beforeFrame rules, then the animation's tracks, closing picture and move, then the
 * afterFrame rules. The last frame ends the animation and may remove an actor. placements turns
 * the layers into frame files and page positions with the speaker's mouth, and speakerAreas gives
 * click rectangles at the current position. The definition is kept by pointer, so it must outlive
 * the animator or be replaced through reset.
 */
#include "presenter/TutorAnimator.h"
#include <algorithm>
#include <cstdint>

TutorAnimator::TutorAnimator(const TutorDefinition& tutor) : tutor_(&tutor) { reset(tutor); }

void TutorAnimator::reset(const TutorDefinition& tutor)
{
    tutor_ = &tutor;
    layers_.assign(tutor.rows.size(), std::string());
    // At least three flags, so actors 1 and 2 can be marked even with a shorter actorLayers table.
    present_.assign(std::max<size_t>(tutor.actorLayers.size(), 3), false);
    for (int actor : tutor.presentAtStart)
        if (actor > 0 && actor < static_cast<int>(present_.size()))
            present_[static_cast<size_t>(actor)] = true;
    current_ = nullptr;
    counter_ = 0;
    x_ = kStartX;
    y_ = kStartY;
    speaker_ = 1;
    for (const auto& [row, picture] : tutor.restPose)
        set(row, picture);
    // Both rule sets run once, so the resting pose is completed the way a frame would complete it.
    apply(tutor.beforeFrame);
    apply(tutor.afterFrame);
}

bool TutorAnimator::present(int actor) const
{
    // Actor 0 is always present; negative or out-of-table actors never are.
    return actor == 0 || (actor > 0 && actor < static_cast<int>(present_.size()) && present_[static_cast<size_t>(actor)]);
}

void TutorAnimator::set(int row, const std::string& picture)
{
    // Out-of-range rows and the mouth row are ignored; the mouth is only placed by placements.
    if (row >= 0 && row < rowCount() && !tutor_->rows[static_cast<size_t>(row)].mouth)
        layers_[static_cast<size_t>(row)] = picture;
}

bool TutorAnimator::inUse(int row) const { return row >= 0 && row < rowCount() && !layer(row).empty(); }

void TutorAnimator::apply(const std::vector<TutorLayerRule>& rules)
{
    for (const TutorLayerRule& rule : rules) {
        if (!present(rule.actor))
            continue;
        // An out-of-range layer counts as empty. With no listed layers, AnyEmpty never holds and
        // NoneEmpty always does.
        const bool anyEmpty = std::any_of(rule.layers.begin(), rule.layers.end(), [&](int row) { return !inUse(row); });
        const bool holds = rule.test == TutorLayerRule::Test::Always || (rule.test == TutorLayerRule::Test::AnyEmpty && anyEmpty) ||
                           (rule.test == TutorLayerRule::Test::NoneEmpty && !anyEmpty);
        if (!holds)
            continue;
        // Rules apply in order, so a later rule sees, and may overwrite, what an earlier one set.
        for (const auto& [row, picture] : rule.set)
            set(row, picture);
    }
}

void TutorAnimator::announce(const TutorAnimationDef& animation)
{
    if (animation.appears > 0 && animation.appears < static_cast<int>(present_.size()))
        present_[static_cast<size_t>(animation.appears)] = true;
    if (animation.speaker > 0)
        speaker_ = animation.speaker;
}

void TutorAnimator::start(const TutorAnimationDef& animation)
{
    current_ = &animation;
    // Does not announce; that already happened when the animation was queued.
    counter_ = 0;
}

bool TutorAnimator::step(const TutorAnimationDef* next)
{
    if (!current_)
        return true;
    const TutorAnimationDef& a = *current_;
    apply(tutor_->beforeFrame);
    const int k = counter_;
    for (const LayerTrack& track : a.tracks)
        if (!track.pictures.empty())
            set(track.layer, track.pictures[static_cast<size_t>(k) % track.pictures.size()]);
    // With frames at 0 or 1 the first step is already the last.
    const bool lastFrame = k + 1 >= a.frames;
    // "The same animation again" is judged by number.
    if (lastFrame && a.closing.layer >= 0 && !(next && next->number == a.number))
        set(a.closing.layer, a.closing.picture);
    if (!a.moves.empty())
        x_ = static_cast<std::int16_t>(x_ + a.moves[static_cast<size_t>(k) % a.moves.size()]);
    counter_ = static_cast<std::int16_t>(counter_ + 1);
    apply(tutor_->afterFrame);
    if (!lastFrame)
        return false;
    // Runs after the afterFrame rules, so the vanished actor's cleared layers stay empty until the
    // next frame's rules.
    if (a.vanishes > 0 && a.vanishes < static_cast<int>(present_.size())) {
        present_[static_cast<size_t>(a.vanishes)] = false;
        if (a.vanishes < static_cast<int>(tutor_->actorLayers.size()))
            for (int row : tutor_->actorLayers[static_cast<size_t>(a.vanishes)])
                set(row, std::string());
    }
    current_ = nullptr;
    return true;
}

void TutorAnimator::finish(const TutorAnimationDef* next)
{
    // Steps until the current animation's last frame; nothing happens without a current animation.
    while (current_ && !step(next)) {
    }
}

const TutorMouth* TutorAnimator::mouth() const
{
    for (const TutorMouth& m : tutor_->mouths)
        if (m.speaker == speaker_)
            return &m;
    // Falls back to the first mouth when none belongs to the speaker; nullptr only when the tutor
    // has no mouths.
    return tutor_->mouths.empty() ? nullptr : &tutor_->mouths.front();
}

std::vector<TutorPlacement> TutorAnimator::placements(bool mouthShown, int mouthCounter) const
{
    std::vector<TutorPlacement> out(tutor_->rows.size());
    const QPoint origin(x_, y_);
    for (size_t i = 0; i < tutor_->rows.size(); ++i) {
        const TutorLayerRow& row = tutor_->rows[i];
        if (row.mouth) {
            const TutorMouth* m = mouth();
            // Otherwise the mouth row keeps an empty placement and nothing is drawn there.
            if (!mouthShown || !m)
                continue;
            QPoint at = origin + m->offset;
            if (inUse(m->shiftLayer)) {
                const std::string& shown = layer(m->shiftLayer);
                // The mouth shifts only while its shift layer shows one of the listed pictures.
                if (std::find(m->shiftPictures.begin(), m->shiftPictures.end(), shown) != m->shiftPictures.end())
                    at += m->shift;
            }
            out[i] = {mouthCounter % 2 == 0 ? m->open : m->rest, at};
            continue;
        }
        const std::string& name = layers_[i];
        if (name.empty())
            continue;
        // rfind from position 0 is a prefix test on the layer's picture name.
        const bool alternative = inUse(row.altWhileLayerInUse) ||
                                 (!row.altWhilePrefix.empty() && name.rfind(row.altWhilePrefix, 0) == 0);
        // Layers hold bare names; the extension is added only here.
        out[i] = {name + tutor_->frameExtension, origin + (alternative ? row.altOffset : row.offset)};
    }
    return out;
}

std::vector<std::pair<int, QRect>> TutorAnimator::speakerAreas() const
{
    std::vector<std::pair<int, QRect>> areas;
    for (const TutorSpeakerArea& s : tutor_->speakers)
        areas.emplace_back(s.speaker, QRect(QPoint(x_, y_) + s.offset, QSize(kSpeakerWidth, kSpeakerHeight)));
    return areas;
}
