#pragma once
#include "course/CoursePosition.h"
#include <optional>
#include <string>
#include <string_view>
#include <variant>

class CourseTree;

// One learning point or question opened on its own ("learning/ID7", "question/ID31"), so that a
// course author sees it as a pupil of a tier would. The course walk finds it: run-selected mode
// limited to its learning point, and for a question the learning point's question toggle set to
// the question wanted.
struct PreviewItem {
    int nodeType = 0;   // kLearningPoint or kQuestion
    int scriptId = 0;
    int tier = 0;       // 1, 2 or 4; 0: the first tier (Higher, Intermediate, Foundation) it is for

    // "learning/ID7", "question/ID31" (any letter case, "\" or "/", ".txt" allowed); nothing when
    // the text names no learning point or question.
    static std::optional<PreviewItem> parse(std::string_view text);
    // "learning point ID7" / "question ID31", for messages.
    std::string name() const;
};

// Where the walk finds a preview item.
struct PreviewPlace {
    int node = 0;                 // the item's node number
    int tier = 0;                 // the learner's tier to preview with
    CoursePosition position;      // the walk target: the item's learning point as the walk counts it
    int questionToggle = 0;       // a question: 1 when it is the second of its learning point
    bool question = false;
};

// The place, or why a pupil of the tier never meets the item (a sentence for the author).
std::variant<PreviewPlace, std::string> locatePreviewItem(const CourseTree& tree, const PreviewItem& item);
