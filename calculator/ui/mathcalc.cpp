// The main window: creation, the wiring of every handler, the commands and the window events.
#include "calculator/ui/mathcalc.h"

#include "calculator/ui/mathcalc_tables.h"

#include "engine/vexaparser.h"
#include "platform/appicon.h"
#include "platform/application.h"
#include "platform/formplacement.h"
#include "platform/gradient.h"
#include "platform/helpviewer.h"
#include "platform/trayicon.h"
#include "settings/globals.h"
#include "settings/ui/options.h"
#include "tools/about.h"
#include "tools/charmap.h"
#include "tools/mainyear.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QWindowStateChangeEvent>

#include <utility>

using Application::Guard;
using namespace MathCalcTables;

TMathCalcDlg::TMathCalcDlg(TGlobals& globals, QWidget* parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , FGlobals(globals)
    , FRegional(TRegionalSettings::System())
    , RxTrayIcon1(std::make_unique<TTrayIcon>())
{
    setObjectName(QStringLiteral("MathCalcDlg"));
    setWindowTitle(QStringLiteral("Vexa Calculator   Version 1.02"));
    setWindowIcon(AppIcon());
    setAccessibleName(Application::Title());
    // Design client size; the size mode applied below usually replaces it.
    setFixedSize(590, 248);
    CreateControls();

    RxTrayIcon1->SetHint(Application::Title());
    RxTrayIcon1->SetIcon(AppIcon());
    RxTrayIcon1->SetPopupMenu(PopupMenu1);
    FormPlacement1
        = new TFormPlacement(this, TFormPlacement::DefaultFileName(), QStringLiteral("TMathCalcDlg"));

    ConnectHandlers();
    FormCreate();
    FormulaEdit1->setFocus();
}

TMathCalcDlg::~TMathCalcDlg() = default;

void TMathCalcDlg::ConnectHandlers()
{
    connect(MiniCalcBtn, &QToolButton::clicked, this, Guard([this] { MiniCalcBtnClick(); }));
    connect(MidiCalcBtn, &QToolButton::clicked, this, Guard([this] { MidiCalcBtnClick(); }));
    connect(MaxiCalcBtn, &QToolButton::clicked, this, Guard([this] { MaxiCalcBtnClick(); }));
    connect(SpeedButton20, &QToolButton::clicked, this, Guard([this] { HelpBtnClick(); }));
    connect(SpeedButton21, &QToolButton::clicked, this, Guard([this] { About1Click(); }));
    connect(SpeedButton22, &QToolButton::clicked, this, Guard([this] { OptionsBtnClick(); }));
    connect(SpeedButton23, &QToolButton::clicked, this, Guard([this] { CalendarBtnClick(); }));
    connect(SpeedButton24, &QToolButton::clicked, this, Guard([this] { CharMapBtnClick(); }));

    // Only the user's own edits and choices recalculate; the program's setText does not.
    connect(FormulaEdit1->lineEdit(), &QLineEdit::textEdited, this, Guard([this] { FormulaEdit1Change(); }));
    connect(FormulaEdit1, &QComboBox::activated, this, Guard([this] { FormulaEdit1Change(); }));
    FormulaEdit1->installEventFilter(this);
    FormulaEdit1->lineEdit()->installEventFilter(this);
    connect(RecalcBtn, &QPushButton::clicked, this, Guard([this] { RecalcBtnClick(); }));
    connect(ResultEdit1, &QLineEdit::customContextMenuRequested, this, [this](const QPoint& at) {
        Application::Protect([&] { PopupMenu2->popup(ResultEdit1->mapToGlobal(at)); });
    });
    connect(ResultLabel, &QLabel::customContextMenuRequested, this, [this](const QPoint& at) {
        Application::Protect([&] { PopupMenu2->popup(ResultLabel->mapToGlobal(at)); });
    });
    ResultLabel->installEventFilter(this);

    for (const auto& spec : FunctionButtons) {
        auto* button = findChild<QPushButton*>(QLatin1String(spec.Name));
        connect(button, &QPushButton::clicked, this, Guard([this, &spec] { FunctionBtnClick(spec); }));
    }
    connect(ResultFormatItems, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            Application::Protect([this] { ResultFormatClick(); });
    });
    for (auto* key : Keypad) {
        connect(key, &QToolButton::clicked, this, Guard([this, key] { SpeedButton2Click(key->text()); }));
    }

    connect(MenuBtn, &QPushButton::clicked, this, Guard([this] { MenuBtnClick(); }));
    connect(HelpBtn, &QPushButton::clicked, this, Guard([this] { HelpBtnClick(); }));
    connect(OptionsBtn, &QPushButton::clicked, this, Guard([this] { OptionsBtnClick(); }));
    connect(CopyBtn, &QPushButton::clicked, this, Guard([this] { CopyBtnClick(); }));
    connect(BigCalculatorBtn, &QToolButton::clicked, this, Guard([this] { BigCalculatorBtnClick(); }));
    connect(VexaSoftBtn, &QPushButton::clicked, this, Guard([this] { About1Click(); }));

    connect(Restore1, &QAction::triggered, this, Guard([this] { RxTrayIcon1Click(); }));
    connect(HideToTray1, &QAction::triggered, this, Guard([this] { HideToTray1Click(); }));
    connect(PopupMenu1, &QMenu::aboutToShow, this, Guard([this] { PopupMenu1Popup(); }));
    connect(About1, &QAction::triggered, this, Guard([this] { About1Click(); }));
    connect(Calendar1, &QAction::triggered, this, Guard([this] { CalendarBtnClick(); }));
    connect(CharsMap1, &QAction::triggered, this, Guard([this] { CharMapBtnClick(); }));
    connect(Exit1, &QAction::triggered, this, Guard([this] { Exit1Click(); }));
    connect(PopupMenu2, &QMenu::aboutToShow, this, Guard([this] { PopupMenu2Popup(); }));
    for (int index = 0; index < int(FormatItems.size()); ++index)
        connect(FormatItems[index], &QAction::triggered, this,
            Guard([this, index] { SelectResultFormat(index); }));
    connect(Copy1, &QAction::triggered, this, Guard([this] { CopyBtnClick(); }));
    connect(CopyExpression1, &QAction::triggered, this, Guard([this] { CopyExpression1Click(); }));
    RxTrayIcon1->OnClick = Guard([this] { RxTrayIcon1Click(); });
}

void TMathCalcDlg::FormCreate()
{
    // One wrapper for the whole step: a failed settings write in the size step is shown
    // and skips the rest, as a failing creation step does, yet the window still opens.
    Application::Protect([this] {
        ::LoadSettings(FGlobals);
        FParser = std::make_unique<TVexaParser>();
        if (FGlobals.AutoSave)
            LoadHistory(FGlobals.HistoryFileName());
        switch (FGlobals.CalculatorSize) {
        case 0:
            MiniCalcBtn->setChecked(true);
            MiniCalcBtnClick();
            break;
        case 1:
            MidiCalcBtn->setChecked(true);
            MidiCalcBtnClick();
            break;
        case 2:
            MaxiCalcBtn->setChecked(true);
            MaxiCalcBtnClick();
            break;
        default:
            break; // the design size, MidiCalcBtn down, nothing saved
        }
        FOnMinimize = [this] { MinimizeApp(); };
        FOnRestore = [this] { RestoreApp(); };
    });
    if (!FParser)
        FParser = std::make_unique<TVexaParser>();
}

void TMathCalcDlg::SetSecondaryWindows(TOptionsDlg* options, TYearForm* calendar, TCharsForm* chars)
{
    FOptionsDlg = options;
    FYearForm = calendar;
    FCharsForm = chars;
    // Closing one of them gives the focus back to the expression box.
    const auto refocus = [this] {
        if (isVisible() && !isMinimized())
            FocusExpression();
    };
    if (calendar)
        connect(calendar, &TYearForm::Closed, this, refocus);
    if (chars)
        connect(chars, &TCharsForm::Closed, this, refocus);
}

void TMathCalcDlg::EnsureSecondaryWindows()
{
    if (auto create = std::exchange(FCreateSecondaryWindows, nullptr))
        create();
}

void TMathCalcDlg::FocusExpression()
{
    activateWindow();
    FormulaEdit1->setFocus();
}

void TMathCalcDlg::OptionsBtnClick()
{
    EnsureSecondaryWindows();
    if (!FOptionsDlg)
        return;
    const bool accepted = FOptionsDlg->Execute();
    FocusExpression();
    if (accepted && FYearForm)
        FYearForm->ApplyWeekStart();
}

void TMathCalcDlg::ShowSecondary(QWidget* window)
{
    if (!window)
        return;
    // Under a compositor that places windows itself, the window being transient for this
    // one (its parent) is what puts it by the main window.
    if (!Application::CompositorPlacesWindows())
        window->move(x() + 30, y() + 30);
    // A window the desktop let the user minimise comes back too, or it would not come forward.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void TMathCalcDlg::CalendarBtnClick()
{
    EnsureSecondaryWindows();
    ShowSecondary(FYearForm);
}

void TMathCalcDlg::CharMapBtnClick()
{
    EnsureSecondaryWindows();
    ShowSecondary(FCharsForm);
}

void TMathCalcDlg::About1Click()
{
    ShowAboutBox(this);
    FocusExpression();
}

void TMathCalcDlg::HelpBtnClick()
{
    ShowHelp(QString::fromStdString(FGlobals.HelpFileName), 15, this);
}

void TMathCalcDlg::MenuBtnClick()
{
    // From the window's outer corner, as the frame is not taken into account.
    PopupMenu1->popup(QPoint(x() + MenuBtn->x() + 20, y() + MenuBtn->y() + 40));
}

void TMathCalcDlg::Exit1Click()
{
    close();
}

void TMathCalcDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        const auto old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        const bool wasMinimized = old & Qt::WindowMinimized;
        const bool isMinimized = windowState() & Qt::WindowMinimized;
        if (isMinimized && !wasMinimized && FOnMinimize)
            Application::Protect(FOnMinimize);
        else if (!isMinimized && wasMinimized && FOnRestore)
            Application::Protect(FOnRestore);
    }
    QWidget::changeEvent(event);
}

void TMathCalcDlg::closeEvent(QCloseEvent* event)
{
    // The secondary windows are top-level windows of their own; they end with the program.
    for (QWidget* window : { static_cast<QWidget*>(FYearForm), static_cast<QWidget*>(FCharsForm) })
        if (window)
            window->hide();
    RxTrayIcon1->SetActive(false);
    event->accept();
    // Closing the main window ends the program, also while it is hidden in the tray,
    // where Qt's rule of quitting when the last visible window closes never fires.
    QCoreApplication::quit();
}

void TMathCalcDlg::contextMenuEvent(QContextMenuEvent* event)
{
    PopupMenu1->popup(event->globalPos());
}

void TMathCalcDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Enter presses a focused text button, as on any dialog, and otherwise the default button.
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    (focused ? focused : RecalcBtn)->click();
}

void TMathCalcDlg::resizeEvent(QResizeEvent* event)
{
    Gradient1->setGeometry(rect());
    QWidget::resizeEvent(event);
}

bool TMathCalcDlg::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == FormulaEdit1 || watched == FormulaEdit1->lineEdit())
        && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && plain) {
            RecalcBtn->click();
            return true;
        }
        // With no entry chosen yet, Up fetches the newest entry and Down the oldest; from
        // there the box steps through the list itself.
        if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && plain
            && FormulaEdit1->currentIndex() < 0 && FormulaEdit1->count() > 0) {
            FormulaEdit1->setCurrentIndex(key->key() == Qt::Key_Up ? FormulaEdit1->count() - 1 : 0);
            Application::Protect([this] { FormulaEdit1Change(); });
            return true;
        }
    } else if (watched == ResultLabel && event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            Application::Protect([this] { ResultLabelClick(); });
    }
    return QWidget::eventFilter(watched, event);
}
