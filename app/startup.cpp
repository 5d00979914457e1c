// Creates the windows in the start-up order and hands the secondary ones to the main window.
#include "app/startup.h"

TProgramWindows::TProgramWindows(TGlobals& globals)
    : MainWindow(globals)
    , FGlobals(globals)
    , FStartDate(QDate::currentDate())
{
    MainWindow.SetSecondaryWindowFactory([this] { CreateSecondaryWindows(); });
}

void TProgramWindows::CreateSecondaryWindows()
{
    if (FOptions)
        return;
    // Owned by the main window, so they stay above it and share its task bar button.
    FOptions = std::make_unique<TOptionsDlg>(FGlobals, &MainWindow);
    FCalendar = std::make_unique<TYearForm>(FGlobals, &MainWindow, FStartDate);
    FChars = std::make_unique<TCharsForm>(&MainWindow);
    MainWindow.SetSecondaryWindows(FOptions.get(), FCalendar.get(), FChars.get());
}

TOptionsDlg& TProgramWindows::Options()
{
    CreateSecondaryWindows();
    return *FOptions;
}

TYearForm& TProgramWindows::Calendar()
{
    CreateSecondaryWindows();
    return *FCalendar;
}

TCharsForm& TProgramWindows::Chars()
{
    CreateSecondaryWindows();
    return *FChars;
}

void TProgramWindows::Show()
{
    MainWindow.show();
}
