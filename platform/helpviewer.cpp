// Placeholder until the help viewer lands.
#include "platform/helpviewer.h"

void ShowHelp(const QString&, int, QWidget*) { }
