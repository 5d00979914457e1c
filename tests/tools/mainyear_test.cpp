// SPDX-License-Identifier: MIT
// Tests of TYearForm: the grids at start, the year steps and their bounds, the week start,
// the zoom of a month and what survives closing the window.
#include "tools/mainyear.h"

#include "platform/application.h"
#include "platform/monthgrid.h"
#include "settings/globals.h"
#include "tests/tools/toolstest.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Checks that the twelve month grids and the year label of a TYearForm move together under
// buttons, keys and clicks. Each test builds its form with Make() from a fixed date taken as
// today, so results do not depend on the clock. Messages go to a hook that stores them as
// TShownMessage, and a test then compares kind, caption and text, or that there were none. Steps
// below year 1 are expected to be ignored silently, steps past 9999 to be refused with a message.
struct TShownMessage {
    TMessageKind Kind;
    QString Caption;
    QString Text;
};

} // namespace

// init() readies only the settings and the message hook, because the start date differs from test
// to test. A test must therefore call Make() before it uses Grid(), Button() or Label(), which
// look into the form.
class TYearFormTest : public QObject {
    Q_OBJECT

private slots:
    // The weekday headers and the spoken dates are compared as English text, so the locale is
    // fixed before any form is built.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init()
    {
        // Back to the defaults, so a week start set by one data row does not reach the next.
        FGlobals = TGlobals();
        FMessages.clear();
        Application::SetMessageBoxHook(
            [this](TMessageKind kind, const QString& caption, const QString& text) {
                FMessages.push_back({ kind, caption, text });
            });
    }

    void cleanup()
    {
        // The form goes while the hook is still in place; then the hook goes, as it holds a
        // pointer to this test object.
        FForm.reset();
        Application::ResetMessageBoxHook();
    }

    // Each month selects the day of the start date where it has one, else its 1st.
    void startedOn31March()
    {
        Make(QDate(2026, 3, 31));
        QCOMPARE(Label("YearLabel")->text(), QStringLiteral("Year 2026"));
        // Indexed by month - 1. The months of 30 days and the February of 2026, with 28, have no
        // 31st and so expect 1.
        const int expected[] = { 31, 1, 31, 1, 31, 1, 31, 31, 1, 31, 1, 31 };
        for (int month = 1; month <= 12; ++month) {
            TMonthGrid* grid = Grid(month);
            QCOMPARE(grid->Date(), QDate(2026, month, expected[month - 1]));
            QCOMPARE(grid->size(), QSize(130, 100));
        }
    }

    void leapDayFollowsTheYear_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("februaryDay");
        // A step in years moves a missing 29 February to the 28th, the last day, and not to the
        // 1st as when the form starts.
        QTest::newRow("+1 to a common year") << "NextYear" << 2025 << 28;
        QTest::newRow("+10 to a common year") << "Next10Btn" << 2034 << 28;
        QTest::newRow("-10 to a common year") << "Prev10Btn" << 2014 << 28;
        // 2124 divides by 4 but not by 100, so it has a 29 February and the day stays.
        QTest::newRow("+100 to 2124, a leap year") << "Next100Btn" << 2124 << 29;
    }

    void leapDayFollowsTheYear()
    {
        QFETCH(QString, button);
        QFETCH(int, year);
        QFETCH(int, februaryDay);
        Make(QDate(2024, 2, 29));
        // Makes sure the leap day is selected before the step; without it there would be nothing
        // to adjust.
        QCOMPARE(Grid(2)->Day(), 29);
        QTest::mouseClick(Button(button), Qt::LeftButton);
        // Moving the day to the 28th is an ordinary step, not an error to report.
        QVERIFY(FMessages.empty());
        QCOMPARE(Label("YearLabel")->text(), QStringLiteral("Year %1").arg(year));
        QCOMPARE(Grid(2)->Date(), QDate(year, 2, februaryDay));
        for (int month = 1; month <= 12; ++month)
            QCOMPARE(Grid(month)->Year(), year);
        // The adjustment is February's alone: January keeps the 29th.
        QCOMPARE(Grid(1)->Day(), 29);
    }

    void yearSteps_data()
    {
        QTest::addColumn<int>("startYear");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("error");
        QTest::newRow("<<< from 1950") << 1950 << "Prev100Btn" << 1850 << "";
        // These steps would end before year 1: 50 - 100 is -50, 1 - 1 is 0 and 5 - 10 is -5. The
        // year stays and no message is expected.
        QTest::newRow("<<< from 50 ignored") << 50 << "Prev100Btn" << 50 << "";
        QTest::newRow("< from 1 ignored") << 1 << "PrevYear" << 1 << "";
        QTest::newRow("<< from 5 ignored") << 5 << "Prev10Btn" << 5 << "";
        QTest::newRow(">> from 2026") << 2026 << "Next10Btn" << 2036 << "";
        // 9999 + 1 and 9950 + 100 both pass 9999, the last year allowed. Here the year stays too,
        // but one error message is expected.
        QTest::newRow("> from 9999 refused")
            << 9999 << "NextYear" << 9999 << "Invalid argument to date encode.";
        QTest::newRow(">>> from 9950 refused")
            << 9950 << "Next100Btn" << 9950 << "Invalid argument to date encode.";
    }

    void yearSteps()
    {
        QFETCH(int, startYear);
        QFETCH(QString, button);
        QFETCH(int, year);
        QFETCH(QString, error);
        // The 17th exists in each month, so the grids can all be compared with one day whatever
        // the year.
        Make(QDate(startYear, 5, 17));
        QTest::mouseClick(Button(button), Qt::LeftButton);
        if (error.isEmpty()) {
            QVERIFY(FMessages.empty());
        } else {
            // Must come before the reads below: a failed QCOMPARE leaves the test, so FMessages[0]
            // is never read from an empty list.
            QCOMPARE(FMessages.size(), size_t(1));
            QCOMPARE(FMessages[0].Kind, mkError);
            QCOMPARE(FMessages[0].Caption, QStringLiteral("Vexa Calculator"));
            QCOMPARE(FMessages[0].Text, error);
        }
        QCOMPARE(Label("YearLabel")->text(), QStringLiteral("Year %1").arg(year));
        // After a refused or ignored step this also shows that no grid was moved before the bound
        // was noticed.
        for (int month = 1; month <= 12; ++month)
            QCOMPARE(Grid(month)->Date(), QDate(year, month, 17));
    }

    // Keys go on past a month's edge into the next grid, which takes the focus; a year away
    // they step the year as the buttons do, with the same bounds.
    void keysCrossMonthsAndYears_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("month"); // the grid that has the focus
        QTest::addColumn<QList<int>>("keys"); // Qt::Key values, Ctrl added where | ControlModifier
        QTest::addColumn<QDate>("focused"); // the focused grid's date afterwards
        QTest::addColumn<QString>("error");

        // As an int the modifier can be joined with a key code in one list entry; the two use
        // separate bits, so the test can split them again.
        const int ctrl = int(Qt::ControlModifier);
        QTest::newRow("right from the 31st into February")
            << QDate(2027, 1, 31) << 1 << QList<int> { Qt::Key_Right } << QDate(2027, 2, 1) << "";
        // Down adds a week each time and crosses the edge at the first press: 31 March goes to 7
        // April, then to the 14th, 21st and 28th.
        QTest::newRow("down four times from the 31st of March")
            << QDate(2027, 3, 31) << 3 << QList<int>(4, Qt::Key_Down) << QDate(2027, 4, 28) << "";
        // Page keys move by a month and keep the day: January to February to March and back to
        // February, still the 9th.
        QTest::newRow("page down and page up")
            << QDate(2027, 1, 9) << 1 << QList<int> { Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp }
            << QDate(2027, 2, 9) << "";
        QTest::newRow("ctrl page down, the next year in the same month")
            << QDate(2027, 1, 9) << 1 << QList<int> { ctrl | Qt::Key_PageDown } << QDate(2028, 1, 9) << "";
        // Crossing the end of the year must move the whole form, so the other eleven grids are
        // expected in 2028 as well.
        QTest::newRow("right on 31 December into January of the next year")
            << QDate(2027, 12, 31) << 12 << QList<int> { Qt::Key_Right } << QDate(2028, 1, 1) << "";
        QTest::newRow("page up from January into December of the year before")
            << QDate(2027, 1, 9) << 1 << QList<int> { Qt::Key_PageUp } << QDate(2026, 12, 9) << "";
        // The day before would lie in year 0, so the key does nothing and gives no message, like
        // the buttons at the lower bound.
        QTest::newRow("left on 1 January of year 1 ignored")
            << QDate(1, 1, 1) << 1 << QList<int> { Qt::Key_Left } << QDate(1, 1, 1) << "";
        QTest::newRow("ctrl page down from 9999 refused")
            << QDate(9999, 6, 30) << 6 << QList<int> { ctrl | Qt::Key_PageDown } << QDate(9999, 6, 30)
            << "Invalid argument to date encode.";
        // A single day is enough to pass the upper bound, and it brings the same message as a step
        // of a whole year.
        QTest::newRow("right on 31 December 9999 refused")
            << QDate(9999, 12, 31) << 12 << QList<int> { Qt::Key_Right } << QDate(9999, 12, 31)
            << "Invalid argument to date encode.";
    }

    void keysCrossMonthsAndYears()
    {
        QFETCH(QDate, today);
        QFETCH(int, month);
        QFETCH(QList<int>, keys);
        QFETCH(QDate, focused);
        QFETCH(QString, error);
        Make(today);
        FForm->show();
        FForm->activateWindow();
        // The focus widget is set only once the window is active, and both the keys and the final
        // check depend on it.
        QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
        Grid(month)->setFocus();
        // The focus is looked up anew for each key, because the key before may have passed it to
        // the next month's grid. The mask splits the entry into key code and modifiers.
        for (const int key : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key & ~Qt::KeyboardModifierMask),
                Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
        // Gives null if the focus ended on something other than a month grid, which the next line
        // reports.
        auto* grid = qobject_cast<TMonthGrid*>(QApplication::focusWidget());
        QVERIFY(grid);
        QCOMPARE(grid->Date(), focused);
        QCOMPARE(Label("YearLabel")->text(), QStringLiteral("Year %1").arg(focused.year()));
        // The focused grid's year must be that of all twelve, also after a key that crossed into
        // another year.
        for (int other = 1; other <= 12; ++other)
            QCOMPARE(Grid(other)->Year(), focused.year());
        QCOMPARE(FMessages.size(), size_t(error.isEmpty() ? 0 : 1));
        if (!error.isEmpty())
            QCOMPARE(FMessages[0].Text, error);
        // Buttons that took the focus would draw it away from the grid whose keys are in use.
        for (QPushButton* button : FForm->findChildren<QPushButton*>())
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }

    // Today's cell says so, in its month only.
    void todayIsNamed()
    {
        Make(QDate(2027, 1, 9));
        QAccessibleInterface* january = QAccessible::queryAccessibleInterface(Grid(1));
        // The selected day is the 9th in each grid, but just January's is the start date, so
        // February's name below must lack the word "today".
        QCOMPARE(january->tableInterface()->selectedCells().first()->text(QAccessible::Name),
            QStringLiteral("Saturday, January 9, 2027, today"));
        QAccessibleInterface* february = QAccessible::queryAccessibleInterface(Grid(2));
        QCOMPARE(february->tableInterface()->selectedCells().first()->text(QAccessible::Name),
            QStringLiteral("Tuesday, February 9, 2027"));
        QTest::mouseClick(Button("NextYear"), Qt::LeftButton);
        // The 9th of January is still selected, now in 2028, so the word must be gone. The
        // interface fetched before the step is used again and has to give the new date.
        QCOMPARE(january->tableInterface()->selectedCells().first()->text(QAccessible::Name),
            QStringLiteral("Sunday, January 9, 2028"));
    }

    // A value above 6 can only come from an edited settings file.
    void weekStart_data()
    {
        QTest::addColumn<int>("weekStart");
        QTest::addColumn<QString>("firstHeader");
        QTest::newRow("0 Sunday") << 0 << "Sun";
        QTest::newRow("6 Saturday") << 6 << "Sat";
        // The eight bits of 255 read as a signed number are -1, one day before Sunday, which is 0;
        // that makes the week start on Saturday.
        QTest::newRow("255 read as -1, Saturday") << 255 << "Sat";
    }

    void weekStart()
    {
        QFETCH(int, weekStart);
        QFETCH(QString, firstHeader);
        Make(QDate(2026, 3, 31));
        FForm->show();
        for (int month = 1; month <= 12; ++month)
            QCOMPARE(Grid(month)->HeaderText(0), QStringLiteral("Mon")); // the default, 1
        // What the main window does after the options dialog is accepted.
        FGlobals.WeekStart = static_cast<std::uint8_t>(weekStart);
        // The form already exists and is not rebuilt: it has to take the new value from the
        // settings it was given in Make().
        FForm->ApplyWeekStart();
        for (int month = 1; month <= 12; ++month)
            QCOMPARE(Grid(month)->HeaderText(0), firstHeader);
    }

    // Right-hand column grows left, bottom row grows up; both for December.
    void zoom_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<QRect>("enlarged");
        QTest::addColumn<QPoint>("coveredPoint"); // inside a neighbour, now under the grid
        // Enlarging doubles 130 by 100 to 260 by 200. June has room and keeps its top left corner
        // at (160, 160).
        QTest::newRow("June grows right and down") << 6 << QRect(160, 160, 260, 200) << QPoint(330, 300);
        QTest::newRow("April grows left") << 4 << QRect(318, 38, 260, 200) << QPoint(330, 100);
        QTest::newRow("September grows up") << 9 << QRect(16, 183, 260, 200) << QPoint(100, 200);
        // The enlarged grid must stay within the form of 593 by 395: 318 + 260 is 578 and 183 +
        // 200 is 383.
        QTest::newRow("December grows left and up") << 12 << QRect(318, 183, 260, 200) << QPoint(330, 300);
    }

    void zoom()
    {
        QFETCH(int, month);
        QFETCH(QRect, enlarged);
        QFETCH(QPoint, coveredPoint);
        Make(QDate(2026, 3, 31));
        TMonthGrid* grid = Grid(month);
        // Kept to show that the second click puts the grid back exactly where it was.
        const QRect normalPlace = grid->geometry();
        // The point must lie outside the grid at first, or the same question after the zoom would
        // prove nothing about covering the neighbour.
        QCOMPARE(FForm->childAt(coveredPoint) == grid, false);

        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(3, 3).center());
        QCOMPARE(grid->geometry(), enlarged);
        QCOMPARE(FForm->childAt(coveredPoint), grid);
        QVERIFY(FForm->rect().contains(grid->geometry()));
        // Column 3 of the third week holds a day in any month, so the click meets a real date. The
        // day is read from the grid instead of being written out here.
        const int selected = grid->DayAt(3, 3);
        QCOMPARE(grid->Day(), selected); // the grid's own selection happens as well

        // CellRect() is asked again because the cells are larger now; the place used for the first
        // click would no longer fit. This click has to select its day and shrink the grid.
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(4, 4).center());
        QCOMPARE(grid->geometry(), normalPlace);
        QCOMPARE(grid->Day(), grid->DayAt(4, 4));
    }

    // The grid enlarged last lies on top; shrinking it leaves the stacking order alone.
    void laterZoomLiesOnTop()
    {
        Make(QDate(2026, 3, 31));
        const QPoint shared(350, 300); // inside enlarged June and enlarged July, below July at rest
        QTest::mouseClick(Grid(6), Qt::LeftButton, {}, Grid(6)->CellRect(3, 3).center());
        QTest::mouseClick(Grid(7), Qt::LeftButton, {}, Grid(7)->CellRect(3, 3).center());
        QCOMPARE(FForm->childAt(shared), Grid(7));
        // July shrinks and no longer covers the shared point. June, still enlarged, must then be
        // on top of July at rest, which shows that shrinking did not reorder the grids.
        QTest::mouseClick(Grid(7), Qt::LeftButton, {}, Grid(7)->CellRect(3, 3).center());
        QCOMPARE(FForm->childAt(shared), Grid(6));
        QCOMPARE(Grid(6)->size(), QSize(260, 200));
    }

    void headerClickChangesNothing()
    {
        Make(QDate(2026, 3, 31));
        TMonthGrid* grid = Grid(6);
        // Row 0 holds the weekday names. A click there must neither enlarge the grid nor select a
        // day, so June keeps the 1st it got for want of a 31st.
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(2, 0).center());
        QCOMPARE(grid->geometry(), QRect(160, 160, 130, 100));
        QCOMPARE(grid->Date(), QDate(2026, 6, 1));
    }

    void closeAndReopenKeepsState()
    {
        Make(QDate(2026, 3, 31));
        FForm->show();
        QTest::mouseClick(Button("Next10Btn"), Qt::LeftButton);
        TMonthGrid* june = Grid(6);
        // This click both selects a day and enlarges June, so one step sets two of the things that
        // must survive the closing.
        QTest::mouseClick(june, Qt::LeftButton, {}, june->CellRect(3, 3).center());
        const QDate juneDate = june->Date();
        // Connected before the close, so that the one signal is counted.
        QSignalSpy closed(FForm.get(), &TYearForm::Closed);

        // The window is only hidden, since FForm still owns it, and the grid pointer taken above
        // stays valid for the checks after it is shown again.
        QVERIFY(FForm->close());
        QVERIFY(!FForm->isVisible());
        QCOMPARE(closed.count(), 1);
        FForm->show();

        QCOMPARE(Label("YearLabel")->text(), QStringLiteral("Year 2036"));
        QCOMPARE(june->Date(), juneDate);
        QCOMPARE(june->geometry(), QRect(160, 160, 260, 200));
        // March was never clicked, so it shows that the year step alone survives too, with the day
        // from the start date.
        QCOMPARE(Grid(3)->Date(), QDate(2036, 3, 31));
    }

    void escapeCloses()
    {
        Make(QDate(2026, 3, 31));
        FForm->show();
        FForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
        QSignalSpy closed(FForm.get(), &TYearForm::Closed);
        // The key is sent to the form itself, not to a grid, and has to close it with one Closed
        // signal.
        QTest::keyClick(FForm.get(), Qt::Key_Escape);
        QVERIFY(!FForm->isVisible());
        QCOMPARE(closed.count(), 1);
    }

    void controlsAtTheirPlaces()
    {
        Make(QDate(2026, 3, 31));
        QCOMPARE(FForm->windowTitle(), QStringLiteral("Vexa Calendar"));
        QCOMPARE(FForm->size(), QSize(593, 395));
        QCOMPARE(Label("Label7")->text(), QStringLiteral("Jule"));
        QCOMPARE(Label("Label9")->geometry(), QRect(17, 272, 129, 13));
        QCOMPARE(Button("Prev100Btn")->geometry(), QRect(148, 1, 30, 17));
        QCOMPARE(Button("Prev100Btn")->toolTip(), QStringLiteral("Year-100"));
        for (QPushButton* button : FForm->findChildren<QPushButton*>())
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        // Labels are read by their own text and Gradient1 is exempt; the other child widgets need
        // an accessible name. The object name is printed for one that has none.
        for (QWidget* control : FForm->findChildren<QWidget*>())
            if (control->objectName() != "Gradient1" && !qobject_cast<QLabel*>(control))
                QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        QCOMPARE(ClippedCaptions(FForm.get()), QStringList());
    }

    void screenshots()
    {
        Make(QDate(2026, 3, 31));
        FForm->show();
        QVERIFY(FForm->grab().save(ScreenshotPath("calendar")));
        QTest::mouseClick(Grid(6), Qt::LeftButton, {}, Grid(6)->CellRect(3, 3).center());
        // June grows right and down, December left and up, so they overlap from x 318 to 419 and
        // from y 183 to 359. December, enlarged last, lies on top in the picture.
        QTest::mouseClick(Grid(12), Qt::LeftButton, {}, Grid(12)->CellRect(5, 2).center());
        QVERIFY(FForm->grab().save(ScreenshotPath("calendar_zoomed")));
        // Asked again with two grids enlarged, a state the check in controlsAtTheirPlaces() does
        // not see.
        QCOMPARE(ClippedCaptions(FForm.get()), QStringList());
    }

private:
    // Passes the date that the form takes as today, which decides the year and the days first
    // selected. FForm owns the form until cleanup().
    void Make(QDate today) { FForm = std::make_unique<TYearForm>(FGlobals, nullptr, today); }
    // Takes 1 to 12, January to December; another number finds no grid and gives null.
    TMonthGrid* Grid(int month) const
    {
        return FForm->findChild<TMonthGrid*>(QStringLiteral("Calendar%1").arg(month));
    }
    QPushButton* Button(const QString& name) const { return FForm->findChild<QPushButton*>(name); }
    QLabel* Label(const QString& name) const { return FForm->findChild<QLabel*>(name); }

    // Declared before FForm and so destroyed after it: the form works with these settings while it
    // lives.
    TGlobals FGlobals;
    std::unique_ptr<TYearForm> FForm;
    // Filled by the hook in the order the messages come, and emptied in init(), so a test sees its
    // own messages alone.
    std::vector<TShownMessage> FMessages;
};

QTEST_MAIN(TYearFormTest)
#include "mainyear_test.moc"
