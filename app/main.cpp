// SPDX-License-Identifier: MIT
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

#include <cstdio>
#include <cstring>

namespace {

constexpr int ExitUsage = 2;

constexpr const char* HelpText = R"(Usage: vexa_calc [OPTION]...
Open the Vexa Calculator window: type an expression, see its value at once in decimal,
binary, octal, hexadecimal, as a currency amount and in a custom base.

  --help              show this help and exit
  --version           show the version and exit

The toolkit's own options are accepted too, such as -platform xcb|wayland, -display,
-geometry, -style and -reverse. The settings and the history are kept in vexa_calc.ini and
vexa_calc.hst; the Help button opens the full user guide.

Exit status: 0, or 2 for an option the program does not know.
)";

// --help and --version are answered before the toolkit starts, so they work without a display.
bool AnswersAtOnce(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(HelpText, stdout);
            return true;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::puts("vexa_calc (Vexa Calculator) " VEXA_VERSION);
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (AnswersAtOnce(argc, argv))
        return 0;
    // The program's directory and the help file are fixed before any window exists.
    TGlobals globals;
    InitGlobals(globals, "/proc/self/exe");

    QApplication app(argc, argv);
    // The toolkit has taken its own options out of argv: whatever is left is not ours either.
    if (argc > 1) {
        std::fprintf(stderr,
            "vexa_calc: %s %s\nUsage: vexa_calc [OPTION]...\nTry 'vexa_calc --help' for more information.\n",
            argv[1][0] == '-' ? "unknown option" : "unexpected argument", argv[1]);
        return ExitUsage;
    }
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
