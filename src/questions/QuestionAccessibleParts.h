#pragma once
#include "platform/accessibility/AccessiblePart.h"
#include <vector>

class QuestionEngine;

// What a screen reader finds on the question page on show: its text, each answer field as an
// editable text named by the words before it (with the words after it, such as a unit, and after
// marking whether it was right and the answer shown), the key-step field, then what can be put
// into a field or clicked (items, word tiles, hot spots) and the three icons.
class QuestionAccessibleParts {
public:
    static constexpr int kAnswerName = 291;
    static constexpr int kPictureName = 292;
    static constexpr int kNextQuestionName = 293;
    static constexpr int kForwardName = 287;
    static constexpr int kBackwardName = 288;
    static constexpr int kKeyStepsName = 16;
    static constexpr int kReturnToMenuName = 31;
    static constexpr int kRightText = 158;
    static constexpr int kWrongText = 159;

    enum class Kind { PageText, Field, KeyStepField, Item, Tile, HotSpot, Icon };
    struct Target {
        Kind kind = Kind::PageText;
        int index = 0;   // field, item or tile number; hot spot index; QuestionIcons::Icon
        bool operator==(const Target&) const = default;
    };

    explicit QuestionAccessibleParts(QuestionEngine& engine);

    const std::vector<AccessiblePart>& parts() const { return parts_; }
    const std::vector<Target>& targets() const { return targets_; }
    int find(Target target) const;
    // What Ctrl+Tab goes round: the things that can be put into a field or clicked, in page order.
    std::vector<Target> pickables() const;

private:
    std::vector<AccessiblePart> parts_;
    std::vector<Target> targets_;

    void add(AccessiblePart part, Target target);
    void addPageText(QuestionEngine& engine);
    void addFields(QuestionEngine& engine);
    void addPickables(QuestionEngine& engine);
    void addIcons(QuestionEngine& engine);
};
