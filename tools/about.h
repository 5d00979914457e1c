// The about box, created, shown modally and destroyed at each showing.
#pragma once

class QWidget;

void ShowAboutBox(QWidget* parent = nullptr);
