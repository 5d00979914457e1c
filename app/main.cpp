// Program start: the globals, the application object, then the windows in their order.
#include "calculator/ui/mathcalc.h"
#include "settings/globals.h"
#include "settings/ui/options.h"
#include "tools/charmap.h"
#include "tools/mainyear.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The program's directory and the help file are fixed before any window exists.
    TGlobals globals;
    InitGlobals(globals, "/proc/self/exe");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vexa_calc"));

    // Created in this order and kept for the whole run; only the main window is shown.
    TMathCalcDlg mainWindow(globals);
    TOptionsDlg options(globals, &mainWindow);
    TYearForm calendar(globals);
    TCharsForm chars;
    mainWindow.SetSecondaryWindows(&options, &calendar, &chars);
    mainWindow.show();
    return app.exec();
}
