// SPDX-License-Identifier: MIT
// Tests of PopUpMenu: a popup closed at once, as a compositor closes one it refuses, or one
// with no shown window to belong to, comes as a window with the same commands, each running
// the menu's and closing the window; a menu a person closes stays closed, and a command run
// without a click closes the popup before it runs.
#include "platform/popupmenu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

class TPopUpMenuTest : public QObject {
    Q_OBJECT

    // The window the menu's commands opened in, if one is shown.
    static QMenu* Window(const QWidget& owner)
    {
        for (QMenu* menu : owner.findChildren<QMenu*>())
            if (menu->isWindow() && menu->windowType() == Qt::Tool && menu->isVisible())
                return menu;
        return nullptr;
    }

private slots:
    void RefusedPopupOpensAsAWindow_data()
    {
        QTest::addColumn<bool>("ownerShown");
        QTest::newRow("refused") << true;
        QTest::newRow("no shown window to belong to") << false;
    }
    void RefusedPopupOpensAsAWindow()
    {
        QFETCH(bool, ownerShown);
        QWidget owner;
        if (ownerShown) {
            owner.show();
            QVERIFY(QTest::qWaitForWindowExposed(&owner));
        }
        auto* menu = new QMenu(&owner);
        QAction* hidden = menu->addAction(QStringLiteral("Restore"));
        hidden->setVisible(false);
        QAction* about = menu->addAction(QStringLiteral("About"));
        menu->addSeparator();
        QAction* hex = menu->addAction(QStringLiteral("Hex"));
        hex->setCheckable(true);
        hex->setChecked(true);
        QSignalSpy chosen(about, &QAction::triggered);
        // The menu's owner brings its items up to date as it is about to show.
        QSignalSpy updated(menu, &QMenu::aboutToShow);
        PopUpMenu(menu, QPoint(40, 30), true);
        QVERIFY(!updated.isEmpty());
        if (ownerShown)
            menu->close();
        QMenu* window = nullptr;
        QTRY_VERIFY((window = Window(owner)));
        QVERIFY(!menu->isVisible());
        QCOMPARE(window->pos(), QPoint(40, 30));
        QCOMPARE(window->windowTitle(), QStringLiteral("Vexa Calculator"));
        // A fixed size, which a tiling compositor floats.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->size(), window->sizeHint());
        QStringList items;
        for (QAction* item : window->actions())
            items << QStringLiteral("%1%2%3").arg(
                item->isVisible() ? "" : "-", item->text(), item->isChecked() ? "*" : "");
        QCOMPARE(items, QStringList({ "-Restore", "About", "", "Hex*" }));
        // On the checked item, as the popup would open.
        QCOMPARE(window->activeAction(), window->actions()[3]);
        window->actions()[1]->trigger();
        QCOMPARE(chosen.count(), 1);
        QTRY_VERIFY(!Window(owner));
    }

    // It opens on the checked item, else on the first that can be chosen, also as a window.
    void OpensOnItsCurrentItem_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("current");
        QTest::newRow("checked") << true << false << "Hex";
        QTest::newRow("none checked") << false << false << "About";
        QTest::newRow("checked, as a window") << true << true << "Hex";
    }
    void OpensOnItsCurrentItem()
    {
        QFETCH(bool, checked);
        QFETCH(bool, refused);
        QFETCH(QString, current);
        QWidget owner;
        auto* menu = new QMenu(&owner);
        menu->addAction(QStringLiteral("Restore"))->setVisible(false);
        menu->addAction(QStringLiteral("Formats:"))->setEnabled(false);
        menu->addSeparator();
        menu->addAction(QStringLiteral("About"));
        QAction* hex = menu->addAction(QStringLiteral("Hex"));
        hex->setCheckable(true);
        hex->setChecked(checked);
        PopUpMenu(menu, QPoint(40, 30), refused);
        if (refused)
            menu->close();
        QMenu* shown = menu;
        if (refused)
            QTRY_VERIFY((shown = Window(owner)));
        QVERIFY(shown->activeAction());
        QCOMPARE(shown->activeAction()->text(), current);
    }
    // A right click opens its menu on the press: the item is marked once the button is up,
    // for the release at the menu's corner may lie on it, and then the menu stays open.
    void MarksItsCurrentItemOnceThePressIsReleased()
    {
        QWidget owner;
        owner.resize(200, 100);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        auto* menu = new QMenu(&owner);
        menu->addAction(QStringLiteral("About"));
        menu->addAction(QStringLiteral("Exit"));
        QTest::mousePress(&owner, Qt::RightButton, {}, QPoint(20, 20));
        const QPoint corner = owner.mapToGlobal(QPoint(20, 20));
        PopUpMenu(menu, corner, false);
        QVERIFY(menu->isVisible());
        QVERIFY(!menu->activeAction());
        QTest::mouseRelease(menu, Qt::RightButton, {}, menu->mapFromGlobal(corner));
        QTRY_VERIFY(menu->activeAction());
        QCOMPARE(menu->activeAction()->text(), QStringLiteral("About"));
        QVERIFY(menu->isVisible());
    }

    void WindowClosesWhenAnotherTakesTheKeyboard()
    {
        QWidget owner;
        auto* menu = new QMenu(&owner);
        menu->addAction(QStringLiteral("About"));
        PopUpMenu(menu, QPoint(40, 30), true);
        QMenu* window = Window(owner);
        QVERIFY(window);
        window->activateWindow();
        QTRY_VERIFY(window->isActiveWindow());
        QWidget other;
        other.show();
        other.activateWindow();
        QTRY_VERIFY(!Window(owner));
    }

    void CommandRunWithoutAClickClosesThePopupFirst_data()
    {
        QTest::addColumn<bool>("mayBeRefused");
        QTest::newRow("on Wayland") << true;
        QTest::newRow("elsewhere") << false;
    }
    void CommandRunWithoutAClickClosesThePopupFirst()
    {
        QFETCH(bool, mayBeRefused);
        QWidget owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        auto* menu = new QMenu(&owner);
        QAction* hide = menu->addAction(QStringLiteral("Hide"));
        bool menuShown = true;
        connect(hide, &QAction::triggered, &owner, [&] {
            menuShown = menu->isVisible();
            owner.hide();
        });
        PopUpMenu(menu, QPoint(40, 30), mayBeRefused);
        QVERIFY(menu->isVisible());
        hide->trigger();
        QVERIFY(!menuShown);
        QTest::qWait(50);
        QVERIFY(!menu->isVisible());
        QVERIFY(!Window(owner)); // not taken for a refusal
    }

    void MenuClosedByAPersonStaysClosed_data()
    {
        QTest::addColumn<bool>("mayBeRefused");
        QTest::addColumn<int>("openMs");
        QTest::newRow("on Wayland, after a while") << true << 300;
        QTest::newRow("elsewhere, at once") << false << 0;
    }
    void MenuClosedByAPersonStaysClosed()
    {
        QFETCH(bool, mayBeRefused);
        QFETCH(int, openMs);
        QWidget owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        auto* menu = new QMenu(&owner);
        menu->addAction(QStringLiteral("About"));
        PopUpMenu(menu, QPoint(40, 30), mayBeRefused);
        QVERIFY(menu->isVisible());
        QTest::qWait(openMs);
        menu->close();
        QTest::qWait(50);
        QVERIFY(!menu->isVisible());
        QVERIFY(!Window(owner));
    }
};

QTEST_MAIN(TPopUpMenuTest)
#include "popupmenu_test.moc"
