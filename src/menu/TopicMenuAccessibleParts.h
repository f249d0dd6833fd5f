#pragma once
#include "platform/accessibility/AccessiblePart.h"
#include <vector>

class frmOptionControl;

// What a screen reader finds in the topic menu: the course title, the score-view and "go"
// buttons, the overall grade, then one list item per line (the title lines of the path so far and
// the entries), each with its tick, its score and grade, and grey lines unavailable. The selected
// line is the one selected and, while the menu has the keyboard on its lines, focused.
class TopicMenuAccessibleParts {
public:
    static constexpr int kGoName = 286;
    // Fixed parts, before the lines.
    enum Fixed { CourseTitle, ScoreView, Go, GradeLine, FixedCount };

    explicit TopicMenuAccessibleParts(const frmOptionControl& menu);

    const std::vector<AccessiblePart>& parts() const { return parts_; }
    // The menu line (entry 1-n or title line 20-22) a part stands for; 0 for the fixed parts.
    int lineOf(int part) const;
    // The part of a menu line; -1 when the line is not shown.
    int partOf(int line) const;

private:
    std::vector<AccessiblePart> parts_;
    std::vector<int> lines_;
};
