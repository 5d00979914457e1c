// Creates the windows in the start-up order and hands the secondary ones to the main window.
#include "app/startup.h"

TProgramWindows::TProgramWindows(TGlobals& globals)
    // Owned by the main window as the original's forms are by their application: they stay
    // above it and share its task bar button.
    : MainWindow(globals)
    , Options(globals, &MainWindow)
    , Calendar(globals, &MainWindow)
    , Chars(&MainWindow)
{
    MainWindow.SetSecondaryWindows(&Options, &Calendar, &Chars);
}

void TProgramWindows::Show()
{
    MainWindow.show();
}
