// SPDX-License-Identifier: MIT
// Creates the windows in the start-up order; the main window asks for the secondary ones.
#include "app/startup.h"

TProgramWindows::TProgramWindows(TGlobals& globals)
    : MainWindow(globals, [this](QWidget* owner) { return CreateSecondaryWindows(owner); })
    , FGlobals(globals)
    , FStartDate(QDate::currentDate())
{
}

TSecondaryWindows TProgramWindows::CreateSecondaryWindows(QWidget* owner)
{
    // Owned by the main window, so they stay above it and share its task bar button.
    FOptions = std::make_unique<TOptionsDlg>(FGlobals, owner);
    FCalendar = std::make_unique<TYearForm>(FGlobals, owner, FStartDate);
    FChars = std::make_unique<TCharsForm>(owner);
    return { FOptions.get(), FCalendar.get(), FChars.get() };
}

TOptionsDlg& TProgramWindows::Options()
{
    return *MainWindow.SecondaryWindows().Options;
}

TYearForm& TProgramWindows::Calendar()
{
    return *MainWindow.SecondaryWindows().Calendar;
}

TCharsForm& TProgramWindows::Chars()
{
    return *MainWindow.SecondaryWindows().Chars;
}

void TProgramWindows::Show()
{
    MainWindow.show();
}
