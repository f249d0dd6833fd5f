/*
 * Drives a real frmUnits window with real mouse and key events. The fixture gives it the shipped
 * program texts, a recording context menu and host callbacks that log to hostCalls, then lays out
 * a tall window with every group expanded so each item has a visible rect. The tests check how the
 * tree is built, that a press sets the session's drag payload and targets, that double-click and
 * Ctrl+C copy tagged unit text, the help that a right-click asks for, drag icons read from the
 * media volume, and what closing does.
 */
#include "RecordingContextMenu.h"
#include "ToolWindowEvents.h"
#include "core/SessionState.h"
#include "support/TestEnvironment.h"
#include "tools/UnitCodes.h"
#include "tools/frmUnits.h"
#include <QBuffer>
#include <QCloseEvent>
#include <QPointer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace ToolWindowEvents;

class UnitsWindowTest : public ::testing::Test {
protected:
    TestEnvironment env;
    RecordingContextMenu menu;
    std::vector<std::string> hostCalls;
    // A QPointer becomes null once the window is deleted, so it can be checked after close and
    // deleting it in TearDown does no harm.
    QPointer<frmUnits> units;

    void SetUp() override
    {
        env.useShippedProgramTexts();
        env.services.contextMenu = &menu;
        // The host is copied into the window; its callbacks capture the fixture and log each call
        // as text.
        ToolWindowHost host;
        host.rememberPlacement = [this](int u, int left, int top) {
            hostCalls.push_back("place " + std::to_string(u) + " " + std::to_string(left) + "," + std::to_string(top));
        };
        host.utilityToggle = [this](int u) { hostCalls.push_back("toggle " + std::to_string(u)); };
        units = new frmUnits(env.services, nullptr, host);
        units->setGeometry(40, 60, 200, 900);   // tall enough for every unit and some empty space
        units->show();
        // Expanding every group gives each unit a visual rect that at() can aim for.
        units->tree()->expandAll();
        QApplication::processEvents();   // lays the tree out over the window
    }

    // After a close the pointer is already null, and deleting null does nothing.
    void TearDown() override { delete units.data(); }

    QTreeWidgetItem* unit(std::string_view code)
    {
        // Walks every item, groups included, and matches on the node key; a missing code records a
        // failure and returns null.
        for (QTreeWidgetItemIterator it(units->tree()); *it; ++it)
            if (frmUnits::nodeKey(*it) == code)
                return *it;
        ADD_FAILURE() << "no unit " << code;
        return nullptr;
    }

    QTreeWidgetItem* group(int index) { return units->tree()->topLevelItem(index); }

    // The item's middle in the tree viewport, as the window sees it.
    QPoint at(QTreeWidgetItem* item)
    {
        // visualItemRect is in viewport coordinates, so the centre is mapped into window
        // coordinates, which is what the event helpers expect.
        const QPoint inViewport = units->tree()->visualItemRect(item).center();
        return units->tree()->viewport()->mapTo(units.data(), inViewport);
    }

    // Five pixels from the left and three above the bottom of the viewport, below the last item in
    // the 900-pixel-high window.
    QPoint emptySpace() { return units->tree()->viewport()->mapTo(units.data(), QPoint(5, units->tree()->viewport()->height() - 3)); }
};

TEST_F(UnitsWindowTest, TreeHoldsSevenQuantitiesWithTheirUnitsInTableOrder)
{
    QTreeWidget* tree = units->tree();
    EXPECT_EQ(units->windowTitle(), "Units");
    ASSERT_EQ(tree->topLevelItemCount(), 7);
    const char* captions[] = {"Length", "Area", "Volume", "Weight", "Time", "Speed", "Money"};
    // These counts add up to 30, the table's rows, and row runs across the groups so the children
    // must follow table order.
    const int counts[] = {4, 4, 6, 4, 7, 3, 2};
    std::size_t row = 0;
    for (int g = 0; g < 7; ++g) {
        EXPECT_EQ(group(g)->text(0), captions[g]);
        // Group nodes carry an empty key, which is how they are told apart from units.
        EXPECT_EQ(frmUnits::nodeKey(group(g)), "");
        ASSERT_EQ(group(g)->childCount(), counts[g]);
        for (int c = 0; c < counts[g]; ++c, ++row)
            EXPECT_EQ(frmUnits::nodeKey(group(g)->child(c)), unitRows()[row].code);
    }
    EXPECT_EQ(group(0)->child(1)->text(0), "centimetres");
    EXPECT_EQ(frmUnits::nodeKey(group(6)->child(0)), "<\xA3");
}

TEST_F(UnitsWindowTest, PressingAUnitMakesItTheDragPayload)
{
    // Flags 4 are the same flags the copied unit text carries; the press also makes this window
    // the clipboard and context target.
    press(units.data(), at(unit("<\xA3")));
    EXPECT_EQ(session().clipboardTarget, 3);
    EXPECT_EQ(session().contextTarget.data(), units.data());
    EXPECT_EQ(session().dragFlags, 4);
    EXPECT_EQ(session().dragValue, "<\xA3");
    EXPECT_EQ(units->tree()->currentItem(), unit("<\xA3"));
    // Ends the press so no button is left held for the teardown.
    release(units.data(), at(unit("<\xA3")));
}

TEST_F(UnitsWindowTest, PressingAGroupCarriesAnEmptyUnit)
{
    // The stale value shows that a group press really writes an empty unit and does not just leave
    // the old one.
    session().dragValue = "old";
    press(units.data(), at(group(1)));
    EXPECT_EQ(session().dragFlags, 4);
    EXPECT_EQ(session().dragValue, "");
    release(units.data(), at(group(1)));
}

TEST_F(UnitsWindowTest, DoubleClickAndCtrlCCopyTheUnitCode)
{
    doubleClick(units.data(), at(unit(">cm\x88")));
    // The copy is the tagged text with flags 4 and the full code, marker included.
    EXPECT_EQ(env.clipboard.text(), "QuorvantaData,4,>cm\x88");

    units->tree()->setCurrentItem(unit(">km/h"));
    key(units->tree(), Qt::Key_C, "\x03", Qt::ControlModifier);
    EXPECT_EQ(env.clipboard.text(), "QuorvantaData,4,>km/h");

    // The clipboard is preset so the checks below can show that Ctrl+C and double-click on groups
    // copy nothing.
    env.clipboard.setText("kept");
    units->tree()->setCurrentItem(group(4));
    key(units->tree(), Qt::Key_C, "\x03", Qt::ControlModifier);
    doubleClick(units.data(), at(group(3)));
    EXPECT_EQ(env.clipboard.text(), "kept");
}

TEST_F(UnitsWindowTest, RightClickOpensTheSharedMenuWithTheRightHelp)
{
    // A unit, a group and empty space are right-clicked in turn: the unit gives its symbol with
    // copy offered, the group its caption without copy, and empty space the form's help.
    click(units.data(), at(unit(">mm")), Qt::RightButton);
    click(units.data(), at(group(2)), Qt::RightButton);
    click(units.data(), emptySpace(), Qt::RightButton);
    ASSERT_EQ(menu.calls.size(), 3u);
    EXPECT_EQ(menu.calls[0].helpTopic, "units");
    EXPECT_EQ(menu.calls[0].helpName, "mm");
    EXPECT_TRUE(menu.calls[0].withCopy);
    EXPECT_EQ(menu.calls[1].helpName, "Volume");
    EXPECT_FALSE(menu.calls[1].withCopy);
    EXPECT_EQ(menu.calls[2].helpName, "form");

    // Copy from the menu copies the right-clicked unit.
    units->copyField();
    EXPECT_EQ(env.clipboard.text(), "QuorvantaData,4,>mm");
}

TEST_F(UnitsWindowTest, DragIconComesFromTheMediaVolume)
{
    env.makeVolume();
    // A plain 32 by 32 image is encoded as ICO in memory and stored at the path that the pound
    // code maps to.
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::yellow);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(icon.save(&buffer, "ICO"));
    env.addMediaFile("dragIcon\\poundrag.ico", bytes.toStdString());

    units->loadDragIcon("<\xA3");
    EXPECT_EQ(units->dragIcon().size(), QSize(32, 32));
    // A found icon shows no message.
    EXPECT_TRUE(env.prompter.shown.empty());

    // A missing icon is reported and the drag keeps the previous picture.
    units->loadDragIcon(">mm");
    ASSERT_EQ(env.prompter.shown.size(), 1u);
    // rfind from position 0 only matches at the start, so this checks that the message begins with
    // "Can't drag! -".
    EXPECT_EQ(env.prompter.shown[0].rfind("Can't drag! -", 0), 0u);
    EXPECT_NE(env.prompter.shown[0].find("dragIcon\\mmdrag.ico"), std::string::npos);
    EXPECT_EQ(units->dragIcon().size(), QSize(32, 32));

    // A key outside the table has no icon and no message.
    units->loadDragIcon(">furlongs");
    // The count stays at one: a code outside the table has no path, so nothing is tried and
    // nothing is reported.
    EXPECT_EQ(env.prompter.shown.size(), 1u);
}

TEST_F(UnitsWindowTest, ClosingRemembersThePlaceAndTogglesTheUtilityOff)
{
    // The expected text is built before closing, from the position the window has then.
    const std::string place = "place 1 " + std::to_string(units->x()) + "," + std::to_string(units->y());
    units->close();
    // Closing calls the host exactly twice: the placement first, then the toggle, both for utility
    // 1.
    ASSERT_EQ(hostCalls.size(), 2u);
    EXPECT_EQ(hostCalls[0], place);
    EXPECT_EQ(hostCalls[1], "toggle 1");
    // Closing only posts a deletion; sending the deferred deletes is what deletes the window and
    // sets the pointer to null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(units.isNull());   // unloaded, not merely hidden
}

} // namespace
