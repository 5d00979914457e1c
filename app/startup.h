// SPDX-License-Identifier: MIT
// The program's windows, created in their order and kept for the whole run.
#pragma once

#include "calculator/ui/mathcalc.h"
#include "settings/ui/options.h"
#include "tools/charmap.h"
#include "tools/mainyear.h"

#include <QDate>

struct TGlobals;

// The main window comes first (its creation loads the settings and the history) and is the
// only one shown. The options dialog, the year calendar and the character map follow in
// that order when the first of them, or the about box, is asked for: until then nothing of
// them shows, and building them at start would cost a third of the time to the first
// picture. The calendar still starts from the date of the program start. The main window is
// their one owner, as their Qt parent: they end with it.
class TProgramWindows {
public:
    explicit TProgramWindows(TGlobals& globals);
    void Show();

    TMathCalcDlg MainWindow;
    TOptionsDlg& Options();
    TYearForm& Calendar();
    TCharsForm& Chars();

private:
    TSecondaryWindows CreateSecondaryWindows(QWidget* owner);

    TGlobals& FGlobals;
    const QDate FStartDate;
    TOptionsDlg* FOptions = nullptr;
    TYearForm* FCalendar = nullptr;
    TCharsForm* FChars = nullptr;
};
