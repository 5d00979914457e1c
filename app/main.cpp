// Program start: the globals, the application object, then the windows in their order.
#include "app/startup.h"
#include "engine/vexaparser.h"
#include "platform/appicon.h"
#include "platform/application.h"
#include "settings/globals.h"
#include "version.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    // The program's directory and the help file are fixed before any window exists.
    TGlobals globals;
    InitGlobals(globals, "/proc/self/exe");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vexa_calc"));
    // Lets the desktop match the windows with the launcher entry and give every window our icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VEXA_APP_ID));
    QApplication::setWindowIcon(AppIcon());
    // The engine's one information message reaches the user through the application object.
    SetInfoMessageHook([](const std::string& text) {
        Application::MessageBox(mkInformation, QString::fromStdString(text));
    });

    TProgramWindows windows(globals);
    windows.Show();
    return app.exec();
}
