// Creates the windows in the start-up order and hands the secondary ones to the main window.
#include "app/startup.h"

TProgramWindows::TProgramWindows(TGlobals& globals)
    : MainWindow(globals), Options(globals, &MainWindow), Calendar(globals), Chars()
{
    MainWindow.SetSecondaryWindows(&Options, &Calendar, &Chars);
}

void TProgramWindows::Show() { MainWindow.show(); }
