// SPDX-License-Identifier: MIT
// The year calendar: twelve month grids of one year.
#pragma once

#include "platform/toolwindow.h"

#include <QDate>

#include <array>

struct TGlobals;
class QLabel;
class QPushButton;
class TGradient;
class TMonthGrid;

class TYearForm : public TToolWindow {
    Q_OBJECT

public:
    static constexpr int MonthCount = 12;

    // The grids start on today's date, read once here; tests pass a fixed date instead.
    TYearForm(const TGlobals& globals, QWidget* parent = nullptr, QDate today = QDate());

    // Gives every month grid the WeekStart setting as its first day of the week.
    void ApplyWeekStart();
    // Names the year of Calendar1 in YearLabel and hands it to the other eleven grids.
    void UpdateYear();

private:
    void CreateControls();
    void ConnectHandlers();
    void FormCreate(QDate today);

    void StepYear(int step);
    void PrevYearClick() { StepYear(-1); }
    void NextYearClick() { StepYear(+1); }
    void Prev10BtnClick() { StepYear(-10); }
    void Next10BtnClick() { StepYear(+10); }
    void Prev100BtnClick() { StepYear(-100); }
    void Next100BtnClick() { StepYear(+100); }
    void Calendar1Click(TMonthGrid* sender);
    void CalendarDateRequested(TMonthGrid* sender, QDate date);

    const TGlobals& FGlobals;

    TGradient* Gradient1 = nullptr;
    QLabel* YearLabel = nullptr;
    QPushButton* PrevYear = nullptr;
    QPushButton* NextYear = nullptr;
    std::array<QLabel*, MonthCount> MonthLabels {};
    QPushButton* Prev10Btn = nullptr;
    QPushButton* Next10Btn = nullptr;
    QPushButton* Prev100Btn = nullptr;
    QPushButton* Next100Btn = nullptr;
    std::array<TMonthGrid*, MonthCount> Calendars {};
};
