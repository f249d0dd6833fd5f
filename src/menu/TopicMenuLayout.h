#pragma once
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <string>
#include <vector>

class TopicMenuModel;

// Where everything of the topic menu lies, in pixels of the window: the course title, the title
// lines with their icons, the entry lines with check box, caption, score and grade, the tree
// lines, the overall grade line, the score-view icon and the "go" button. Also answers which part
// of the menu a point is on.
class TopicMenuLayout {
public:
    static constexpr QSize kSize{261, 321};
    static constexpr int kScoreLeft = 195;
    static constexpr int kGradeLeft = 229;
    static constexpr int kScoreColumn = 192;   // captions end here
    static constexpr int kCheckSize = 13;
    static constexpr int kCheckGap = 16;       // a check box sits this far left of its caption
    static constexpr int kLineHeight = 14;
    static constexpr int kRowPitch = 20;
    static constexpr int kLevelStep = 23;
    static constexpr int kWholeCourseDrop = 30;
    static constexpr int kEntriesBottom = 290;  // the grade strip starts below
    static constexpr QRect kGo{209, 295, 44, 22};
    static constexpr QRect kViewType{179, 294, 24, 24};
    static constexpr QRect kGradeLine{10, 299, 165, 16};
    static constexpr QPoint kMainTitle{30, 11};
    static constexpr QPoint kMainGraphic{8, 14};

    struct Line {
        int line = 0;        // entry number 1-n, or 20/21/22 for a title line
        QRect caption;       // where the caption is drawn and clicked
        QRect check;
        QRect score;
        QRect grade;
        QPoint graphicAt;    // title lines only
        int graphic = -1;    // titleGraphic number, -1 none
    };

    enum class Part { None, Check, Caption, Score, Go, ViewType };
    struct Hit {
        Part part = Part::None;
        int line = 0;
        bool operator==(const Hit&) const = default;
    };

    // Measures a title caption: its height when wrapped to the given width (one line is
    // kLineHeight). The window passes its font's measure; tests pass a fixed one.
    using TitleHeight = std::function<int(const std::string& caption, int width)>;

    static TopicMenuLayout compute(const TopicMenuModel& model, const TitleHeight& titleHeight);

    const std::vector<Line>& lines() const { return lines_; }
    const Line* find(int line) const;
    const std::vector<QLine>& treeLines() const { return treeLines_; }
    Hit hit(QPoint at) const;

    static int captionLeft(int level);
    static int captionWidth(int level);

private:
    std::vector<Line> lines_;
    std::vector<QLine> treeLines_;
};
