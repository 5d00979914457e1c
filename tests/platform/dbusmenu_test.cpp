// SPDX-License-Identifier: MIT
// Tests of TDBusMenu: a menu's actions as a panel reads them (labels in the protocol's
// mnemonic form, only what differs from the defaults, ids that stay with their actions), and
// a click that triggers its action only once the call has returned.
#include "platform/dbusmenu.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

// Calls the methods a panel would use directly on a TDBusMenu that has been given a QMenu. Layout
// hands out the item ids, which then go back into Properties and Event. Change signals and clicks
// are delivered later by the event loop, so the tests look once right after a call and again after
// QTRY_COMPARE has let the loop run.
class TDBusMenuTest : public QObject {
    Q_OBJECT

private slots:
    void Labels_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::newRow("mnemonic") << "&Restore"
                                  << "_Restore";
        QTest::newRow("none") << "Chars Map"
                              << "Chars Map";
        QTest::newRow("a literal ampersand") << "Save && Exit"
                                             << "Save & Exit";
        QTest::newRow("a literal underscore") << "snake_case"
                                              << "snake__case";
        QTest::newRow("an ampersand at the end") << "Exit&"
                                                 << "Exit";
    }
    // An underscore marks the mnemonic in the result, so one that belongs to the text is doubled,
    // while "&&" shrinks to a single ampersand.
    void Labels()
    {
        QFETCH(QString, text);
        QFETCH(QString, label);
        QCOMPARE(DBusMenuLabel(text), label);
    }

    void LayoutOfTheMenu()
    {
        QMenu menu;
        QAction* restore = menu.addAction(QStringLiteral("&Restore"));
        restore->setVisible(false);
        menu.addSeparator();
        QAction* hex = menu.addAction(QStringLiteral("Hex"));
        hex->setCheckable(true);
        hex->setChecked(true);
        menu.addAction(QStringLiteral("Exit"))->setEnabled(false);
        TDBusMenu dbusMenu;
        dbusMenu.SetMenu(&menu);
        // Id 0 is the menu itself, and an empty list of names asks for all properties.
        const TDBusMenuLayout layout = dbusMenu.Layout(0, {});
        QCOMPARE(layout.Properties.value("children-display").toString(), QStringLiteral("submenu"));
        QStringList items;
        QList<int> ids;
        for (const TDBusMenuLayout& child : layout.Children) {
            QStringList props;
            // A QVariantMap iterates in key order, which makes the joined text predictable:
            // "enabled" comes before "label" whatever order they were set in.
            for (auto it = child.Properties.cbegin(); it != child.Properties.cend(); ++it)
                props << it.key() + '=' + it.value().toString();
            items << props.join(',');
            ids << child.Id;
            QVERIFY(child.Children.isEmpty());
        }
        // The hidden action stays in the layout with visible=false. Properties at their defaults
        // are left out, so "Hex" says nothing about being enabled or visible.
        QCOMPARE(items,
            QStringList({ "label=_Restore,visible=false", "type=separator",
                "label=Hex,toggle-state=1,toggle-type=checkmark", "enabled=false,label=Exit" }));
        // Only the names asked for; the same ids on the next read, and for a new action a new one.
        QCOMPARE(dbusMenu.Properties(ids[0], { "visible" }), QVariantMap({ { "visible", false } }));
        // Inserted in the middle to show that ids do not follow positions: if the four ids were 1,
        // 2, 3, 4, the next read would give 1, 2, 5, 3, 4.
        menu.insertAction(hex, new QAction(QStringLiteral("About"), &menu));
        QList<int> again;
        for (const TDBusMenuLayout& child : dbusMenu.Layout(0, { "label" }).Children)
            again << child.Id;
        QCOMPARE(again, QList<int>({ ids[0], ids[1], ids[3] + 1, ids[2], ids[3] }));
    }

    void ChangesAnnounceANewRevision()
    {
        QMenu menu;
        QAction* about = menu.addAction(QStringLiteral("About"));
        TDBusMenu dbusMenu;
        dbusMenu.SetMenu(&menu);
        QSignalSpy updated(&dbusMenu, &TDBusMenu::LayoutUpdated);
        const uint before = dbusMenu.Revision();
        // Two changes in a row make one new revision and, once the loop runs, one signal.
        about->setVisible(false);
        about->setText(QStringLiteral("Info"));
        // At once, as a panel's AboutToShow learns whether the menu it is about to show changed.
        QCOMPARE(dbusMenu.Revision(), before + 1);
        QTRY_COMPARE(updated.count(), 1);
        QCOMPARE(dbusMenu.Revision(), before + 1);
        // The menu changes only while it is being prepared for showing. AboutToShow must therefore
        // emit the menu's own signal and count the change before it returns.
        QObject::connect(&menu, &QMenu::aboutToShow, &menu, [about] { about->setVisible(true); });
        dbusMenu.AboutToShow(0);
        QCOMPARE(dbusMenu.Revision(), before + 2);
    }

    void ClickTriggersAfterTheCall()
    {
        QMenu menu;
        QAction* about = menu.addAction(QStringLiteral("About"));
        QAction* hidden = menu.addAction(QStringLiteral("Hide in Tray"));
        hidden->setVisible(false);
        TDBusMenu dbusMenu;
        dbusMenu.SetMenu(&menu);
        const TDBusMenuLayout layout = dbusMenu.Layout(0, {});
        QSignalSpy chosen(about, &QAction::triggered);
        QSignalSpy chosenHidden(hidden, &QAction::triggered);
        // Of these four events only the second may trigger anything: hovering is no click, the
        // hidden action is not to be chosen, and 9999 belongs to no item.
        dbusMenu.Event(layout.Children[0].Id, QStringLiteral("hovered"));
        dbusMenu.Event(layout.Children[0].Id, QStringLiteral("clicked"));
        dbusMenu.Event(layout.Children[1].Id, QStringLiteral("clicked"));
        dbusMenu.Event(9999, QStringLiteral("clicked"));
        // Still zero here because the trigger waits for the event loop, which has not run since
        // the click.
        QCOMPARE(chosen.count(), 0);
        QTRY_COMPARE(chosen.count(), 1);
        // Gives a second trigger, or a late one of the hidden action, time to arrive before the
        // final counts.
        QTest::qWait(20);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosenHidden.count(), 0);
    }
};

QTEST_MAIN(TDBusMenuTest)
#include "dbusmenu_test.moc"
