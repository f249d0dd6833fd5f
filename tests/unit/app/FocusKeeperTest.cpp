/*
 * Drives FocusKeeper on a shown main window that holds a menu bar and two focusable children,
 * given to the keeper as its docked windows in the order question then menu. Each test puts the
 * keyboard somewhere, calls keepFocus or nextDockedWindow, and reads QApplication::focusWidget. A
 * hidden docked window passes the keyboard to a shown one, a bare main window hands it to the
 * first docked window, and the menu bar or an open popup menu keeps it.
 */
#include "app/FocusKeeper.h"
#include "support/QtTestApp.h"
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// A main window with two docked windows (the question first, then the topic menu) and a menu bar.
struct FocusKeeperFixture : ::testing::Test {
    // Members are built in declaration order, so this initialiser makes the QApplication before
    // main, a QWidget, is constructed.
    bool applicationReady = (ensureQtApplication(), true);
    QWidget main;
    QWidget* question = nullptr;
    QWidget* menu = nullptr;
    QMenuBar* bar = nullptr;
    FocusKeeper* keeper = nullptr;

    FocusKeeperFixture()
    {
        // The bar and both children have main as parent, so Qt deletes them along with it.
        bar = new QMenuBar(&main);
        question = new QWidget(&main);
        menu = new QWidget(&main);
        for (QWidget* w : {question, menu})
            w->setFocusPolicy(Qt::StrongFocus);
        keeper = new FocusKeeper(main, [this] { return std::vector<QWidget*>{question, menu}; });
        main.show();
        main.activateWindow();
        // The window is made active by hand, so focus changes take effect under the offscreen
        // platform.
        QApplication::setActiveWindow(&main);
    }
};
} // namespace

TEST_F(FocusKeeperFixture, AHiddenWindowHandsTheKeyboardToTheOneThePupilWorksIn)
{
    question->hide();
    menu->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), menu);
    question->show();
    // The menu is hidden while it still holds the keyboard, and the question is the only docked
    // window left on show.
    menu->hide();
    keeper->keepFocus();
    EXPECT_EQ(QApplication::focusWidget(), question);
}

TEST_F(FocusKeeperFixture, NothingWithTheKeyboardGivesItToTheDockedWindow)
{
    main.setFocus();
    keeper->keepFocus();
    EXPECT_EQ(QApplication::focusWidget(), question);
}

TEST_F(FocusKeeperFixture, TheMenuBarKeepsTheKeyboardWhileAltIsHeld)
{
    question->setFocus();
    bar->setFocus();   // as Alt does, though the bar takes no keyboard otherwise
    ASSERT_EQ(QApplication::focusWidget(), bar);
    keeper->keepFocus();
    EXPECT_EQ(QApplication::focusWidget(), bar);
}

TEST_F(FocusKeeperFixture, NextDockedWindowGoesRoundTheWindowsOnShow)
{
    question->setFocus();
    keeper->nextDockedWindow(true);
    EXPECT_EQ(QApplication::focusWidget(), menu);
    // Stepping forward from the last docked window wraps round to the first.
    keeper->nextDockedWindow(true);
    EXPECT_EQ(QApplication::focusWidget(), question);
    menu->hide();
    // With the menu hidden, a step backward from the question finds no other window on show, so
    // the keyboard stays on the question.
    keeper->nextDockedWindow(false);
    EXPECT_EQ(QApplication::focusWidget(), question);
}

TEST_F(FocusKeeperFixture, AnOpenMenuKeepsTheKeyboardWhereItIs)
{
    main.setFocus();
    QMenu* popup = bar->addMenu(QStringLiteral("Menu"));
    popup->addAction(QStringLiteral("Return to menu"));
    popup->popup(main.mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(popup->isVisible());
    keeper->keepFocus();
    // While the popup is open, keepFocus leaves the keyboard where it is; once the popup is
    // closed, the same call moves it to the question.
    EXPECT_NE(QApplication::focusWidget(), question);
    popup->close();
    keeper->keepFocus();
    EXPECT_EQ(QApplication::focusWidget(), question);
}
