#pragma once
#include "platform/accessibility/AccessiblePart.h"
#include <vector>

class LearningPointEngine;

// What a screen reader finds on a learning-point page: the page's text first, the four panel
// buttons and the tutor, then the words that do something (help, link and key-step words) and the
// hot spots of the key point on show. Each part comes with what it stands for, so that the window
// can carry out its action and move the keyboard from one to the next.
class LearningPointAccessibleParts {
public:
    // Program texts of the names.
    static constexpr int kForwardName = 287;
    static constexpr int kBackwardName = 288;
    static constexpr int kKeyStepsName = 16;
    static constexpr int kDoQuestionName = 289;
    static constexpr int kTutorName = 290;
    static constexpr int kPictureName = 292;

    enum class Kind { PageText, HelpWord, LinkWord, KeyWord, HotSpot, Tutor, PanelButton };
    struct Target {
        Kind kind = Kind::PageText;
        int index = 0;   // word position, hot spot index, speaker or panel button
    };

    explicit LearningPointAccessibleParts(LearningPointEngine& engine);

    const std::vector<AccessiblePart>& parts() const { return parts_; }
    const std::vector<Target>& targets() const { return targets_; }
    // The part that stands for a target; -1 when it is not on the page.
    int find(Kind kind, int index = 0) const;

private:
    std::vector<AccessiblePart> parts_;
    std::vector<Target> targets_;

    void add(AccessiblePart part, Target target);
};
