// Placeholder until the options dialog lands.
#include "settings/ui/options.h"

#include "settings/globals.h"

TOptionsDlg::TOptionsDlg(TGlobals& globals, QWidget* parent) : QDialog(parent), FGlobals(globals)
{
    setWindowTitle(QStringLiteral("Options"));
}

bool TOptionsDlg::Execute() { return false; }
