/*
 * Drives the index window through real mouse and key events sent straight to its widgets. The
 * fixture writes a search file mapping keywords to topics and course positions, opens the window
 * with a callback that counts unloads, and reads results from the recorded run calls and the
 * script's index position. Because the window unloads itself through deferred deletion, gone()
 * flushes those events before checking the guarded pointer. Tests cover the tree tab, the keyword
 * tab, the topic-choice dialog, exam mode, a missing search file and a tier-specific search file.
 */
#include "IndexCourseFixture.h"
#include "core/ProgramText.h"
#include "presenter/frmIndex.h"
#include "presenter/frmIndexTopic.h"
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// Real input events for the index's controls.
void mouse(QWidget* w, QEvent::Type type, QPoint at)
{
    // A release reports no buttons still held; press and double-click report the left button held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}
void click(QWidget* w, QPoint at)
{
    mouse(w, QEvent::MouseButtonPress, at);
    mouse(w, QEvent::MouseButtonRelease, at);
}
void click(QWidget* w) { click(w, w->rect().center()); }
// Sends press, release, double-click, release, the order in which a real double click arrives.
void doubleClick(QWidget* w, QPoint at)
{
    click(w, at);
    mouse(w, QEvent::MouseButtonDblClick, at);
    mouse(w, QEvent::MouseButtonRelease, at);
}
void type(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        // Key code 0 with the character as text, so the line edit inserts the text as if typed.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &press);
    }
}

struct IndexWindowFixture : IndexCourseFixture {
    // QPointer becomes null once the window deletes itself, which gone() relies on.
    QPointer<frmIndex> index;
    int unloaded = 0;

    IndexWindowFixture()
    {
        // Keywords with their topic captions and positions; "Same denominator" appears under two
        // keywords with the same position.
        writeSearchFile({{"fraction", {{"Same denominator", "1,1,1,1"}, {"Take away", "1,1,3,1"}}},
                         {"brackets", {{"Multiplying out brackets", "2,1,1,1"}}},
                         {"denominator", {{"Same denominator", "1,1,1,1"}}}});
    }
    // Deletes whatever window is still open; deleting null is harmless when the window already
    // unloaded itself.
    ~IndexWindowFixture() override { delete index.data(); }

    void open()
    {
        // The callback counts unloads so tests can check that closing unloads exactly once.
        index = new frmIndex(env.services, nullptr, *scripts, run, [this] { ++unloaded; });
        index->show();
    }
    std::vector<std::string> requests() const
    {
        std::vector<std::string> found;
        // Keeps only the requestLP calls, ignoring any other run-control calls.
        for (const std::string& c : run.calls)
            if (c == "requestLP")
                found.push_back(c);
        return found;
    }
    std::array<int, 4> opened() const
    {
        const auto& p = scripts->indexPosition();
        return {p[0], p[1], p[2], p[3]};
    }
    // Closing unloads the window once the events of the moment are done.
    bool gone()
    {
        // Runs pending deleteLater deletions now; without this the window would still exist until
        // the event loop ran.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return index.isNull();
    }
    QTreeWidgetItem* item(const char* caption)
    {
        const auto found = index->tree()->findItems(QString::fromLatin1(caption), Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }
    void clickItem(QTreeWidgetItem* it, bool twice = false)
    {
        QTreeWidget* tree = index->tree();
        // Scrolling first gives the item a visible rectangle, so the click lands on it.
        tree->scrollToItem(it);
        const QPoint at = tree->visualItemRect(it).center();
        if (twice)
            doubleClick(tree->viewport(), at);
        else
            click(tree->viewport(), at);
    }
    QString text(int n) { return QString::fromLatin1(getText(n).c_str()); }
};

TEST_F(IndexWindowFixture, OpensOnTheTreeWithCaptionsFromTheProgramTexts)
{
    open();
    EXPECT_EQ(index->windowTitle(), text(18));
    EXPECT_EQ(index->tabs()->tabText(0), text(84));
    EXPECT_EQ(index->tabs()->tabText(1), text(18));
    EXPECT_EQ(index->state(), frmIndex::CollapsedBranch);
    EXPECT_EQ(index->instruction()->text(), text(88));
    EXPECT_EQ(index->actionButton()->text(), text(68));
    // Four top-level branches; the learning-point captions and other tiers' topics do not appear
    // before expanding.
    EXPECT_EQ(index->tree()->topLevelItemCount(), 4);
    EXPECT_EQ(item("Same denominator question"), nullptr);
    EXPECT_EQ(item("Counting on"), nullptr); // another tier's
    // Three keywords: fraction, brackets and denominator.
    EXPECT_EQ(index->keywordList()->count(), 3);
}

TEST_F(IndexWindowFixture, ActionButtonOpensClosesAndDisplaysBySelection)
{
    open();
    QTreeWidgetItem* number = item("Number");
    // Selecting a collapsed branch leaves the state unchanged; only the action button expands it.
    clickItem(number);
    EXPECT_EQ(index->state(), frmIndex::CollapsedBranch);
    click(index->actionButton());
    EXPECT_TRUE(number->isExpanded());
    EXPECT_EQ(index->state(), frmIndex::ExpandedBranch);
    EXPECT_EQ(index->instruction()->text(), text(89));
    EXPECT_EQ(index->actionButton()->text(), text(69));
    click(index->actionButton());
    EXPECT_FALSE(number->isExpanded());

    index->tree()->expandAll();
    clickItem(item("Take away"));
    EXPECT_EQ(index->state(), frmIndex::Item);
    EXPECT_EQ(index->instruction()->text(), text(90));
    EXPECT_EQ(index->actionButton()->text(), text(82));
    click(index->actionButton());
    EXPECT_EQ(requests().size(), 1u);
    // The position of "Take away" in the search file, 1,1,3,1, is what the script is asked to
    // open.
    EXPECT_EQ(opened(), (std::array<int, 4>{1, 1, 3, 1}));
    EXPECT_TRUE(gone()); // closed and unloaded
    EXPECT_EQ(unloaded, 1);
}

TEST_F(IndexWindowFixture, DoubleClickOnALearningPointOpensIt)
{
    open();
    index->tree()->expandAll();
    clickItem(item("Higher only"), true);
    EXPECT_EQ(requests().size(), 1u);
    EXPECT_EQ(opened(), (std::array<int, 4>{1, 1, 1, 3}));
    ASSERT_TRUE(scripts->getIndexScript());
    EXPECT_EQ(session().currentScript, "LP 2\r\n");
}

TEST_F(IndexWindowFixture, NothingOpensDuringAnExam)
{
    // Run mode 3 makes the window refuse to open anything, so it also stays open.
    session().runMode = 3;
    open();
    index->tree()->expandAll();
    clickItem(item("Take away"), true);
    EXPECT_TRUE(requests().empty());
    EXPECT_FALSE(gone());
}

TEST_F(IndexWindowFixture, TypingSelectsAKeywordAndPastTheLastSelectsTheLast)
{
    open();
    index->tabs()->setCurrentIndex(1);
    const struct { const char* typed; const char* selected; } cases[] = {
        {"b", "brackets"}, {"De", "denominator"}, {"zz", "fraction"}};
    for (const auto& c : cases) {
        index->searchText()->clear();
        type(index->searchText(), QString::fromLatin1(c.typed));
        ASSERT_NE(index->keywordList()->currentItem(), nullptr) << c.typed;
        EXPECT_EQ(index->keywordList()->currentItem()->text().toStdString(), c.selected) << c.typed;
        EXPECT_EQ(index->searchText()->text().toStdString(), c.typed); // typing keeps its text
    }
    // Choosing with the mouse copies the keyword into the text box.
    QListWidget* list = index->keywordList();
    // Item 0 is "brackets", the first keyword in sorted order.
    click(list->viewport(), list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(index->searchText()->text(), QStringLiteral("brackets"));
}

TEST_F(IndexWindowFixture, AKeywordWithOneTopicOpensItWithoutTheDialog)
{
    open();
    index->tabs()->setCurrentIndex(1);
    type(index->searchText(), QStringLiteral("brackets"));
    click(index->displayButton());
    // With a single topic the position opens at once, and no modal dialog is shown.
    EXPECT_EQ(env.modalHost.shownCount, 0);
    EXPECT_EQ(opened(), (std::array<int, 4>{2, 1, 1, 1}));
    EXPECT_EQ(requests().size(), 1u);
    EXPECT_TRUE(gone());
}

// A keyword that leads nowhere opens nothing, keeps the index open and tells the pupil why.
TEST_F(IndexWindowFixture, AKeywordNamingNoLearningPointOpensNothingAndSaysSo)
{
    // "blank" has a space inside its position, "empty" has no topics, and "gone" names a position
    // the course lacks.
    writeSearchFile({{"blank", {{"Spaced out", "1, 1,1,1"}}},
                     {"empty", {}},
                     {"gone", {{"Not in the course", "4,4,4,4"}}}});
    const struct { const char* keyword; bool requested; } cases[] = {{"blank", false}, {"empty", false}, {"gone", true}};
    for (const auto& c : cases) {
        run.calls.clear();
        // With opens false, the main window reports the failure itself, so for "gone" the index
        // shows no message of its own.
        run.opens = false; // the main window found nothing at that position, and said so
        env.prompter.shown.clear();
        open();
        index->tabs()->setCurrentIndex(1);
        type(index->searchText(), QString::fromLatin1(c.keyword));
        click(index->displayButton());
        EXPECT_EQ(requests().size(), c.requested ? 1u : 0u) << c.keyword;
        EXPECT_EQ(env.prompter.shown, c.requested ? std::vector<std::string>{} : std::vector<std::string>{getText(283)})
            << c.keyword;
        EXPECT_FALSE(gone()) << c.keyword;
        // Deletes the window so the next case opens a fresh one.
        delete index.data();
    }
}

TEST_F(IndexWindowFixture, TopicsFoundOpensTheChosenTopic)
{
    open();
    index->tabs()->setCurrentIndex(1);
    type(index->searchText(), QStringLiteral("fr"));
    QPoint dialogAt;
    std::vector<std::string> listed;
    // The queued handler runs when the dialog is shown modally, checks its contents and picks the
    // second row.
    env.modalHost.queue([&](QWidget& w) {
        auto& dialog = dynamic_cast<frmIndexTopic&>(w);
        dialogAt = dialog.pos();
        for (int i = 0; i < dialog.list()->count(); ++i)
            listed.push_back(dialog.list()->item(i)->text().toStdString());
        EXPECT_EQ(dialog.list()->currentRow(), 0);
        EXPECT_EQ(dialog.windowTitle(), QString::fromLatin1(getText(162).c_str()));
        dialog.list()->setCurrentRow(1);
        click(dialog.displayButton());
    });
    const QPoint indexAt = index->mapToGlobal(QPoint(0, 0));
    click(index->displayButton());
    EXPECT_EQ(env.modalHost.shownCount, 1);
    EXPECT_EQ(listed, (std::vector<std::string>{"Same denominator", "Take away"}));
    // The dialog is placed 40 right and 170 down from the index window's top-left corner on
    // screen.
    EXPECT_EQ(dialogAt, indexAt + QPoint(40, 170));
    EXPECT_EQ(opened(), (std::array<int, 4>{1, 1, 3, 1}));
    EXPECT_TRUE(gone());
}

TEST_F(IndexWindowFixture, CancellingTopicsFoundKeepsTheIndexOpen)
{
    open();
    index->tabs()->setCurrentIndex(1);
    type(index->searchText(), QStringLiteral("fraction"));
    env.modalHost.queue([](QWidget& w) {
        click(dynamic_cast<frmIndexTopic&>(w).cancelButton());
    });
    click(index->displayButton());
    EXPECT_EQ(env.modalHost.shownCount, 1);
    ASSERT_FALSE(gone());
    EXPECT_TRUE(requests().empty());
    // The keyword stays selected after cancelling, so the pupil can try again.
    EXPECT_EQ(index->keywordList()->currentItem()->text(), QStringLiteral("fraction"));
    EXPECT_EQ(unloaded, 0);

    // Closed without a choice in any other way: the same.
    env.modalHost.queue([](QWidget& w) { w.close(); });
    click(index->displayButton());
    EXPECT_FALSE(gone());
    EXPECT_TRUE(requests().empty());
}

TEST_F(IndexWindowFixture, AMissingSearchFileOffersRetryAndCancelEndsTheProgram)
{
    std::filesystem::remove(env.mediaRoot() / "search1.dat");
    // Answers Retry to the first prompt and Cancel to the second, so the message is shown twice
    // before the program asks to exit.
    env.prompter.queue(PromptAnswer::Retry);
    env.prompter.queue(PromptAnswer::Cancel);
    open();
    const std::string message = getText(197) + " " + getText(184);
    EXPECT_EQ(env.prompter.shown, (std::vector<std::string>{message, message}));
    EXPECT_EQ(env.prompter.buttonsShown.front(), PromptButtons::RetryCancel);
    EXPECT_TRUE(env.programExit.exitRequested());
    // With no search file read, the keyword list stays empty.
    EXPECT_EQ(index->keywordList()->count(), 0);
}

TEST_F(IndexWindowFixture, TheSearchFileFollowsTheTier)
{
    session().tier = 4;
    // Writes the tier-4 search file, which the window reads because the session's tier is 4.
    writeSearchFile({{"counting", {{"Counting on", "1,1,2,1"}}}}, 4);
    open();
    ASSERT_EQ(index->keywordList()->count(), 1);
    EXPECT_EQ(index->keywordList()->item(0)->text(), QStringLiteral("counting"));
    EXPECT_NE(item("Counting on"), nullptr);
}

} // namespace
