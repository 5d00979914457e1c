// The year calendar: twelve month grids of one year.
#pragma once

#include <QWidget>

struct TGlobals;

class TYearForm : public QWidget {
public:
    TYearForm(const TGlobals& globals, QWidget* parent = nullptr);

    // Gives every month grid the WeekStart setting as its first day of the week.
    void ApplyWeekStart();

private:
    const TGlobals& FGlobals;
};
