// Program start: the globals, the application object, then the windows in their order.
#include "app/startup.h"
#include "settings/globals.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The program's directory and the help file are fixed before any window exists.
    TGlobals globals;
    InitGlobals(globals, "/proc/self/exe");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vexa_calc"));

    TProgramWindows windows(globals);
    windows.Show();
    return app.exec();
}
