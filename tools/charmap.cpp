// Placeholder until the character map lands.
#include "tools/charmap.h"

TCharsForm::TCharsForm(QWidget* parent) : QWidget(parent, Qt::Dialog) { setWindowTitle(QStringLiteral("Chars Map")); }
