// The program's windows, created in their order at start and kept for the whole run.
#pragma once

#include "calculator/ui/mathcalc.h"
#include "settings/ui/options.h"
#include "tools/charmap.h"
#include "tools/mainyear.h"

struct TGlobals;

// Members are created in declaration order, which is the start-up order: the main window
// (whose creation loads the settings and the history), the options dialog, the year
// calendar, the character map. Only the main window is shown, by Show().
class TProgramWindows {
public:
    explicit TProgramWindows(TGlobals& globals);
    void Show();

    TMathCalcDlg MainWindow;
    TOptionsDlg Options;
    TYearForm Calendar;
    TCharsForm Chars;
};
