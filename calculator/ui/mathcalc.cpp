// SPDX-License-Identifier: MIT
// The main window: creation, the wiring of every handler, the commands and the window events.
#include "calculator/ui/mathcalc.h"

#include "calculator/ui/mathcalc_tables.h"

#include "calculator/calcstate.h"
#include "engine/vexaparser.h"
#include "platform/accessible.h"
#include "platform/appicon.h"
#include "platform/application.h"
#include "platform/clickfilter.h"
#include "platform/formplacement.h"
#include "platform/gradient.h"
#include "platform/helpviewer.h"
#include "platform/longlineedit.h"
#include "platform/popupmenu.h"
#include "platform/toolwindow.h"
#include "platform/translations.h"
#include "platform/trayicon.h"
#include "settings/globals.h"
#include "version.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QWindowStateChangeEvent>

#include <utility>

using Application::Guard;
using namespace MathCalcTables;

TMathCalcDlg::TMathCalcDlg(TGlobals& globals, TSecondaryWindowFactory secondaryWindows, QWidget* parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , FGlobals(globals)
    , FRegional(TRegionalSettings::System())
    , FState(std::make_unique<TCalcState>())
    , FSecondaryWindowFactory(std::move(secondaryWindows))
    , RxTrayIcon1(std::make_unique<TTrayIcon>())
{
    setObjectName(QStringLiteral("MathCalcDlg"));
    setWindowTitle(QCoreApplication::translate("TMathCalcDlg", "Vexa Calculator   Version %1")
                       .arg(QStringLiteral(VEXA_VERSION)));
    setWindowIcon(AppIcon());
    setAccessibleName(Application::Title());
    // The initial client size; the size mode applied below usually replaces it.
    setFixedSize(590, 248);
    InstallAccessibleInterfaces(); // before the expression box exists
    CreateControls();
    CreateSpeech();

    RxTrayIcon1->SetHint(Application::Title());
    RxTrayIcon1->SetIcon(AppIcon());
    RxTrayIcon1->SetPopupMenu(PopupMenu1);
    FormPlacement1
        = new TFormPlacement(this, TFormPlacement::DefaultFileName(), QStringLiteral("TMathCalcDlg"));

    ConnectHandlers();
    FormCreate();
    UpdateTabStops();
    FormulaEdit1->setFocus();
}

TMathCalcDlg::~TMathCalcDlg() = default;

void TMathCalcDlg::ConnectHandlers()
{
    // Each size says its name, and ">>" what it did: a screen reader hears the window change.
    for (const auto& [button, click] : { std::pair(MiniCalcBtn, &TMathCalcDlg::MiniCalcBtnClick),
             std::pair(MidiCalcBtn, &TMathCalcDlg::MidiCalcBtnClick),
             std::pair(MaxiCalcBtn, &TMathCalcDlg::MaxiCalcBtnClick) })
        connect(button, &QToolButton::clicked, this, Guard([this, button = button, click = click] {
            (this->*click)();
            Say(button->accessibleName());
        }));
    connect(SpeedButton20, &QToolButton::clicked, this, Guard([this] { HelpBtnClick(); }));
    connect(SpeedButton21, &QToolButton::clicked, this, Guard([this] { About1Click(); }));
    connect(SpeedButton22, &QToolButton::clicked, this, Guard([this] { OptionsBtnClick(); }));
    connect(SpeedButton23, &QToolButton::clicked, this, Guard([this] { CalendarBtnClick(); }));
    connect(SpeedButton24, &QToolButton::clicked, this, Guard([this] { CharMapBtnClick(); }));

    // Only the user's own edits and choices recalculate; the program's setText does not.
    connect(FormulaEdit1->lineEdit(), &QLineEdit::textEdited, this, Guard([this] { FormulaEdit1Change(); }));
    connect(FormulaEdit1, &QComboBox::activated, this, Guard([this] { FormulaEdit1Change(); }));
    // Queued, so the box has undone a refused insertion first. A text still over the limit
    // was set by the program (a long history entry) and is kept and edited as it is.
    connect(
        FormulaEdit1->lineEdit(), &QLineEdit::inputRejected, this,
        [this] {
            if (FormulaEdit1->currentText().size() <= MaxExpressionLength)
                Application::MessageBox(mkError,
                    QCoreApplication::translate("TMathCalcDlg",
                        "The expression box holds at most %n characters; the text was not inserted.", nullptr,
                        MaxExpressionLength));
        },
        Qt::QueuedConnection);
    FormulaEdit1->installEventFilter(this);
    FormulaEdit1->lineEdit()->installEventFilter(this);
    connect(RecalcBtn, &QPushButton::clicked, this, Guard([this] { RecalcBtnClick(); }));
    connect(ResultEdit1, &QLineEdit::customContextMenuRequested, this, [this](const QPoint& at) {
        Application::Protect([&] { PopUpMenu(PopupMenu2, ResultEdit1->mapToGlobal(at)); });
    });
    connect(ResultLabel, &QLabel::customContextMenuRequested, this, [this](const QPoint& at) {
        Application::Protect([&] { PopUpMenu(PopupMenu2, ResultLabel->mapToGlobal(at)); });
    });
    new TClickFilter(ResultLabel, [this] { ResultLabelClick(); });

    for (const auto& spec : FunctionButtons) {
        auto* button = findChild<QPushButton*>(QLatin1String(spec.Name));
        connect(button, &QPushButton::clicked, this, Guard([this, &spec] { FunctionBtnClick(spec); }));
    }
    connect(ResultFormatItems, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (!checked)
            return;
        UpdateTabStops();
        Application::Protect([this] { ResultFormatClick(); });
    });
    for (auto* key : Keypad) {
        connect(key, &QToolButton::clicked, this, Guard([this, key] { SpeedButton2Click(key->text()); }));
    }

    connect(MenuBtn, &QPushButton::clicked, this, Guard([this] { MenuBtnClick(); }));
    connect(HelpBtn, &QPushButton::clicked, this, Guard([this] { HelpBtnClick(); }));
    connect(OptionsBtn, &QPushButton::clicked, this, Guard([this] { OptionsBtnClick(); }));
    connect(CopyBtn, &QPushButton::clicked, this, Guard([this] { CopyBtnClick(); }));
    connect(BigCalculatorBtn, &QToolButton::clicked, this, Guard([this] {
        BigCalculatorBtnClick();
        SpeakKeypad();
    }));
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
    RxTrayIcon1->OnLost = Guard([this] { RxTrayIcon1Lost(); });

    // The desktop's keys for help and for quitting; the size buttons and ">>" carry their own.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, Guard([this] { HelpBtnClick(); }));
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, Guard([this] { Exit1Click(); }));
}

// Tab visits only the checked format item, as in any radio group (the arrow keys then
// change the format), and no control that the size mode has put beyond the window's edge.
void TMathCalcDlg::UpdateTabStops()
{
    const auto inView = [this](const QWidget* widget) {
        return rect().intersects(QRect(widget->mapTo(this, QPoint()), widget->size()));
    };
    const auto setTabStop
        = [](QWidget* widget, bool on) { widget->setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus); };
    for (auto* button : findChildren<QPushButton*>())
        if (button->window() == this) // not the buttons of the secondary windows we own
            setTabStop(button, inView(button));
    for (auto* item : ResultFormatItems->buttons())
        setTabStop(item, item->isChecked() && inView(item));
    // A focused item that is no longer a stop hands the focus on: to the checked item, or
    // to the expression box when it went out of view.
    QWidget* focused = focusWidget();
    if (!focused || focused->focusPolicy() != Qt::NoFocus)
        return;
    auto* checked = ResultFormatItems->checkedButton();
    if (ResultFormatItems->buttons().contains(focused) && checked && checked->focusPolicy() != Qt::NoFocus)
        checked->setFocus();
    else if (!inView(focused))
        FormulaEdit1->setFocus();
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
            break; // the initial size, MidiCalcBtn down, nothing saved
        }
        FOnMinimize = [this] { MinimizeApp(); };
        FOnRestore = [this] { RestoreApp(); };
    });
    if (!FParser)
        FParser = std::make_unique<TVexaParser>();
}

const TSecondaryWindows& TMathCalcDlg::SecondaryWindows()
{
    const auto create = std::exchange(FSecondaryWindowFactory, nullptr);
    if (!create)
        return FSecondaryWindows;
    FSecondaryWindows = create(this);
    // Closing one of them gives the focus back to the expression box.
    const auto refocus = [this] {
        if (isVisible() && !isMinimized())
            FocusExpression();
    };
    for (TToolWindow* window : { FSecondaryWindows.Calendar, FSecondaryWindows.Chars })
        if (window)
            connect(window, &TToolWindow::Closed, this, refocus);
    return FSecondaryWindows;
}

void TMathCalcDlg::FocusExpression()
{
    Application::ActivateWindow(this);
    FormulaEdit1->setFocus();
}

void TMathCalcDlg::OptionsBtnClick()
{
    const TSecondaryWindows& windows = SecondaryWindows();
    if (!windows.RunOptions)
        return;
    const bool accepted = windows.RunOptions();
    FocusExpression();
    if (accepted && windows.ApplyWeekStart)
        windows.ApplyWeekStart();
}

void TMathCalcDlg::ShowSecondary(QWidget* window)
{
    if (!window)
        return;
    // Under a compositor that places windows itself, the window being transient for this
    // one (its parent) is what puts it by the main window.
    if (!Application::CompositorPlacesWindows()) {
        window->move(x() + 30, y() + 30);
        KeepOnScreen(window);
    }
    // A window the desktop let the user minimise comes back too, or it would not come forward.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    Application::ActivateWindow(window);
}

void TMathCalcDlg::CalendarBtnClick()
{
    ShowSecondary(SecondaryWindows().Calendar);
}

void TMathCalcDlg::CharMapBtnClick()
{
    ShowSecondary(SecondaryWindows().Chars);
}

void TMathCalcDlg::About1Click()
{
    const TSecondaryWindows& windows = SecondaryWindows();
    if (!windows.ShowAbout)
        return;
    windows.ShowAbout(this);
    FocusExpression();
}

void TMathCalcDlg::HelpBtnClick()
{
    ShowHelp(TranslatedFile(QString::fromStdString(FGlobals.HelpFileName)), 15, this);
}

void TMathCalcDlg::MenuBtnClick()
{
    // From the window's outer corner, as the frame is not taken into account.
    PopUpMenu(PopupMenu1, QPoint(x() + MenuBtn->x() + 20, y() + MenuBtn->y() + 40));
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
        // The window has a fixed size, so there is nothing to maximise to; a toolkit's own
        // title bar (Qt's on Wayland) offers it anyway, and the compositor would move the
        // window into the corner. Handed back once this change is done.
        if (windowState() & Qt::WindowMaximized)
            QMetaObject::invokeMethod(
                this, [this] { setWindowState(windowState() & ~Qt::WindowMaximized); }, Qt::QueuedConnection);
    }
    QWidget::changeEvent(event);
}

void TMathCalcDlg::closeEvent(QCloseEvent* event)
{
    // The secondary windows are top-level windows of their own; they end with the program.
    for (TToolWindow* window : { FSecondaryWindows.Calendar, FSecondaryWindows.Chars })
        if (window)
            window->hide();
    RxTrayIcon1->SetActive(false);
    // What a save could not write (another copy held the file past the wait, the disk was
    // full) goes now; everything else was saved when it changed.
    if (FGlobals.AutoSave && FState->HistorySync().Unsaved > 0)
        SaveHistory(FGlobals.HistoryFileName());
    if (SettingsPending(FGlobals))
        Application::Protect([this] { SaveSettings(FGlobals); });
    event->accept();
    // Closing the main window ends the program, also while it is hidden in the tray,
    // where Qt's rule of quitting when the last visible window closes never fires.
    QCoreApplication::quit();
}

void TMathCalcDlg::contextMenuEvent(QContextMenuEvent* event)
{
    PopUpMenu(PopupMenu1, event->globalPos());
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
    if (watched == FormulaEdit1->view() && event->type() == QEvent::Show)
        QMetaObject::invokeMethod(
            this, [this] { HistoryListShown(); }, Qt::QueuedConnection);
    const bool formula = watched == FormulaEdit1 || watched == FormulaEdit1->lineEdit();
    if (formula && event->type() == QEvent::KeyPress && watched == FormulaEdit1->lineEdit()
        && IsTypedText(*static_cast<QKeyEvent*>(event))) {
        // Characters typed in a row are inserted together once the queued input is handled:
        // the line edit lays its whole text out again at every insertion.
        if (FPendingKeys.isEmpty())
            PostSettleRecalculation();
        FPendingKeys += static_cast<QKeyEvent*>(event)->text();
        return true;
    }
    // Anything else reaching the box comes after those characters; a modifier pressed alone
    // (Shift before a "+") changes nothing, and the characters wait on.
    if (formula && event->type() != QEvent::KeyRelease && event->type() != QEvent::ShortcutOverride
        && !(event->type() == QEvent::KeyPress
            && TLongLineEdit::IsModifierKey(*static_cast<QKeyEvent*>(event))))
        InsertPendingKeys();
    if (formula && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && plain;
        if (event->type() == QEvent::ShortcutOverride) {
            // Enter in the box is the commit, never a shortcut: claimed here, before the line
            // edit matches it against every standard key binding (half the cost of an Enter).
            if (enter)
                key->accept();
            return enter;
        }
        if (enter) {
            RecalcBtn->click();
            return true;
        }
        // With no entry chosen yet, or after the chosen one was edited, Up fetches the newest
        // entry and Down the oldest; from there the box steps through the list itself.
        const int chosen = FormulaEdit1->currentIndex();
        const bool edited = chosen >= 0 && FormulaEdit1->itemText(chosen) != FormulaEdit1->currentText();
        if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && plain && (chosen < 0 || edited)
            && FormulaEdit1->count() > 0) {
            const int index = key->key() == Qt::Key_Up ? FormulaEdit1->count() - 1 : 0;
            FormulaEdit1->setCurrentIndex(index);
            FormulaEdit1->setEditText(FormulaEdit1->itemText(index)); // also when the index stays
            Application::Protect([this] { FormulaEdit1Change(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
