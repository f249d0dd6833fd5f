/*
 * Checks the help-file reader and the viewer built on it. HelpFile::parse turns a line-based text
 * into numbered topics. The text uses '@' directives, joined paragraphs, '- ' list items, and
 * '#'-delimited styled runs and links. Each bad line is recorded as a problem instead of aborting,
 * and topicOrFallback answers for topics the file lacks. Further tests load the help files from
 * the source tree, require every topic number a window asks for, and require every link to
 * resolve. HelpViewerQt is then driven on a small written file, both as a popup and as a page
 * window with back history.
 */
#include "platform/HelpFile.h"
#include "platform/HelpViewer.h"
#include "platform/widgets/HelpViewerHtml.h"
#include "platform/widgets/HelpViewerPopup.h"
#include "platform/widgets/HelpViewerQt.h"
#include "platform/widgets/HelpViewerWindow.h"
#include "support/QtTestApp.h"
#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <random>

namespace fs = std::filesystem;
using Style = HelpSpan::Style;

namespace {
// Throws instead of returning null, so a missing topic stops the test with its number rather than
// dereferencing null.
const HelpTopic& topicOf(const HelpFile& file, int number)
{
    const HelpTopic* topic = file.find(number);
    if (!topic)
        throw std::runtime_error("topic " + std::to_string(number) + " missing");
    return *topic;
}

// Keeps only the line numbers, so a damaged file's problems compare as a short list.
std::vector<int> problemLines(const HelpFile& file)
{
    std::vector<int> lines;
    for (const auto& p : file.problems())
        lines.push_back(p.line);
    return lines;
}
} // namespace

TEST(HelpFileTest, ReadsTitlesParagraphsListsStylesAndLinks)
{
    // Lines end in CRLF, and the ';' line is a comment that raises no problem. The two text lines
    // join into one paragraph with a single space. A blank line ends a paragraph, and each '- '
    // line is its own list paragraph. "#X20,see twenty#" links to 20 with the text after the
    // comma.
    const HelpFile file = HelpFile::parse("; comment\r\n"
                                          "@title Screen help\r\n"
                                          "@contents 20\r\n"
                                          "@topic 10 First\r\n"
                                          "One line\r\n"
                                          "and the next.\r\n"
                                          "\r\n"
                                          "- item #bbold# and #X20,see twenty#\r\n"
                                          "- #X20#\r\n"
                                          "@topic 20 Second \xA3 pounds\r\n"
                                          "x#p2# #Uboth# #iit# #uu# #Lhead#\r\n");
    EXPECT_TRUE(file.problems().empty());
    EXPECT_EQ(file.title(), "Screen help");
    EXPECT_EQ(file.contentsTopic(), 20);
    EXPECT_EQ(file.topicNumbers(), (std::vector<int>{10, 20}));

    const HelpTopic& first = topicOf(file, 10);
    EXPECT_EQ(first.title, "First");
    ASSERT_EQ(first.paragraphs.size(), 3u);
    // A paragraph is {list item, spans}, and a span is {style, text, link target}, with a target
    // of 0 for anything but a link.
    EXPECT_EQ(first.paragraphs[0], (HelpParagraph{false, {{Style::Plain, "One line and the next.", 0}}}));
    EXPECT_EQ(first.paragraphs[1], (HelpParagraph{true,
                                                  {{Style::Plain, "item ", 0},
                                                   {Style::Bold, "bold", 0},
                                                   {Style::Plain, " and ", 0},
                                                   {Style::Link, "see twenty", 20}}}));
    // A link with no comma still records its target but has empty text.
    EXPECT_EQ(first.paragraphs[2], (HelpParagraph{true, {{Style::Link, "", 20}}}));
    // Topic 20 is linked twice in this topic but listed once, so links() gives each target once.
    EXPECT_EQ(first.links(), (std::vector<int>{20}));

    const HelpTopic& second = topicOf(file, 20);
    EXPECT_EQ(second.title, "Second \xA3 pounds");   // bytes kept as they are in the file
    // The codes p, U, i, u and L map in order to Raised, BoldUnderline, Italic, Underline and
    // Heading. The plain text between them is filtered out here.
    const std::vector<Style> styles = [&] {
        std::vector<Style> out;
        for (const auto& s : second.paragraphs.at(0).spans)
            if (s.style != Style::Plain)
                out.push_back(s.style);
        return out;
    }();
    EXPECT_EQ(styles, (std::vector<Style>{Style::Raised, Style::BoldUnderline, Style::Italic, Style::Underline,
                                          Style::Heading}));
}

// topics lists the topics expected to survive, and problemLines lists the 1-based lines expected
// to be reported.
struct DamagedCase {
    const char* name;
    std::string text;
    std::vector<int> topics;
    std::vector<int> problemLines;
};

class HelpFileDamageTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(HelpFileDamageTest, KeepsTheGoodTopicsAndNamesTheBadLines)
{
    const auto& c = GetParam();
    const HelpFile file = HelpFile::parse(c.text);
    EXPECT_EQ(file.topicNumbers(), c.topics);
    EXPECT_EQ(problemLines(file), c.problemLines);
}

// The cases show these rules. A bad @topic line is reported, its topic is dropped along with the
// body under it, and later topics survive. Valid numbers run from 1 to 99999. A duplicate keeps
// the first and reports the later line. Stray text before the first topic is reported once, at its
// first line. A topic with no title is kept but reported. A bare CR also ends a line.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpFileDamageTest,
    ::testing::Values(
        DamagedCase{"NumberNotDigits", "@topic abc Title\nlost body\n@topic 5 Good\ntext\n", {5}, {1}},
        DamagedCase{"NumberZero", "@topic 0 Zero\n@topic 1 One\n", {1}, {1}},
        DamagedCase{"NumberTooLarge", "@topic 100000 Big\n@topic 99999 Largest\n", {99999}, {1}},
        DamagedCase{"NegativeNumber", "@topic -4 Minus\n", {}, {1}},
        DamagedCase{"NoNumberAtAll", "@topic\n@topic 3 Three\n", {3}, {1}},
        DamagedCase{"DuplicateKeepsFirst", "@topic 7 A\na\n@topic 7 B\nb\n@topic 8 C\n", {7, 8}, {3}},
        DamagedCase{"UnknownDirectiveBeforeTopics", "@colour red\n@topic 2 Two\n", {2}, {1}},
        DamagedCase{"TextBeforeFirstTopicOnce", "stray\nmore stray\n@topic 2 Two\n", {2}, {1}},
        DamagedCase{"TopicWithoutTitle", "@topic 4\nbody\n", {4}, {1}},
        DamagedCase{"BadLinkNumber", "@topic 1 One\nsee #X1a,this#\n", {1}, {2}},
        DamagedCase{"ContentsNamesMissingTopic", "@contents 50\n@topic 1 One\n", {1}, {1}},
        DamagedCase{"BadContentsNumber", "@contents many\n@topic 1 One\n", {1}, {1}},
        DamagedCase{"CarriageReturnsOnly", "@topic 1 One\rtext\r@topic 2 Two\r", {1, 2}, {}},
        DamagedCase{"EmptyFile", "", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A run that never closes keeps its style to the end of the paragraph's text. A trailing lone '#'
// stays as text. An unknown code letter is dropped and its text shown plain.
TEST(HelpFileTest, RunsThatAreCutShortShowTheirText)
{
    const HelpFile file = HelpFile::parse("@topic 1 One\nplain #bbold to the end\n\nlone hash #\n\n#Qodd code#\n");
    const HelpTopic& topic = topicOf(file, 1);
    ASSERT_EQ(topic.paragraphs.size(), 3u);
    EXPECT_EQ(topic.paragraphs[0].spans,
              (std::vector<HelpSpan>{{Style::Plain, "plain ", 0}, {Style::Bold, "bold to the end", 0}}));
    EXPECT_EQ(topic.paragraphs[1].spans, (std::vector<HelpSpan>{{Style::Plain, "lone hash #", 0}}));
    EXPECT_EQ(topic.paragraphs[2].spans, (std::vector<HelpSpan>{{Style::Plain, "odd code", 0}}));
}

TEST(HelpFileTest, ContentsDefaultsToTheFirstTopicOfTheFile)
{
    // With no @contents, the contents is the first topic in file order, here 30 rather than the
    // lower 4. An empty file gives 0.
    EXPECT_EQ(HelpFile::parse("@topic 30 A\n@topic 4 B\n").contentsTopic(), 30);
    EXPECT_EQ(HelpFile::parse("").contentsTopic(), 0);
}

TEST(HelpFileTest, MissingTopicFallsBackToTopic9999OfTheFile)
{
    // Asking for 555, which the file lacks, returns the file's own topic 9999 with its title.
    const HelpFile file = HelpFile::parse("@topic 1 One\n@topic 9999 Nothing here\nSorry.\n");
    EXPECT_EQ(file.topicOrFallback(1).title, "One");
    const HelpTopic fallback = file.topicOrFallback(555);
    EXPECT_EQ(fallback.number, 9999);
    EXPECT_EQ(fallback.title, "Nothing here");
}

TEST(HelpFileTest, FileWithoutTopic9999StillGivesAClearAnswer)
{
    // Both a file without 9999 and a file that could not be read give a fallback numbered
    // kNoHelpTopic, with a fixed title and some text.
    for (const HelpFile& file : {HelpFile::parse("@topic 1 One\n"), HelpFile::load("/no/such/folder/quorvanta.hlp")}) {
        const HelpTopic fallback = file.topicOrFallback(207);
        EXPECT_EQ(fallback.number, HelpFile::kNoHelpTopic);
        EXPECT_EQ(fallback.title, "No help for this item");
        ASSERT_FALSE(fallback.paragraphs.empty());
    }
    const HelpFile missing = HelpFile::load("/no/such/folder/quorvanta.hlp");
    ASSERT_EQ(missing.problems().size(), 1u);
    EXPECT_EQ(missing.problems()[0].line, 0);
}

TEST(HelpFileTest, RandomBytesNeverBreakTheReader)
{
    // The fixed seed makes every run feed the same bytes, so a failure can be repeated.
    std::mt19937 random(12345);
    const std::string alphabet = "@topic 12\r\n#bXx,;- \x00\xff\x80";
    for (int round = 0; round < 300; ++round) {
        std::string bytes(static_cast<std::size_t>(random() % 400), ' ');
        for (char& c : bytes)
            c = (random() % 3 == 0) ? static_cast<char>(random() % 256) : alphabet[random() % alphabet.size()];
        const HelpFile file = HelpFile::parse(bytes);
        // Whatever topics survive must have numbers from 1 to kLargestTopic.
        for (int n : file.topicNumbers()) {
            EXPECT_GE(n, 1);
            EXPECT_LE(n, HelpFile::kLargestTopic);
        }
        EXPECT_EQ(file.topicOrFallback(424242).number, HelpFile::kNoHelpTopic);
    }
}

struct TopicTextCase {
    std::string text;
    int topic;
};

class HelpTopicFromTextTest : public ::testing::TestWithParam<TopicTextCase> {};

// A topic is named only by text that is wholly a positive whole number, allowing blanks and line
// ends around it. Words, trailing letters, zero, a minus sign and empty text all give 9999.
TEST_P(HelpTopicFromTextTest, NumbersOr9999)
{
    EXPECT_EQ(HelpViewer::topicFromText(GetParam().text), GetParam().topic);
}

INSTANTIATE_TEST_SUITE_P(Cases, HelpTopicFromTextTest,
                         ::testing::Values(TopicTextCase{"207", 207}, TopicTextCase{" 254 \r\n", 254},
                                           TopicTextCase{"Help is not available on this item yet.", 9999},
                                           TopicTextCase{"Help", 9999}, TopicTextCase{"units", 9999},
                                           TopicTextCase{"12x", 9999}, TopicTextCase{"0", 9999},
                                           TopicTextCase{"-3", 9999}, TopicTextCase{"", 9999}));

// --- The shipped help files -----------------------------------------------------------------

namespace {
// The shipped help files are read from resources/help under QV_SOURCE_DIR.
fs::path shippedHelp(const char* name) { return fs::path(QV_SOURCE_DIR) / "resources" / "help" / name; }

// Every "What's this?" number that a window of the program asks for.
const std::vector<int>& screenTopicsUsed()
{
    // Built once, on the first call. The fixed list is followed by the calculator key numbers and
    // 400 to 409.
    static const std::vector<int> topics = [] {
        std::vector<int> t = {
            202, 203, 204, 205, 206,              // tutors (speaker areas)
            207, 208, 209, 210, 211, 212,         // utility icons on the desk
            213, 214,                             // new-learner dialog
            215,                                  // the topic menu's go button
            216, 217, 218, 219, 220, 221, 222,    // topic-menu entries by level
            244, 253, 254,                        // score labels, whole course / exam, tick-box menu
            224, 225, 226, 227,                   // run-mode dialog
            228, 229, 230, 231, 232, 241, 242, 245,   // learning point, key-step menu and words, hot spots
            233, 234, 235, 249, 250, 251, 252, 258, 259,  // question page
            246, 247, 248,                        // equation editor menus
            243, 255, 256, 257,                   // preferences dialog
            9999};
        for (int key : {70, 71, 72, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93})
            t.push_back(key);                     // calculator keys
        for (int key = 400; key <= 409; ++key)
            t.push_back(key);
        return t;
    }();
    return topics;
}

// Every link in every topic must name a topic of the same file. A broken link is reported with its
// source topic, and checking carries on.
void expectLinksResolve(const HelpFile& file, const char* name)
{
    for (int n : file.topicNumbers()) {
        for (int target : file.find(n)->links())
            EXPECT_NE(file.find(target), nullptr) << name << ": topic " << n << " links to missing topic " << target;
    }
}
} // namespace

TEST(ShippedHelpFilesTest, ScreenHelpHasEveryTopicTheProgramShows)
{
    const HelpFile file = HelpFile::load(shippedHelp(HelpViewer::kScreenHelpFile));
    // File problems count as failures too, each with its line. The loop goes on, so all of them
    // are shown together.
    for (const auto& p : file.problems())
        ADD_FAILURE() << "quorvanta.hlp line " << p.line << ": " << p.message;
    for (int topic : screenTopicsUsed()) {
        const HelpTopic* found = file.find(topic);
        // ASSERT stops at the first missing topic, because the next checks would dereference null.
        ASSERT_NE(found, nullptr) << "topic " << topic << " is missing";
        EXPECT_FALSE(found->title.empty()) << topic;
        EXPECT_FALSE(found->paragraphs.empty()) << "topic " << topic << " has no text";
    }
    expectLinksResolve(file, "quorvanta.hlp");
}

TEST(ShippedHelpFilesTest, TutorialHasItsContentsAndTheEquationEditorPage)
{
    const HelpFile file = HelpFile::load(shippedHelp(HelpViewer::kTutorialFile));
    for (const auto& p : file.problems())
        ADD_FAILURE() << "tutorial.hlp line " << p.line << ": " << p.message;
    EXPECT_EQ(file.contentsTopic(), HelpViewer::kTutorialContents);
    ASSERT_NE(file.find(HelpViewer::kTutorialContents), nullptr);
    ASSERT_NE(file.find(HelpViewer::kEquationEditorHelp), nullptr);
    EXPECT_FALSE(file.find(HelpViewer::kEquationEditorHelp)->links().empty());
    expectLinksResolve(file, "tutorial.hlp");
    // Every page of the tutorial can be reached from its contents.
    std::vector<int> reached = {file.contentsTopic()};
    // A walk over the links, starting from the contents. reached grows while it is scanned, and
    // indexing instead of iterators keeps the loop valid across push_back.
    for (std::size_t i = 0; i < reached.size(); ++i) {
        for (int target : file.find(reached[i])->links())
            if (std::find(reached.begin(), reached.end(), target) == reached.end())
                reached.push_back(target);
    }
    std::sort(reached.begin(), reached.end());
    // Compared with every topic number, so a page that no link reaches shows up as a difference.
    EXPECT_EQ(reached, file.topicNumbers());
}

// --- The viewer on screen ------------------------------------------------------------------

class HelpViewerTest : public ::testing::Test {
protected:
    // The application must exist before the viewer makes widgets. The file has contents 1 linking
    // to 207 and 208, plus its own topic 9999.
    void SetUp() override
    {
        ensureQtApplication();
        std::ofstream(folder() / "screen.hlp", std::ios::binary)
            << "@title Test help\n@contents 1\n@topic 1 Contents\nSee #X207# and #X208,units#.\n"
               "@topic 207 The calculator\nA calculator.\n@topic 208 Units\nSome units.\n"
               "@topic 9999 No help\nNothing more to say.\n";
    }
    fs::path folder() const { return fs::path(dir.path().toStdString()); }
    QTemporaryDir dir;
};

TEST_F(HelpViewerTest, PopupShowsTheTopicAndClosesOnAKey)
{
    HelpViewerQt viewer(folder());
    viewer.showPopupAt("screen.hlp", 207, QPoint(100, 100));
    // A QPointer is used because the key may delete the popup, so the last check accepts a popup
    // that is either deleted or hidden.
    QPointer<HelpViewerPopup> popup = viewer.popup();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->document().toPlainText().startsWith("The calculator"));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(popup.data(), &key);
    EXPECT_TRUE(!popup || !popup->isVisible());
}

TEST_F(HelpViewerTest, PopupOfAnUnknownTopicShowsTheNoHelpTopic)
{
    HelpViewerQt viewer(folder());
    // 4711 is not in the file, so the file's own topic 9999, titled "No help", is shown.
    viewer.showPopupAt("screen.hlp", 4711, QPoint(10, 10));
    ASSERT_TRUE(viewer.popup());
    EXPECT_TRUE(viewer.popup()->document().toPlainText().startsWith("No help"));
    viewer.popup()->close();
}

TEST_F(HelpViewerTest, PageFollowsLinksGoesBackAndShowsContents)
{
    HelpViewerQt viewer(folder());
    viewer.showPage("screen.hlp", 207);
    HelpViewerWindow* window = viewer.window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->currentTopic(), 207);
    // A page opened directly has no history to go back to.
    EXPECT_FALSE(window->canGoBack());
    EXPECT_TRUE(window->browser()->toPlainText().contains("A calculator."));

    window->showContents();
    EXPECT_EQ(window->currentTopic(), 1);
    // The rendered HTML must contain the same link text that HelpViewerHtml::linkTo produces for
    // 208.
    EXPECT_TRUE(window->browser()->toHtml().contains(HelpViewerHtml::linkTo(208)));
    window->followLink(208);
    EXPECT_EQ(window->currentTopic(), 208);
    // The history is 207, then the contents, then 208, so two steps back return to 207, which has
    // nothing before it.
    window->goBack();
    window->goBack();
    EXPECT_EQ(window->currentTopic(), 207);
    EXPECT_FALSE(window->canGoBack());
    window->close();
}

TEST_F(HelpViewerTest, MissingHelpFileStillOpensAPage)
{
    HelpViewerQt viewer(folder());
    // nothing.hlp does not exist, yet a page still opens with the built-in fallback text.
    viewer.showPage("nothing.hlp", 1);
    ASSERT_NE(viewer.window(), nullptr);
    EXPECT_TRUE(viewer.window()->browser()->toPlainText().contains("no help for this item"));
    viewer.window()->close();
}
