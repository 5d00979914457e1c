// SPDX-License-Identifier: MIT
// The options dialog: edits six of the seven settings and saves them on OK.
#pragma once

#include <QDialog>

struct TGlobals;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class TSpinEdit;

class TOptionsDlg : public QDialog {
    Q_OBJECT

public:
    TOptionsDlg(TGlobals& globals, QWidget* parent = nullptr);

    // Fills the controls, shows the dialog modally; on OK stores the values, saves the
    // settings (ESettingsWriteError passes out) and returns true.
    bool Execute();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TGlobals& FGlobals;

    // In tab order; the bevel is only a frame behind the six setting controls.
    QFrame* Bevel1;
    QCheckBox* AutoSaveChk;
    QCheckBox* ToTrayChk;
    QCheckBox* AutoRecalcChk;
    TSpinEdit* CutomBaseSpin;
    TSpinEdit* MaxHistorySpin;
    TSpinEdit* WeekStartSpin;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
};
