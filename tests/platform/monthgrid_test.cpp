// SPDX-License-Identifier: MIT
// Tests of TMonthGrid: the date properties and their ignore rules, the layout of a month,
// the cell sizes and which clicks select and notify.
#include "platform/monthgrid.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include <functional>

// Drives a month grid widget from outside through its setters, its accessible table and simulated
// clicks and keys, then compares the resulting date, cell positions and signals. Qt Test runs a
// slot ending in _data first to fill a table, then runs the slot of the same name once per row,
// where QFETCH reads the columns by name. Test bodies build their own grid, so no selection
// carries over from one row or test to the next. What they share is the default locale, set once
// before the first test.
class TMonthGridTest : public QObject {
    Q_OBJECT

private slots:
    // Header names and full dates are compared below as literal English text, so the locale is
    // fixed here rather than taken from the machine. Qt Test calls a slot of this name before the
    // other tests.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Rows tell apart two ways of turning a value down. An ignored value leaves the date alone
    // without an exception; a refused one throws. Both expect the starting date afterwards, so
    // expected equals start in those rows.
    void dateProperties_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("value");
        QTest::addColumn<QDate>("expected");
        QTest::addColumn<bool>("refused");

        const QDate jan31(2024, 1, 31);
        const QDate leapDay(2024, 2, 29);
        QTest::newRow("year below one ignored") << jan31 << "Year" << 0 << jan31 << false;
        QTest::newRow("negative year ignored") << jan31 << "Year" << -50 << jan31 << false;
        QTest::newRow("month zero ignored") << jan31 << "Month" << 0 << jan31 << false;
        QTest::newRow("month thirteen ignored") << jan31 << "Month" << 13 << jan31 << false;
        // The limit for a day is the length of the current month: February 2024 has 29 days, so 30
        // is ignored just like 0.
        QTest::newRow("day beyond the month ignored") << leapDay << "Day" << 30 << leapDay << false;
        QTest::newRow("day zero ignored") << jan31 << "Day" << 0 << jan31 << false;
        QTest::newRow("same year does nothing") << leapDay << "Year" << 2024 << leapDay << false;
        QTest::newRow("day changes") << jan31 << "Day" << 15 << QDate(2024, 1, 15) << false;
        QTest::newRow("last year allowed") << jan31 << "Year" << 9999 << QDate(9999, 1, 31) << false;
        QTest::newRow("first year allowed") << jan31 << "Year" << 1 << QDate(1, 1, 31) << false;
        // The two ends of the year range differ: 0 and below are ignored, while 10000 throws.
        QTest::newRow("year above 9999 refused") << jan31 << "Year" << 10000 << jan31 << true;
        // Month 2 is in range by itself, but 31 February does not exist. The setter throws rather
        // than moving the day back to the 29th, unlike the page keys tested further down.
        QTest::newRow("31 January to February refused") << jan31 << "Month" << 2 << jan31 << true;
        QTest::newRow("leap day to a common year refused") << leapDay << "Year" << 2023 << leapDay << true;
        QTest::newRow("leap day to 1900 refused")
            << leapDay << "Year" << 1900 << leapDay << true; // no leap year
        // 2000 is divisible by 400 and so a leap year, while 1900 is divisible by 100 only.
        QTest::newRow("leap day to 2000 allowed") << leapDay << "Year" << 2000 << QDate(2000, 2, 29) << false;
    }

    void dateProperties()
    {
        QFETCH(QDate, start);
        QFETCH(QString, property);
        QFETCH(int, value);
        QFETCH(QDate, expected);
        QFETCH(bool, refused);

        TMonthGrid grid(nullptr, start);
        // Both named branches are wrapped in std::function because each lambda has a type of its
        // own and the conditional operator needs a common one. A property other than "Year" or
        // "Month" ends up at SetDay, so a misspelt name in a row would test the day.
        const std::function<void()> set = property == "Year"
            ? std::function<void()>([&] { grid.SetYear(value); })
            : property == "Month" ? std::function<void()>([&] { grid.SetMonth(value); })
                                  : std::function<void()>([&] { grid.SetDay(value); });
        // The flag is compared after the try block, so a missing exception fails the row as surely
        // as an unwanted one.
        bool thrown = false;
        try {
            set();
        } catch (const EDateEncodeError& error) {
            thrown = true;
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Invalid argument to date encode"));
        }
        QCOMPARE(thrown, refused);
        // Checked after a refusal too: a setter that throws must leave the old date in place.
        QCOMPARE(grid.Date(), expected);
    }

    // March 2026 begins on a Sunday and has 31 days; February 2026 fills exactly four weeks.
    void monthLayout_data()
    {
        // Cells are given as QPoint(column, row) with row 0 as the header, so the first week is
        // row 1. startOfWeek counts from 0 for Sunday to 6 for Saturday.
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("startOfWeek");
        QTest::addColumn<QString>("firstHeader");
        QTest::addColumn<QPoint>("cellOfFirst");
        QTest::addColumn<QPoint>("cellOfLast");

        // With no blank cells before the 1st, the 31st has index 30: four full weeks and 2 over,
        // hence column 2 of row 5.
        QTest::newRow("Sunday start, 1st in the first cell")
            << QDate(2026, 3, 10) << 0 << "Sun" << QPoint(0, 1) << QPoint(2, 5);
        // Six blank cells come before the 1st, so the 31st has index 36: five weeks and 1 over.
        // This is the case that needs the sixth week row.
        QTest::newRow("Monday start, 1st in the last column")
            << QDate(2026, 3, 10) << 1 << "Mon" << QPoint(6, 1) << QPoint(1, 6);
        QTest::newRow("Saturday start") << QDate(2026, 3, 10) << 6 << "Sat" << QPoint(1, 1) << QPoint(3, 5);
        QTest::newRow("four full weeks") << QDate(2026, 2, 1) << 0 << "Sun" << QPoint(0, 1) << QPoint(6, 4);
    }

    void monthLayout()
    {
        QFETCH(QDate, date);
        QFETCH(int, startOfWeek);
        QFETCH(QString, firstHeader);
        QFETCH(QPoint, cellOfFirst);
        QFETCH(QPoint, cellOfLast);

        TMonthGrid grid(nullptr, date);
        grid.SetStartOfWeek(startOfWeek);
        QCOMPARE(grid.HeaderText(0), firstHeader);
        QCOMPARE(grid.DayAt(cellOfFirst.x(), cellOfFirst.y()), 1);
        QCOMPARE(grid.DayAt(cellOfLast.x(), cellOfLast.y()), date.daysInMonth());
        // Counts the cells with a day above zero. The two comparisons above fix only the ends of
        // the month; the total also catches a stray or missing day elsewhere.
        int shown = 0;
        for (int row = 0; row < TMonthGrid::Rows; ++row)
            for (int column = 0; column < TMonthGrid::Columns; ++column)
                shown += grid.DayAt(column, row) > 0;
        QCOMPARE(shown, date.daysInMonth()); // every other cell, the header included, is blank
    }

    void headerGoesOnInWeekdayOrder()
    {
        TMonthGrid grid(nullptr, QDate(2026, 3, 10));
        // 4 is Thursday, so the names have to wrap from Saturday to Sunday in the middle of the
        // row.
        grid.SetStartOfWeek(4);
        QStringList headers;
        for (int column = 0; column < TMonthGrid::Columns; ++column)
            headers << grid.HeaderText(column);
        QCOMPARE(headers, QStringList({ "Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed" }));
        // 7 is just past the valid 0 to 6 and is ignored, leaving the earlier value.
        grid.SetStartOfWeek(7);
        QCOMPARE(grid.StartOfWeek(), 4);
    }

    // Read out as a table: the weekday names as column headers, the days as cells,
    // the selected day as the selected cell, each cell where it is drawn.
    void accessibleTable()
    {
        TMonthGrid grid(nullptr, QDate(2026, 3, 10)); // 1 March 2026 is a Sunday
        grid.resize(130, 100);
        // The interface belongs to Qt's accessibility cache, so the test does not delete it.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::Table);
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->rowCount(), 7);
        QCOMPARE(cells->columnCount(), 7);
        QCOMPARE(table->childCount(), 49);
        // cellAt takes the row first, the reverse of DayAt and CellRect, which take the column
        // first.
        QCOMPARE(cells->cellAt(0, 0)->role(), QAccessible::ColumnHeader);
        QCOMPARE(cells->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("Sun"));
        QCOMPARE(cells->cellAt(1, 0)->text(QAccessible::Value), QStringLiteral("1"));
        QCOMPARE(cells->cellAt(1, 0)->role(), QAccessible::ListItem); // read alone, not by rows
        QCOMPARE(cells->cellAt(6, 6)->text(QAccessible::Name), QString()); // after the 31st
        QCOMPARE(cells->selectedCellCount(), 1);
        QAccessibleInterface* selected = cells->selectedCells().first();
        QCOMPARE(selected->text(QAccessible::Value), QStringLiteral("10"));
        QVERIFY(selected->state().selected);
        QCOMPARE(selected->tableCellInterface()->columnHeaderCells().first()->text(QAccessible::Name),
            QStringLiteral("Tue"));
        // Children are numbered row by row with the header included. The 10th is in week row 2,
        // column 2, so its index is 16.
        QCOMPARE(table->indexOfChild(selected), 2 * 7 + 2);
        // Accessible rectangles are in screen coordinates, while CellRect is relative to the grid,
        // so the corner is mapped before comparing.
        QCOMPARE(selected->rect(),
            QRect(grid.mapToGlobal(grid.CellRect(2, 2).topLeft()), grid.CellRect(2, 2).size()));
        // The interface obtained earlier must read the grid as it is now: the header changes with
        // the week start and the selection stays on the 10th.
        grid.SetStartOfWeek(1);
        QCOMPARE(cells->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("Mon"));
        QCOMPARE(cells->selectedCells().first()->text(QAccessible::Value), QStringLiteral("10"));
    }

    // The client area less six lines, divided by seven, so a doubled grid has about doubled
    // cells, all of one size.
    void equalCells_data()
    {
        QTest::addColumn<QSize>("gridSize");
        QTest::addColumn<QSize>("cellSize");
        // Width (130 - 6) / 7 is 17 and height (100 - 6) / 7 is 13, both rounded down.
        QTest::newRow("size in the calendar") << QSize(130, 100) << QSize(17, 13);
        QTest::newRow("enlarged") << QSize(260, 200) << QSize(36, 27);
    }

    void equalCells()
    {
        QFETCH(QSize, gridSize);
        QFETCH(QSize, cellSize);
        TMonthGrid grid(nullptr, QDate(2026, 3, 10));
        grid.resize(gridSize);
        for (int row = 0; row < TMonthGrid::Rows; ++row)
            for (int column = 0; column < TMonthGrid::Columns; ++column) {
                // CellAt must undo CellRect: the centre of a cell leads back to the same column
                // and row, header cells included.
                const QRect cell = grid.CellRect(column, row);
                QCOMPARE(cell.size(), cellSize);
                QVERIFY(grid.rect().contains(cell));
                QCOMPARE(grid.CellAt(cell.center()), QPoint(column, row));
            }
    }

    void clicks_data()
    {
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("expectedDay");
        QTest::addColumn<int>("notifications");

        // Sunday start in March 2026: row 3, column 2 is the 17th; row 6 is blank.
        QTest::newRow("day cell selects and notifies") << QPoint(2, 3) << Qt::LeftButton << 17 << 1;
        // A click on a blank cell still emits Clicked, so a listener cannot take the signal to
        // mean that the day changed.
        QTest::newRow("blank cell notifies only") << QPoint(3, 6) << Qt::LeftButton << 10 << 1;
        QTest::newRow("header does neither") << QPoint(2, 0) << Qt::LeftButton << 10 << 0;
        QTest::newRow("right button does neither") << QPoint(2, 3) << Qt::RightButton << 10 << 0;
    }

    void clicks()
    {
        QFETCH(QPoint, cell);
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, expectedDay);
        QFETCH(int, notifications);

        TMonthGrid grid(nullptr, QDate(2026, 3, 10));
        grid.SetStartOfWeek(0);
        grid.resize(130, 100);
        // The spy records only signals emitted after it is made, so it has to precede the click.
        QSignalSpy clicked(&grid, &TMonthGrid::Clicked);
        QTest::mouseClick(&grid, button, {}, grid.CellRect(cell.x(), cell.y()).center());
        QCOMPARE(grid.Day(), expectedDay);
        QCOMPARE(clicked.count(), notifications);
    }

    // Keys within the month move the selection; a key that leaves the month asks for the day
    // it names and leaves the grid as it is.
    void keys_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("control");
        QTest::addColumn<int>("expectedDay");
        // An invalid QDate() stands for no request. Where a request is expected, expectedDay
        // repeats the starting day, since the grid itself must not move.
        QTest::addColumn<QDate>("requested");

        const QDate march10(2026, 3, 10);
        QTest::newRow("right") << march10 << int(Qt::Key_Right) << false << 11 << QDate();
        QTest::newRow("down a week") << march10 << int(Qt::Key_Down) << false << 17 << QDate();
        QTest::newRow("end") << QDate(2026, 3, 3) << int(Qt::Key_End) << false << 31 << QDate();
        QTest::newRow("home") << march10 << int(Qt::Key_Home) << false << 1 << QDate();
        QTest::newRow("right on the 31st into April")
            << QDate(2026, 3, 31) << int(Qt::Key_Right) << false << 31 << QDate(2026, 4, 1);
        QTest::newRow("left on the 1st into February")
            << QDate(2026, 3, 1) << int(Qt::Key_Left) << false << 1 << QDate(2026, 2, 28);
        // Seven days before 3 March is 24 February, as February 2026 has 28 days.
        QTest::newRow("up a week into February")
            << QDate(2026, 3, 3) << int(Qt::Key_Up) << false << 3 << QDate(2026, 2, 24);
        QTest::newRow("down a week into the next year")
            << QDate(2026, 12, 28) << int(Qt::Key_Down) << false << 28 << QDate(2027, 1, 4);
        QTest::newRow("page down a month, day kept")
            << march10 << int(Qt::Key_PageDown) << false << 10 << QDate(2026, 4, 10);
        // February has no 31st, so the request is cut back to the 28th instead of running over
        // into March.
        QTest::newRow("page up a month, the 31st to the month's last")
            << QDate(2026, 3, 31) << int(Qt::Key_PageUp) << false << 31 << QDate(2026, 2, 28);
        QTest::newRow("ctrl page down a year")
            << march10 << int(Qt::Key_PageDown) << true << 10 << QDate(2027, 3, 10);
        // The day is shortened to 28 here, whereas SetYear(2023) from the same leap day throws.
        QTest::newRow("ctrl page up from a leap day")
            << QDate(2024, 2, 29) << int(Qt::Key_PageUp) << true << 29 << QDate(2023, 2, 28);
        // QDate can hold the year 10000, so the requested date is valid and the row does expect a
        // signal.
        QTest::newRow("past 9999 still asked, the owner refuses")
            << QDate(9999, 12, 31) << int(Qt::Key_Right) << false << 31 << QDate(10000, 1, 1);
    }

    void keys()
    {
        QFETCH(QDate, start);
        QFETCH(int, key);
        QFETCH(bool, control);
        QFETCH(int, expectedDay);
        QFETCH(QDate, requested);
        TMonthGrid grid(nullptr, start);
        QSignalSpy asked(&grid, &TMonthGrid::DateRequested);
        QTest::keyClick(&grid, Qt::Key(key), control ? Qt::ControlModifier : Qt::NoModifier);
        // Year and month are taken from the start date, so a grid that moved to the requested
        // month would fail here.
        QCOMPARE(grid.Date(), QDate(start.year(), start.month(), expectedDay));
        QCOMPARE(asked.count(), requested.isValid() ? 1 : 0);
        // A failed QCOMPARE returns from the slot, so the spy is known to hold one entry by the
        // time first() is called.
        if (requested.isValid())
            QCOMPARE(asked.first().first().toDate(), requested);
    }

    // A day is read by its full date, today's with that said; the header by its weekday.
    void accessibleDayNames()
    {
        TMonthGrid grid(nullptr, QDate(2027, 1, 9));
        grid.SetStartOfWeek(0); // 1 January 2027 is a Friday: column 5 of the first week
        // Today is set by hand so that the expected ", today" does not depend on the day the test
        // runs.
        grid.SetToday(QDate(2027, 1, 1));
        QAccessibleTableInterface* cells = QAccessible::queryAccessibleInterface(&grid)->tableInterface();
        QCOMPARE(
            cells->cellAt(1, 5)->text(QAccessible::Name), QStringLiteral("Friday, January 1, 2027, today"));
        // Five blanks precede the 1st, so the 9th has index 13: column 6 of week row 2. It is
        // selected but not today, and its name has no suffix.
        QCOMPARE(cells->cellAt(2, 6)->text(QAccessible::Name), QStringLiteral("Saturday, January 9, 2027"));
        QCOMPARE(cells->cellAt(2, 6)->text(QAccessible::Value), QStringLiteral("9"));
        QVERIFY(cells->cellAt(2, 6)->state().selected);
        QCOMPARE(cells->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("Sun"));
        QCOMPARE(cells->cellAt(1, 0)->text(QAccessible::Name), QString()); // before the 1st
        // 9 January falls on a Sunday in 2028, so the weekday in the name must be worked out anew
        // from the changed year.
        grid.SetYear(2028);
        QCOMPARE(cells->selectedCells().first()->text(QAccessible::Name),
            QStringLiteral("Sunday, January 9, 2028"));
    }

    // Where the language reads from the right, the week runs from the right edge: a click
    // finds the day drawn there, and Left goes on to the next day.
    void rightToLeftWeeks()
    {
        TMonthGrid grid(nullptr, QDate(2026, 3, 10));
        grid.SetStartOfWeek(0);
        grid.resize(130, 100);
        // Taken before the direction changes, as the reference for the mirrored place.
        const QRect leftToRight = grid.CellRect(2, 3);
        grid.setLayoutDirection(Qt::RightToLeft);
        const QRect mirrored = grid.CellRect(2, 3);
        // The cell must lie as far from the right edge as it lay from the left one before.
        QCOMPARE(mirrored.x(), grid.width() - leftToRight.x() - leftToRight.width());
        QVERIFY(grid.CellRect(0, 1).x() > grid.CellRect(6, 1).x());
        // Column 2 of row 3 still means the 17th; only its place on the screen has changed, and
        // the click must be mapped back accordingly.
        QTest::mouseClick(&grid, Qt::LeftButton, {}, mirrored.center());
        QCOMPARE(grid.Day(), 17);
        QTest::keyClick(&grid, Qt::Key_Left);
        QCOMPARE(grid.Day(), 18);
        // Two presses take the 18th past the clicked 17th to the 16th, so Right goes back a day in
        // this direction.
        QTest::keyClick(&grid, Qt::Key_Right);
        QTest::keyClick(&grid, Qt::Key_Right);
        QCOMPARE(grid.Day(), 16);
    }
};

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in a .cpp file, and without that code the test slots could
// not be found and run.
QTEST_MAIN(TMonthGridTest)
#include "monthgrid_test.moc"
