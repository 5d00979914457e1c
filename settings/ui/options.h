// The options dialog: edits six of the seven settings and saves them on OK.
#pragma once

#include <QDialog>

struct TGlobals;

class TOptionsDlg : public QDialog {
public:
    TOptionsDlg(TGlobals& globals, QWidget* parent = nullptr);

    // Fills the controls, shows the dialog modally; on OK stores the values, saves the
    // settings (ESettingsWriteError passes out) and returns true.
    bool Execute();

private:
    TGlobals& FGlobals;
};
