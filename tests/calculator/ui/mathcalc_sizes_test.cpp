// SPDX-License-Identifier: MIT
// The size modes and ">>", hiding in the tray, the copy commands, the window placement,
// the secondary windows and a start whose settings cannot be saved.
#include "mathcalc_fixture.h"

#include "tools/charmap.h"
#include "tools/mainyear.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

// Drives the calculator's real main window through the fixture with clicks, keys and tray double
// events, and checks the window size, the checked buttons, the clipboard, the focus, the settings
// in memory and the settings file. Before every test, and every data row of it, a new data
// directory and a shown window in medium size are made. The window and the test share one Globals
// object, so a test can change a setting under a running window and read back what the window
// stored. Calling Start again within a test stands for the next run of the program over the same
// directory.
class TMathCalcSizesTest : public QObject, TMathCalcFixture {
    Q_OBJECT

private:
    // The ">>" button, which is checked while the window is wide, in whatever mode.
    QToolButton* Big() const { return Find<QToolButton>("BigCalculatorBtn"); }
    bool Down(const char* button) const { return Find<QToolButton>(button)->isChecked(); }
    // Reads the size mode back from the settings file into a copy, so the running window's Globals
    // stay as they are. The copy first gets 99, which is no mode, so a value left over from memory
    // cannot pass for a saved one.
    int SavedSize() const
    {
        TGlobals saved = Globals;
        saved.CalculatorSize = 99;
        LoadSettings(saved);
        return saved.CalculatorSize;
    }
    void ShowWindow()
    {
        // The window placement is kept in a configuration directory that all tests of the run
        // share, so a position stored by an earlier test could show up here. The move gives each
        // test the same starting point.
        Window->move(60, 50);
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
    }

private slots:
    // Must come before the first window is built: it installs the message box hook and the factory
    // that gives windows the tray double.
    void initTestCase() { Setup(); }
    void init()
    {
        NewDataDir();
        Start();
        ShowWindow();
    }
    // Qt Test runs this after a failed test too, so the window is gone before the next NewDataDir
    // replaces the directory it works in.
    void cleanup() { Stop(); }

    void ModeSetsClientSizeAndSetting_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<int>("resultWidth");
        // The wide form adds 127 pixels to the window, 715 against 588, and the result box takes
        // all of them, 231 against 104. Minimal differs from medium only in height.
        QTest::newRow("minimal") << "MiniCalcBtn" << QSize(588, 66) << 0 << false << 104;
        QTest::newRow("medium") << "MidiCalcBtn" << QSize(588, 244) << 1 << false << 104;
        QTest::newRow("maximal") << "MaxiCalcBtn" << QSize(715, 244) << 2 << true << 231;
    }
    void ModeSetsClientSizeAndSetting()
    {
        QFETCH(QString, button);
        QFETCH(QSize, client);
        QFETCH(int, mode);
        QFETCH(bool, wide);
        QFETCH(int, resultWidth);
        Click("MaxiCalcBtn"); // start from another mode where it matters
        // In the maximal row this is a second click on the button already down, and the mode must
        // stay on and wide.
        Click(button.toLatin1().constData());
        QCOMPARE(Window->size(), client);
        QCOMPARE(int(Globals.CalculatorSize), mode);
        // Read from the file while the window is still open: the mode is saved at the click, not
        // when the program ends.
        QCOMPARE(SavedSize(), mode);
        QCOMPARE(Big()->isChecked(), wide);
        QCOMPARE(Find<QLineEdit>("ResultEdit1")->width(), resultWidth);
        QVERIFY(Down(button.toLatin1().constData()));
        // The next start opens in the same mode.
        Start();
        QCOMPARE(Window->size(), client);
        QVERIFY(Down(button.toLatin1().constData()));
    }

    void FreshStartIsMediumAndSavesTheSettings()
    {
        QCOMPARE(Window->size(), QSize(588, 244));
        QVERIFY(Down("MidiCalcBtn"));
        // Nothing was clicked and the directory began empty, so the start itself wrote the file.
        // Mode 1 is medium.
        QVERIFY(ReadFile("vexa_calc.ini").contains("CalculatorSize=1"));
    }

    // The ">>" button changes the width alone. Narrowed to 588, the window still has mode 2 and
    // its button down, so the next start is back at 715.
    void WideToggleInMaximalMode()
    {
        Click("MaxiCalcBtn");
        Click("BigCalculatorBtn");
        QCOMPARE(Window->size(), QSize(588, 244));
        QVERIFY(Down("MaxiCalcBtn"));
        QCOMPARE(int(Globals.CalculatorSize), 2);
        Start();
        QCOMPARE(Window->size(), QSize(715, 244));
        QVERIFY(Big()->isChecked());
    }

    // The reverse of the maximal case: widened by hand, the window stays in mode 1 and the next
    // start is narrow again.
    void WideToggleInMediumMode()
    {
        Click("BigCalculatorBtn");
        QCOMPARE(Window->size(), QSize(715, 244));
        QCOMPARE(Find<QLineEdit>("ResultEdit1")->width(), 231);
        QVERIFY(Down("MidiCalcBtn"));
        Start();
        QCOMPARE(Window->size(), QSize(588, 244));
        QVERIFY(!Big()->isChecked());
    }

    void ClickOnTheModeAlreadyDownRunsItAgain()
    {
        Click("BigCalculatorBtn");
        // With the file gone, finding it again below proves that the click on the button already
        // down ran the whole mode change, saving included. The width falling from 715 back to 588
        // shows the same for the size.
        QFile::remove(QString::fromStdString(File("vexa_calc.ini")));
        Click("MidiCalcBtn");
        QVERIFY(Down("MidiCalcBtn"));
        QVERIFY(!Big()->isChecked());
        QCOMPARE(Window->size(), QSize(588, 244));
        QVERIFY(ReadFile("vexa_calc.ini").contains("CalculatorSize=1"));
    }

    // Assistive technology's press and toggle actions choose a mode as a click does: the
    // toggle action once only checked the button, leaving the window as it was.
    void ActionsOfAssistiveTechnologyClick_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("toggle") << QAccessibleActionInterface::toggleAction();
        QTest::newRow("press") << QAccessibleActionInterface::pressAction();
    }
    void ActionsOfAssistiveTechnologyClick()
    {
        QFETCH(QString, action);
        // A failed check inside this lambda leaves only the lambda, so the test function goes on
        // to its next step, though it is already marked as failed.
        const auto act = [&](const char* name) {
            QAccessibleInterface* button = QAccessible::queryAccessibleInterface(Find<QToolButton>(name));
            QVERIFY(button && button->actionInterface());
            QCOMPARE(button->role(), QAccessible::CheckBox);
            QVERIFY(button->actionInterface()->actionNames().contains(action));
            button->actionInterface()->doAction(action);
        };
        act("MiniCalcBtn");
        // The button may act only after doAction has returned, so the size is waited for rather
        // than compared at once.
        QTRY_COMPARE(Window->size(), QSize(588, 66));
        QCOMPARE(SavedSize(), 0);
        act("MaxiCalcBtn");
        QTRY_COMPARE(Window->size(), QSize(715, 244));
        // Maximal mode has this button checked already, so the action unchecks it and narrows the
        // window from 715 to 588. The mode button must still report itself as checked.
        act("BigCalculatorBtn");
        QTRY_COMPARE(Window->size(), QSize(588, 244));
        QVERIFY(QAccessible::queryAccessibleInterface(Find<QToolButton>("MaxiCalcBtn"))->state().checked);
    }

    // Ctrl+1, 2, 3 choose the modes and Ctrl+P the keypad, from the expression box; the hints name the keys.
    void KeysForTheModesAndTheKeypad()
    {
        auto* formula = Formula();
        formula->setFocus();
        QTest::keyClick(formula, Qt::Key_3, Qt::ControlModifier);
        QTRY_COMPARE(Window->size(), QSize(715, 244));
        QVERIFY(Down("MaxiCalcBtn"));
        QTest::keyClick(formula, Qt::Key_1, Qt::ControlModifier);
        QTRY_COMPARE(Window->size(), QSize(588, 66));
        QCOMPARE(SavedSize(), 0);
        QTest::keyClick(formula, Qt::Key_2, Qt::ControlModifier);
        QTRY_COMPARE(Window->size(), QSize(588, 244));
        QTest::keyClick(formula, Qt::Key_P, Qt::ControlModifier);
        QTRY_COMPARE(Window->size(), QSize(715, 244));
        QTest::keyClick(formula, Qt::Key_P, Qt::ControlModifier);
        QTRY_COMPARE(Window->size(), QSize(588, 244));
        // Ctrl+P went to 715 and back without touching the saved mode, which is still the 1 that
        // Ctrl+2 stored.
        QCOMPARE(SavedSize(), 1);
        QCOMPARE(formula->currentText(), QString()); // no key reached the box
        QCOMPARE(Find<QWidget>("MiniCalcBtn")->toolTip(), QStringLiteral("Minimal Size (Ctrl+1)"));
        QCOMPARE(Find<QWidget>("BigCalculatorBtn")->toolTip(), QStringLiteral("Additional Panel (Ctrl+P)"));
    }

    // Tab visits no control beyond the window's edge: in medium size not Vexa-Soft, in
    // minimal size nothing below the expression box; a focused control that goes out of
    // view gives the focus back to the expression box.
    void TabStopsOnlyInView_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("stops");
        const QStringList top = { "FormulaEdit1", "RecalcBtn" };
        QStringList medium = top;
        // The lists are compared whole, so this is also the order in which Tab must go. Of the
        // number format's radio buttons only DecItem appears, because Tab enters such a group at
        // its checked button.
        for (const char* name : { "ArcTanBtn", "CosBtn", "DegBtn", "PiBtn", "RadBtn", "SinBtn", "TanBtn",
                 "AbsBtn", "ExpBtn", "E_Btn", "LnBtn", "LogBtn", "SqrBtn", "SqrtBtn", "FracBtn", "IntBtn",
                 "MaxBtn", "MinBtn", "RoundBtn", "SgnBtn", "AndBtn", "FalseBtn", "OrBtn", "TrueBtn", "XorBtn",
                 "DecItem", "MenuBtn", "HelpBtn", "OptionsBtn", "CopyBtn" })
            medium << QLatin1String(name);
        QTest::newRow("minimal") << "MiniCalcBtn" << top;
        QTest::newRow("medium") << "MidiCalcBtn" << medium;
        QTest::newRow("maximal") << "MaxiCalcBtn" << (QStringList(medium) << "VexaSoftBtn");
    }
    void TabStopsOnlyInView()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, stops);
        Find<QWidget>("VexaSoftBtn")->setFocus();
        Click(mode.toLatin1().constData());
        QStringList visited;
        Formula()->setFocus();
        // The walk ends at the first name met twice, which is where Tab has come round. The
        // longest list has 33 stops, so the limit of 60 cannot cut a correct walk short.
        for (int i = 0; i < 60; ++i) {
            QWidget* focused = QApplication::focusWidget();
            // Focus on an inner widget without a name counts for the control around it, so that
            // the names can be matched with the list.
            QWidget* named = focused->objectName().isEmpty() ? focused->parentWidget() : focused;
            if (visited.contains(named->objectName()))
                break;
            visited << named->objectName();
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        QCOMPARE(visited, stops);
        // The windows the main window owns keep their own tab stops.
        QDialog owned(Window.get());
        auto* ok = new QPushButton(QStringLiteral("OK"), &owned);
        ok->setFocusPolicy(Qt::StrongFocus);
        // The window settles its tab stops on a mode change, now with the dialog among its
        // children. If that reached into owned windows, the OK button could lose its focus policy.
        Click("MaxiCalcBtn");
        Click(mode.toLatin1().constData());
        QCOMPARE(ok->focusPolicy(), Qt::StrongFocus);
    }

    void UnknownStoredModeKeepsTheInitialSize()
    {
        // The modes are 0, 1 and 2, so 3 selects none. The window takes its mode from this file
        // when it is built, not from the value left in Globals.
        const QByteArray ini = "[Environ]\r\nCalculatorSize=3\r\n";
        QVERIFY(WriteFile("vexa_calc.ini", ini));
        Start();
        // This is the size before any mode is applied, a little larger than medium's 588 by 244.
        QCOMPARE(Window->size(), QSize(590, 248));
        QVERIFY(Down("MidiCalcBtn"));
        // The start must leave the file byte for byte as it was, rather than replace the unknown
        // value with a default.
        QCOMPARE(ReadFile("vexa_calc.ini"), ini);
    }

    void UnwritableSettingsAreReportedAndTheSizeStays()
    {
        QVERIFY(WriteFile("plain", "x"));
        // The directory's path now leads through a plain file, so nothing can be created under it.
        // Unlike a read-only directory, this also holds when the tests run as a superuser.
        Globals.DataDir = File("plain") + "/";
        Messages().clear();
        Start();
        ShowWindow();
        const QString expected = QStringLiteral("Unable to write to %1vexa_calc.ini.")
                                     .arg(QString::fromStdString(Globals.DataDir));
        QCOMPARE(int(Messages().size()), 1);
        QCOMPARE(Messages()[0].Text, expected);
        QCOMPARE(Window->size(), QSize(588, 244));
        Click("MaxiCalcBtn");
        // Each failed save is reported again, yet the mode still takes effect on screen and in
        // memory.
        QCOMPARE(int(Messages().size()), 2);
        QCOMPARE(Window->size(), QSize(715, 244));
        QCOMPARE(int(Globals.CalculatorSize), 2);
        // The start stopped before the minimise notification was installed.
        Window->showMinimized();
        QCoreApplication::sendPostedEvents(); // where a hide would be: a queued call
        // Qt counts a minimised window as visible, so isVisible tells a window hidden in the tray
        // from one merely minimised.
        QVERIFY(Window->isVisible());
        QVERIFY(!Window->TrayIcon().Active());
    }

    void MinimiseHidesInTheTray()
    {
        Window->showMinimized();
        // The icon is already up when showMinimized returns, while the hiding follows from the
        // event loop and has to be waited for. The icon is thus there before the window goes.
        QVERIFY(Window->TrayIcon().Active());
        QVERIFY(TTrayDouble::Last && TTrayDouble::Last->Visible);
        QCOMPARE(TTrayDouble::Last->ToolTip, QStringLiteral("Vexa Calculator"));
        QCOMPARE(TTrayDouble::Last->Menu, Find<QMenu>("PopupMenu1"));
        QTRY_VERIFY(!Window->isVisible());
        QVERIFY(Find<QAction>("Restore1")->isVisible());
        TTrayDouble::Last->LeftClick();
        QVERIFY(Window->isVisible());
        QVERIFY(!Window->isMinimized());
        QVERIFY(!TTrayDouble::Last->Visible);
        QVERIFY(!Find<QAction>("Restore1")->isVisible());
        // The focus may come back a little after the window does.
        QTRY_COMPARE(Window->focusWidget(), Formula());
    }

    void RestoreItemBringsTheWindowBack()
    {
        Window->showMinimized();
        QTRY_VERIFY(!Window->isVisible());
        Find<QAction>("Restore1")->trigger();
        QVERIFY(Window->isVisible());
        QVERIFY(!Window->TrayIcon().Active());
    }

    void MinimiseStaysOnTheTaskBar_data()
    {
        QTest::addColumn<bool>("minToTray");
        QTest::addColumn<bool>("notificationArea");
        QTest::newRow("MinToTray off") << false << true;
        QTest::newRow("no notification area") << true << false;
    }
    void MinimiseStaysOnTheTaskBar()
    {
        QFETCH(bool, minToTray);
        QFETCH(bool, notificationArea);
        // Set after the window was built: the window looks at both conditions when it is
        // minimised, and either one being false keeps it on the task bar.
        Globals.MinToTray = minToTray;
        TTrayDouble::Present = notificationArea;
        Window->showMinimized();
        // Runs a hide that might have been queued; without this the check below could pass merely
        // by coming too early.
        QCoreApplication::sendPostedEvents();
        QVERIFY(Window->isVisible());
        QVERIFY(!Window->TrayIcon().Active());
        QVERIFY(!Find<QAction>("Restore1")->isVisible());
        Window->showNormal();
        QVERIFY(!Window->isMinimized());
    }

    // The menu's own way into the tray, where the desktop never reports a minimised window.
    void HideInTrayItem_data()
    {
        QTest::addColumn<bool>("minToTray");
        QTest::addColumn<bool>("notificationArea");
        QTest::newRow("offered and hides") << true << true;
        QTest::newRow("MinToTray off") << false << true;
        QTest::newRow("no notification area") << true << false;
    }
    void HideInTrayItem()
    {
        QFETCH(bool, minToTray);
        QFETCH(bool, notificationArea);
        Globals.MinToTray = minToTray;
        TTrayDouble::Present = notificationArea;
        auto* item = Find<QAction>("HideToTray1");
        // Stands for opening the menu, which is when the window decides whether to offer the item.
        // Nothing else would tell it of the changes above, as Present is set here without a
        // notification.
        emit Find<QMenu>("PopupMenu1")->aboutToShow();
        const bool offered = minToTray && notificationArea;
        QCOMPARE(item->isVisible(), offered);
        // Triggered anyway (a shortcut, a stale menu), it never hides without an icon.
        item->trigger();
        QCOMPARE(Window->isVisible(), !offered);
        QCOMPARE(Window->TrayIcon().Active(), offered);
        if (!offered)
            return;
        QVERIFY(Find<QAction>("Restore1")->isVisible());
        // The two items swap as the window hides, without the menu being opened again.
        QVERIFY(!item->isVisible());
        TTrayDouble::Last->LeftClick();
        QVERIFY(Window->isVisible());
        QVERIFY(!Window->TrayIcon().Active());
        QVERIFY(!Find<QAction>("Restore1")->isVisible());
    }

    void MaximisingIsRefused()
    {
        const QSize size = Window->size();
        Window->setWindowState(Qt::WindowMaximized);
        // The window state is put back after the request, possibly through the event loop, hence
        // the wait.
        QTRY_VERIFY(!(Window->windowState() & Qt::WindowMaximized));
        QCOMPARE(Window->size(), size);
        QVERIFY(Window->isVisible());
    }

    // The panel ends while the window is in the tray, by either way in: it comes back at once.
    void TrayGoneShowsTheWindow_data()
    {
        QTest::addColumn<bool>("minimise");
        QTest::newRow("Hide in Tray") << false;
        QTest::newRow("minimised") << true;
    }
    void TrayGoneShowsTheWindow()
    {
        QFETCH(bool, minimise);
        if (minimise)
            Window->showMinimized();
        else
            Find<QAction>("HideToTray1")->trigger();
        QTRY_VERIFY(!Window->isVisible());
        // Unlike setting Present directly, this also notifies the window, which must be back by
        // the time the call returns. That is why the checks below do not wait.
        TTrayDouble::Last->SetPresent(false);
        QVERIFY(Window->isVisible());
        // Matters for the minimised row: showing the window alone would leave it minimised on the
        // task bar.
        QVERIFY(!Window->isMinimized());
        QVERIFY(!Window->TrayIcon().Active());
        QVERIFY(!TTrayDouble::Last->Visible);
        QVERIFY(!Find<QAction>("Restore1")->isVisible());
        // A panel back later offers the tray again.
        TTrayDouble::Last->SetPresent(true);
        emit Find<QMenu>("PopupMenu1")->aboutToShow();
        QVERIFY(Find<QAction>("HideToTray1")->isVisible());
    }

    // A tray that goes while the window is shown changes nothing but the menu; one that
    // comes late is offered from then on.
    void TrayFollowedWhileShown()
    {
        auto* item = Find<QAction>("HideToTray1");
        auto* menu = Find<QMenu>("PopupMenu1");
        TTrayDouble::Present = false;
        emit menu->aboutToShow();
        QVERIFY(!item->isVisible());
        TTrayDouble::Last->SetPresent(true);
        emit menu->aboutToShow();
        QVERIFY(item->isVisible());
        TTrayDouble::Last->SetPresent(false);
        QVERIFY(Window->isVisible());
        emit menu->aboutToShow();
        QVERIFY(!item->isVisible());
    }

    void CopyCommands_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("withExpression");
        QTest::newRow("value") << "1+2"
                               << "3"
                               << "1+2 = 3";
        QTest::newRow("error message unchanged") << "1/0"
                                                 << "Division by 0"
                                                 << "1/0 = Division by 0";
        // With both boxes empty the separator is still copied, with its spaces.
        QTest::newRow("empty result box") << ""
                                          << ""
                                          << " = ";
    }
    void CopyCommands()
    {
        QFETCH(QString, expression);
        QFETCH(QString, result);
        QFETCH(QString, withExpression);
        // Known contents to be replaced. In the empty row, copying must really put an empty text
        // there; doing nothing would leave "old".
        QGuiApplication::clipboard()->setText(QStringLiteral("old"));
        Type(expression);
        Click("CopyBtn");
        QCOMPARE(QGuiApplication::clipboard()->text(), result);
        Find<QAction>("CopyExpression1")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), withExpression);
        Find<QAction>("Copy1")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), result);
    }

    void PositionKeptBetweenRuns()
    {
        Window->move(123, 145);
        // Makes sure the move took effect, so that a failure after the restart points at the
        // keeping of the position.
        QCOMPARE(Window->pos(), QPoint(123, 145));
        Window->close();
        Start();
        // ShowWindow is not used here because it moves the window to 60, 50 and would overwrite
        // the restored position.
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
        QCOMPARE(Window->pos(), QPoint(123, 145));
    }

    void SecondaryWindowsOpenBesideTheMainWindow()
    {
        TYearForm calendar(Globals);
        TCharsForm chars;
        // The factory hands over the addresses of the two local windows and leaves the other
        // places empty. The window only borrows them, so they must outlive it.
        Start([&](QWidget*) { return TSecondaryWindows { {}, {}, &calendar, &chars, {} }; });
        ShowWindow();
        Window->move(100, 80);
        for (auto [button, window] : { std::pair<const char*, QWidget*> { "SpeedButton23", &calendar },
                 std::pair<const char*, QWidget*> { "SpeedButton24", &chars } }) {
            Click(button);
            QVERIFY(window->isVisible());
            // A secondary window opens 30 pixels to the right of and below the main one: 100 + 30
            // and 80 + 30.
            QCOMPARE(window->pos(), QPoint(130, 110));
            window->move(300, 300);
            // Clicking again while the window is open moves it back beside the main window, and
            // further on brings it back from being minimised.
            Click(button);
            QCOMPARE(window->pos(), QPoint(130, 110));
            window->showMinimized();
            Click(button);
            QVERIFY(!window->isMinimized());
            window->close();
            QTRY_COMPARE(Window->focusWidget(), Formula());
        }
        Stop(); // before the two windows it was handed go
    }
};

// The moc output has to be included below because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_MAIN(TMathCalcSizesTest)
#include "mathcalc_sizes_test.moc"
