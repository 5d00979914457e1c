// Program start: the globals, the application object, then the windows in their order.
#include "app/startup.h"
#include "engine/vexaparser.h"
#include "platform/appicon.h"
#include "platform/application.h"
#include "platform/translations.h"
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
    // The windows' language follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG; the number
    // formats follow the locale on their own.
    LoadUserLanguage();
    // The engine's one information message reaches the user through the application object.
    SetInfoMessageHook([](const std::string& text) {
        Application::MessageBox(mkInformation, Application::ShownExceptionText(text.c_str()));
    });

    TProgramWindows windows(globals);
    windows.Show();
    return app.exec();
}
