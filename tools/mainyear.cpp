// Placeholder until the year calendar lands.
#include "tools/mainyear.h"

TYearForm::TYearForm(const TGlobals& globals, QWidget* parent) : QWidget(parent, Qt::Dialog), FGlobals(globals)
{
    setWindowTitle(QStringLiteral("Vexa Calendar"));
}

void TYearForm::ApplyWeekStart() { }
