// Program start: the globals, the application object, then the windows in their order.
#include "calculator/ui/mathcalc.h"
#include "settings/globals.h"

#include <QApplication>

int main(int argc, char** argv)
{
    TGlobals globals;
    InitGlobals(globals, "/proc/self/exe");
    QApplication app(argc, argv);
    TMathCalcDlg window(globals);
    window.show();
    return app.exec();
}
