// SPDX-License-Identifier: MIT
// Creates the windows in the start-up order; the main window asks for the secondary ones.
#include "app/startup.h"

#include "tools/about.h"

TProgramWindows::TProgramWindows(TGlobals& globals)
    : MainWindow(globals, [this](QWidget* owner) { return CreateSecondaryWindows(owner); })
    , FGlobals(globals)
    , FStartDate(QDate::currentDate())
{
}

TSecondaryWindows TProgramWindows::CreateSecondaryWindows(QWidget* owner)
{
    // Children of the main window, so they stay above it, share its task bar button and
    // end with it.
    FOptions = new TOptionsDlg(FGlobals, owner);
    FCalendar = new TYearForm(FGlobals, owner, FStartDate);
    FChars = new TCharsForm(owner);
    TSecondaryWindows windows;
    windows.RunOptions = [options = FOptions] { return options->Execute(); };
    windows.ApplyWeekStart = [calendar = FCalendar] { calendar->ApplyWeekStart(); };
    windows.Calendar = FCalendar;
    windows.Chars = FChars;
    windows.ShowAbout = [](QWidget* about) { ShowAboutBox(about); };
    return windows;
}

TOptionsDlg& TProgramWindows::Options()
{
    MainWindow.SecondaryWindows();
    return *FOptions;
}

TYearForm& TProgramWindows::Calendar()
{
    MainWindow.SecondaryWindows();
    return *FCalendar;
}

TCharsForm& TProgramWindows::Chars()
{
    MainWindow.SecondaryWindows();
    return *FChars;
}

void TProgramWindows::Show()
{
    MainWindow.show();
}
