// The main window.
#pragma once

#include <QWidget>

struct TGlobals;

class TMathCalcDlg : public QWidget {
public:
    TMathCalcDlg(TGlobals& globals, QWidget* parent = nullptr);

private:
    TGlobals& FGlobals;
};
