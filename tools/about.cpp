// Placeholder until the about box lands.
#include "tools/about.h"

void ShowAboutBox(QWidget*) { }
