// SPDX-License-Identifier: MIT
// TOptionsDlg: the options dialog's controls and its Execute.
#include "settings/ui/options.h"

#include "platform/accessible.h"
#include "platform/appicon.h"
#include "platform/fonts.h"
#include "platform/mirror.h"
#include "platform/spinedit.h"
#include "settings/globals.h"
#include "settings/ranges.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>

namespace {

QCheckBox* MakeCheck(QWidget* parent, const char* name, const QString& caption, const QRect& place)
{
    auto* check = new QCheckBox(caption, parent);
    check->setObjectName(QLatin1String(name));
    check->setGeometry(place);
    // The caption of the recalc box has a doubled blank that a screen reader would speak.
    check->setAccessibleName(caption.simplified());
    return check;
}

TSpinEdit* MakeSpin(QWidget* parent, const char* name, int minValue, int maxValue, const QRect& place,
    const QString& accessibleName)
{
    auto* spin = new TSpinEdit(minValue, maxValue, parent);
    spin->setObjectName(QLatin1String(name));
    spin->setGeometry(place);
    spin->setAlignment(Qt::AlignCenter);
    spin->setAccessibleName(accessibleName);
    return spin;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QPoint place)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->move(place);
    label->adjustSize();
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
    QStyle::StandardPixmap glyph, const QRect& place)
{
    auto* button = new QPushButton(parent->style()->standardIcon(glyph), caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setAccessibleName(caption);
    return button;
}

} // namespace

TOptionsDlg::TOptionsDlg(TGlobals& globals, QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
    , FGlobals(globals)
{
    setObjectName(QStringLiteral("OptionsDlg"));
    setWindowTitle(QCoreApplication::translate("TOptionsDlg", "Options"));
    setWindowIcon(AppIcon());
    setFixedSize(429, 220);
    // The sans face of 11 pixels that the layout was measured in; every caption fits with DejaVu Sans.
    setFont(StandInFont(lfSansSerif, 11));
    InstallAccessibleInterfaces(); // before the bevel: a panel, not a window's frame

    // Created first so that it stays behind the controls it frames.
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 409, 169);

    AutoSaveChk = MakeCheck(this, "AutoSaveChk",
        QCoreApplication::translate("TOptionsDlg", "AutoSave/Load expressions history to file"),
        QRect(24, 24, 377, 17));
    ToTrayChk = MakeCheck(this, "ToTrayChk", QCoreApplication::translate("TOptionsDlg", "Minimize to tray"),
        QRect(24, 48, 377, 17));
    AutoRecalcChk = MakeCheck(this, "AutoRecalcChk",
        //: A check box shown for information only: the expression is always evaluated as it changes
        QCoreApplication::translate("TOptionsDlg", "Recalc after any changes in  formula"),
        QRect(24, 72, 377, 17));
    AutoRecalcChk->setEnabled(false); // shown for information: evaluation always follows each change
    CutomBaseSpin = MakeSpin(this, "CutomBaseSpin", MinCustomBase, MaxCustomBase, QRect(19, 142, 48, 21),
        QCoreApplication::translate("TOptionsDlg", "Base for custom numeric system"));
    MaxHistorySpin = MakeSpin(this, "MaxHistorySpin", MinHistorySize, MaxHistorySize, QRect(19, 110, 48, 21),
        QCoreApplication::translate("TOptionsDlg", "Maximum expressions history size"));
    WeekStartSpin = MakeSpin(this, "WeekStartSpin", MinWeekStart, MaxWeekStart, QRect(283, 110, 39, 21),
        QCoreApplication::translate("TOptionsDlg", "Week start day (for calendar)"));
    WeekStartSpin->setAccessibleDescription(
        QCoreApplication::translate("TOptionsDlg", "0 Sunday, 1 Monday, up to 6 Saturday"));
    Label1 = MakeLabel(this, "Label1",
        QCoreApplication::translate("TOptionsDlg", "Base for custom numeric system"), QPoint(73, 145));
    Label2 = MakeLabel(this, "Label2",
        QCoreApplication::translate("TOptionsDlg", "Maximum expressions history size"), QPoint(73, 113));
    Label3 = MakeLabel(
        //: First of two short lines beside the spin box of the first day of the week (0 Sunday to 6 Saturday)
        this, "Label3", QCoreApplication::translate("TOptionsDlg", "Week start day"), QPoint(329, 105));
    Label4 = MakeLabel(
        //: Second of the two short lines beside the spin box of the first day of the week
        this, "Label4", QCoreApplication::translate("TOptionsDlg", "(for calendar)"), QPoint(335, 122));
    BitBtn1 = MakeButton(this, "BitBtn1", QCoreApplication::translate("TOptionsDlg", "OK"),
        QStyle::SP_DialogOkButton, QRect(106, 188, 89, 25));
    BitBtn2 = MakeButton(this, "BitBtn2", QCoreApplication::translate("TOptionsDlg", "Cancel"),
        QStyle::SP_DialogCancelButton, QRect(234, 188, 89, 25));
    BitBtn1->setDefault(true);

    // Tab visits the base box before the history box that stands above it.
    setTabOrder(AutoSaveChk, ToTrayChk);
    setTabOrder(ToTrayChk, AutoRecalcChk);
    setTabOrder(AutoRecalcChk, CutomBaseSpin);
    setTabOrder(CutomBaseSpin, MaxHistorySpin);
    setTabOrder(MaxHistorySpin, WeekStartSpin);
    setTabOrder(WeekStartSpin, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    Mirror::MirrorPlaces(this);

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

bool TOptionsDlg::Execute()
{
    AutoSaveChk->setChecked(FGlobals.AutoSave);
    ToTrayChk->setChecked(FGlobals.MinToTray);
    AutoRecalcChk->setChecked(FGlobals.AlwaysRecalc);
    CutomBaseSpin->SetValue(FGlobals.CustomBase);
    MaxHistorySpin->SetValue(FGlobals.MaxHistorySize);
    WeekStartSpin->SetValue(FGlobals.WeekStart);
    AutoSaveChk->setFocus();

    if (exec() != QDialog::Accepted)
        return false;

    FGlobals.AutoSave = AutoSaveChk->isChecked();
    FGlobals.MinToTray = ToTrayChk->isChecked();
    FGlobals.AlwaysRecalc = AutoRecalcChk->isChecked();
    // Value() brings the text into range, also when Enter accepted with the focus still in a box.
    FGlobals.CustomBase = static_cast<std::uint8_t>(CutomBaseSpin->Value());
    FGlobals.MaxHistorySize = static_cast<std::uint8_t>(MaxHistorySpin->Value());
    FGlobals.WeekStart = static_cast<std::uint8_t>(WeekStartSpin->Value());
    SaveSettings(FGlobals);
    return true;
}

void TOptionsDlg::showEvent(QShowEvent* event)
{
    // QDialog places a dialog over its parent only on the first showing; this one is
    // centred on the screen every time. The client area is centred, not the frame: the
    // window manager's frame is known only after the first showing, and centring it would
    // put that first showing elsewhere than the later ones.
    QDialog::showEvent(event);
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen && !event->spontaneous()) {
        QRect client(QPoint(), size());
        client.moveCenter(screen->availableGeometry().center());
        setGeometry(client);
    }
}
