#pragma once
#include <string>
#include <vector>

struct LearnerRecord;
struct SessionState;

// What the exam-score page says: how far the exam has got, the weighted score so far and its
// grade, or that no exam has been started. Lines are code-page-1252 text with their top in pixels.
class ExamScorePage {
public:
    static constexpr int kLeft = 10;
    static constexpr int kFirstTop = 10;
    static constexpr int kGap = 10;           // between one line's foot and the next line
    static constexpr int kNoExamTop = 30;
    static constexpr float kNotAnswered = 255.0f;

    struct Line {
        int top = 0;
        std::string text;
        bool operator==(const Line&) const = default;
    };

    // lineHeight is the height of one line of the page's type.
    static std::vector<Line> lines(const LearnerRecord& record, const SessionState& state, int lineHeight);
    // 100 x the weighted score of the answered questions / the weight of all 16; 0 without weights.
    static double percentage(const LearnerRecord& record);
    // The first line: how many questions have been answered.
    static std::string progressText(int examPosition);
    // A number with two decimals and the session's decimal separator.
    static std::string twoDecimals(double value, char separator);
};
