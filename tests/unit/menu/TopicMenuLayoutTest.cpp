#include "MenuFixture.h"
#include "menu/TopicMenuLayout.h"
#include "menu/TopicMenuModel.h"

namespace {

class TopicMenuLayoutTest : public MenuFixture {
protected:
    TopicMenuModel model{db->catalogue(), db->record(), session()};
    // Both arguments are ignored, so every caption gets exactly one line height.
    static int oneLine(const std::string&, int) { return TopicMenuLayout::kLineHeight; }

    void openTo(std::initializer_list<int> entries)
    {
        // Resetting first makes each call start from the first level, whatever the earlier state
        // was.
        model.reset();
        for (int e : entries) {
            model.select(e);
            model.open(e);
        }
    }
};

TEST_F(TopicMenuLayoutTest, LinesSitOnTheirDesignPositions)
{
    openTo({});
    TopicMenuLayout layout = TopicMenuLayout::compute(model, oneLine);
    EXPECT_EQ(layout.find(1)->caption.topLeft(), QPoint(20, 54));
    // Entries 1 to 4 span y 54 to 114, which is 60 pixels over three steps.
    EXPECT_EQ(layout.find(4)->caption.top(), 114);
    // The whole-course line sits 50 pixels below entry 4, not one step further down.
    EXPECT_EQ(layout.find(5)->caption.top(), 164);  // the whole course stands apart
    EXPECT_EQ(layout.find(1)->caption.width(), 174 - 2);
    EXPECT_EQ(layout.find(1)->score.left(), 195);
    // At the first level there are no title lines, so there is nothing to join.
    EXPECT_TRUE(layout.treeLines().empty());

    openTo({1, 1, 1});
    layout = TopicMenuLayout::compute(model, oneLine);
    // At level 4 the three title lines stand 23 pixels apart. The subject title is indented to x
    // 42 and the group and topic titles to x 38.
    EXPECT_EQ(layout.find(20)->caption.topLeft(), QPoint(42, 51));
    EXPECT_EQ(layout.find(21)->caption.topLeft(), QPoint(38, 74));
    EXPECT_EQ(layout.find(22)->caption.topLeft(), QPoint(38, 97));
    // A title line's check box starts 16 pixels to the left of its caption.
    EXPECT_EQ(layout.find(20)->check.left(), 42 - 16);
    // The entries move below the titles: entry 1 starts at y 123 with caption width 134 and height
    // 14. The next entry is 20 pixels lower.
    EXPECT_EQ(layout.find(1)->caption, QRect(58, 123, 134, 14));
    EXPECT_EQ(layout.find(2)->caption.top(), 143);
    // One trunk from the topic's box and one branch per learning point.
    EXPECT_EQ(layout.treeLines().size(), 3u);
}

TEST_F(TopicMenuLayoutTest, AWrappedGroupTitlePushesTheLinesBelowItDown)
{
    openTo({1, 1});
    const auto twoLines = [](const std::string& caption, int) {
        return caption == "Fractions" ? 2 * TopicMenuLayout::kLineHeight : TopicMenuLayout::kLineHeight;
    };
    const TopicMenuLayout layout = TopicMenuLayout::compute(model, twoLines);
    // A two-line caption is 2 × 14 high, so kLineHeight is 14 here.
    EXPECT_EQ(layout.find(21)->caption.height(), 28);
    // Without wrapping, entry 1 sits at y 100 on this level. The extra 14 pixels come from the
    // wrapped group title.
    EXPECT_EQ(layout.find(1)->caption.top(), 100 + 14);

    // A wrapped subject title moves the group title and the entries down by its extra line.
    const std::string subject = model.titleCaption(TopicMenuModel::kSubjectTitle);
    const auto subjectWraps = [&subject](const std::string& caption, int) {
        return caption == subject ? 2 * TopicMenuLayout::kLineHeight : TopicMenuLayout::kLineHeight;
    };
    const TopicMenuLayout pushed = TopicMenuLayout::compute(model, subjectWraps);
    // The group title moves from 74 to 88. The entries shift by the same 14 pixels, so a wrap
    // anywhere above pushes everything below it.
    EXPECT_EQ(pushed.find(21)->caption.top(), 74 + 14);
    EXPECT_EQ(pushed.find(1)->caption.top(), 100 + 14);
}

TEST_F(TopicMenuLayoutTest, TwelveLearningPointsStillFitAboveTheGradeStrip)
{
    // Each inserted block adds a learning point followed by two records. The offset 5 + 3k puts
    // each block after the one inserted before it.
    for (int k = 0; k < 10; ++k) {
        course.map.records.insert(course.map.records.begin() + 5 + 3 * k,
                                  {{4, 3, 60 + k, "Extra " + std::to_string(k), 7}, {4, 2, 80 + k, "Question", 7},
                                   {4, 2, 500 + k, "Question", 7}});
    }
    course.install(env);
    // The model reads from the database, so after the course is reinstalled the database, the
    // learner profile and the course structure are all rebuilt.
    db = std::make_unique<CourseDataBase>(env.services, dialogs, session());
    db->newUserProfile();
    db->createCStructure();
    TopicMenuModel big(db->catalogue(), db->record(), session());
    big.reset();
    for (int e : {1, 1, 1}) {
        big.select(e);
        big.open(e);
    }
    // The two original points plus the ten inserted ones.
    ASSERT_EQ(big.entryCount(), 12);
    const TopicMenuLayout layout = TopicMenuLayout::compute(big, oneLine);
    // With twelve lines the spacing tightens so the last caption stays above kEntriesBottom, but
    // lines are never closer than one line height.
    EXPECT_LE(layout.find(12)->caption.bottom(), TopicMenuLayout::kEntriesBottom);
    EXPECT_GE(layout.find(2)->caption.top() - layout.find(1)->caption.top(), TopicMenuLayout::kLineHeight);
}

// One hit-test probe. line is 0 for parts that are not tied to a menu line, such as Go, ViewType
// and None.
struct HitCase {
    QPoint at;
    TopicMenuLayout::Part part;
    int line;
};

TEST_F(TopicMenuLayoutTest, PointsFindTheirPartOfTheMenu)
{
    openTo({1});
    const TopicMenuLayout layout = TopicMenuLayout::compute(model, oneLine);
    using P = TopicMenuLayout::Part;
    const HitCase cases[] = {
        {{48, 82}, P::Check, 1},  {{100, 82}, P::Caption, 1}, {{190, 82}, P::Caption, 1}, {{200, 82}, P::Score, 1},
        {{240, 82}, P::Score, 1}, {{60, 56}, P::Caption, 20}, {{32, 58}, P::Check, 20},   {{230, 305}, P::Go, 0},
        {{190, 305}, P::ViewType, 0}, {{100, 250}, P::None, 0}, {{5, 82}, P::None, 0},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.at.x() << "," << c.at.y());
        // Hit is compared as a whole, so both the part and the line number must match.
        EXPECT_EQ(layout.hit(c.at), (TopicMenuLayout::Hit{c.part, c.line}));
    }
}

} // namespace
