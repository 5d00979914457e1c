// SPDX-License-Identifier: MIT
// A month calendar grid: one month as 7 x 7 cells, a weekday header and the day numbers.
#pragma once

#include "platform/accessible.h"

#include <QDate>
#include <QWidget>

#include <stdexcept>

// "Invalid argument to date encode": a change of Year, Month or Day that would name a day
// that does not exist (a year outside 1..9999, 31 April, 29 February of a common year).
class EDateEncodeError : public std::runtime_error {
public:
    EDateEncodeError()
        : std::runtime_error("Invalid argument to date encode")
    {
    }
};

class TMonthGrid : public QWidget, public TAccessibleGridSource {
    Q_OBJECT

public:
    static constexpr int MinYear = 1;
    static constexpr int MaxYear = 9999;
    static constexpr int Columns = 7;
    static constexpr int Rows = 7; // the weekday header and six weeks

    // The grid starts on the given date (today when none is given) and never follows the
    // clock afterwards.
    explicit TMonthGrid(QWidget* parent = nullptr, QDate date = QDate());

    // A value below 1, a month above 12, a day beyond the shown month and the value already
    // held are ignored; any other change that names no real day throws EDateEncodeError and
    // leaves the grid as it was.
    int Year() const { return FDate.year(); }
    int Month() const { return FDate.month(); }
    int Day() const { return FDate.day(); }
    void SetYear(int year);
    void SetMonth(int month);
    void SetDay(int day);
    QDate Date() const { return FDate; }

    // First weekday of the header: 0 Sunday, 1 Monday ... 6 Saturday; other values are ignored.
    int StartOfWeek() const { return FStartOfWeek; }
    void SetStartOfWeek(int startOfWeek);

    // The day shown in a cell, 0 for the header and for blank cells.
    int DayAt(int column, int row) const;
    // Column 0..6 and row 0..6 of a point, or -1 for both outside the cells.
    QPoint CellAt(QPoint position) const;
    QRect CellRect(int column, int row) const;
    // Header text of a column: the locale's short weekday name.
    QString HeaderText(int column) const;

    // The day marked as today for assistive technology; none unless set.
    void SetToday(QDate today);
    // What assistive technology reads for a day: the full date in the language's long
    // format, and whether it is today ("Saturday, January 9, 2027, today").
    QString DayName(QDate date) const;

    // Read by assistive technology as a table: the weekday header, then the day numbers.
    int GridColumns() const override { return Columns; }
    int GridRows() const override { return Rows; }
    int GridHeaderRows() const override { return 1; }
    int GridHeaderColumns() const override { return 0; }
    QString GridCellText(int column, int row) const override;
    QString GridCellName(int column, int row) const override;
    QRect GridCellRect(int column, int row) const override { return CellRect(column, row); }
    QPoint GridCurrentCell() const override;

signals:
    // A left click ended on the day rows, blank cells included; never for the header.
    void Clicked();
    // A key asked for a day of another month: an arrow past the month's edge, Page Up or
    // Page Down (a month back or on), Ctrl with either (a year). The grid shows one month
    // only, so its owner decides where that day is shown; the date may lie outside 1..9999.
    void DateRequested(QDate date);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void Encode(int year, int month, int day);
    int FirstCellIndex() const; // cells before the 1st, counted from the header's first day
    QSize CellSize() const;
    QPoint GridOrigin() const;

    QDate FDate;
    QDate FToday;
    int FStartOfWeek = 0;
    bool FPressedOnDays = false;
};
