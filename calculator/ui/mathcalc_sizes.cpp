// SPDX-License-Identifier: MIT
// The three size modes and the ">>" toggle, hiding in the tray, and the two copy commands.
#include "calculator/ui/mathcalc.h"

#include "platform/formplacement.h"
#include "platform/gradient.h"
#include "platform/mirror.h"
#include "platform/trayicon.h"
#include "settings/globals.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

// Every size follows from where the controls stand now, so moving a control moves the edge.
// The places are those laid out from the left, also where the window is mirrored.
int TMathCalcDlg::NarrowWidth() const
{
    return Mirror::LaidOut(Panel4).right() + 1 + Mirror::LaidOut(FormulaEdit1).x();
}
int TMathCalcDlg::WideWidth() const
{
    return Mirror::LaidOut(AddPanel).right() + 1 + Mirror::LaidOut(FormulaEdit1).x();
}
int TMathCalcDlg::LowHeight() const
{
    return Panel1->y() - 3;
}
int TMathCalcDlg::FullHeight() const
{
    return MenuBtn->y() + MenuBtn->height() + Label1->y();
}

// The border is not resizable, so the client size is also the fixed size.
void TMathCalcDlg::SetClientSize(int width, int height)
{
    setFixedSize(width, height);
    Mirror::Follow(this);
    // Grown towards the right and the bottom, it may pass the screen's edge.
    KeepOnScreen(this);
    UpdateTabStops();
}

void TMathCalcDlg::FitResultEdit()
{
    QRect place = Mirror::LaidOut(ResultEdit1);
    place.setWidth(width() - place.x() - Mirror::LaidOut(FormulaEdit1).x());
    Mirror::Place(ResultEdit1, place);
}

// The three modes differ only in these values; each saves the settings, and a failed
// save leaves the new size and CalculatorSize in force.
void TMathCalcDlg::SetSizeMode(int mode, bool wide, int height)
{
    BigCalculatorBtn->setChecked(wide);
    SetClientSize(wide ? WideWidth() : NarrowWidth(), height);
    FitResultEdit();
    FGlobals.CalculatorSize = static_cast<std::uint8_t>(mode);
    SaveSettings(FGlobals);
}

void TMathCalcDlg::MiniCalcBtnClick()
{
    SetSizeMode(0, false, LowHeight());
}
void TMathCalcDlg::MidiCalcBtnClick()
{
    SetSizeMode(1, false, FullHeight());
}
void TMathCalcDlg::MaxiCalcBtnClick()
{
    SetSizeMode(2, true, FullHeight());
}

// Only the width: the mode, its button and the settings stay as they are.
void TMathCalcDlg::BigCalculatorBtnClick()
{
    SetClientSize(BigCalculatorBtn->isChecked() ? WideWidth() : NarrowWidth(), height());
    FitResultEdit();
}

void TMathCalcDlg::MinimizeApp()
{
    if (!FGlobals.MinToTray)
        return;
    RxTrayIcon1->SetActive(true);
    // Without a notification area the icon stays off; hiding the window then would leave
    // the user no way back to it, so it stays minimised on the task bar.
    if (!RxTrayIcon1->Active())
        return;
    Restore1->setVisible(true);
    // After the minimising has finished: showMinimized() shows the window once more
    // after the state change that brought us here.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isMinimized() && RxTrayIcon1->Active())
                HideInTray();
        },
        Qt::QueuedConnection);
}

void TMathCalcDlg::RestoreApp()
{
    RxTrayIcon1->SetActive(false);
    Restore1->setVisible(false);
}

void TMathCalcDlg::HideInTray()
{
    Restore1->setVisible(true);
    HideToTray1->setVisible(false);
    // Chosen through the accessibility bus, the item leaves its menu open; the tray shows
    // the same menu, which then would not open there.
    PopupMenu1->hide();
    hide();
}

void TMathCalcDlg::PopupMenu1Popup()
{
    HideToTray1->setVisible(isVisible() && FGlobals.MinToTray && RxTrayIcon1->Available());
}

void TMathCalcDlg::HideToTray1Click()
{
    if (!FGlobals.MinToTray)
        return;
    RxTrayIcon1->SetActive(true);
    if (RxTrayIcon1->Active())
        HideInTray();
}

void TMathCalcDlg::RxTrayIcon1Click()
{
    showNormal();
    raise();
    FocusExpression();
    // A window hidden by Hide in Tray was never minimised, so no restore notification
    // comes to take the icon away.
    RestoreApp();
}

// The panel ended, or its tray: a window hidden there would be out of reach for good.
void TMathCalcDlg::RxTrayIcon1Lost()
{
    if (isVisible())
        RestoreApp(); // minimised, not yet hidden: it stays on the task bar
    else
        RxTrayIcon1Click();
}

void TMathCalcDlg::CopyBtnClick()
{
    SettleRecalculation();
    QGuiApplication::clipboard()->setText(ResultEdit1->text());
    SpeakCopied(ResultEdit1->text());
}

void TMathCalcDlg::CopyExpression1Click()
{
    SettleRecalculation();
    const QString text = FormulaEdit1->currentText() + QStringLiteral(" = ") + ResultEdit1->text();
    QGuiApplication::clipboard()->setText(text);
    SpeakCopied(text);
}
