// Placeholder until the main window lands.
#include "calculator/ui/mathcalc.h"

TMathCalcDlg::TMathCalcDlg(TGlobals& globals, QWidget* parent) : QWidget(parent), FGlobals(globals)
{
    setWindowTitle(QStringLiteral("Vexa Calculator   Version 1.02"));
}
