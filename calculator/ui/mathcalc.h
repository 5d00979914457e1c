// SPDX-License-Identifier: MIT
// The main window: expression box, result boxes, function rows, keypad, size modes and tray.
#pragma once

#include "calculator/history.h"
#include "calculator/regional.h"

#include <QWidget>

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;
class TAnnouncer;
class TCalcState;
class TFormPlacement;
class TGradient;
class TToolWindow;
class TTrayIcon;
class TVexaParser;
struct TGlobals;
struct THistoryChange;

// What the main window's commands open, built by the program (app/startup.cpp) so that the
// main window depends on none of the windows: the options dialog run as a function (true when
// accepted), the calendar told of a changed first day of the week, the calendar and the
// character map as tool windows, the about box. A command whose part is missing does nothing.
struct TSecondaryWindows {
    std::function<bool()> RunOptions;
    std::function<void()> ApplyWeekStart;
    TToolWindow* Calendar = nullptr;
    TToolWindow* Chars = nullptr;
    std::function<void(QWidget* owner)> ShowAbout;
};
// Builds the secondary windows with the main window as their owner. Called at most once,
// when the first of them is asked for, so that a start shows the main window sooner.
using TSecondaryWindowFactory = std::function<TSecondaryWindows(QWidget* owner)>;

class TMathCalcDlg : public QWidget {
public:
    // Builds the window and runs its creation step: the settings, the evaluator, the
    // history, the stored size mode, the minimise and restore notifications.
    TMathCalcDlg(TGlobals& globals, TSecondaryWindowFactory secondaryWindows = {}, QWidget* parent = nullptr);
    ~TMathCalcDlg() override;

    // The secondary windows, built by the factory at the first call.
    const TSecondaryWindows& SecondaryWindows();

    // The regional settings for the result texts; the user's own by default.
    void SetRegionalSettings(const TRegionalSettings& regional) { FRegional = regional; }

    // Writes the seven result boxes from the expression box's text. A floating-point failure
    // shows in them as an expression error does; its message box comes once the input already
    // sent has reached the expression box.
    void Recalculate();

    // The history, oldest first, kept by the calculator state and shown as the expression
    // box's drop-down list.
    void LoadHistory(const std::string& fileName);
    void SaveHistory(const std::string& fileName);

    // The application's minimise and restore notifications.
    void MinimizeApp();
    void RestoreApp();

    TTrayIcon& TrayIcon() { return *RxTrayIcon1; }

    // One button of the function rows (mathcalc_tables.h).
    struct TFunctionButton;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void CreateMenus();
    void ConnectHandlers();
    void FormCreate();

    // Driver and history (mathcalc_driver.cpp).
    void FormulaEdit1Change();
    void SettleRecalculation();
    void PostSettleRecalculation();
    static bool IsTypedText(const QKeyEvent& key);
    void InsertPendingKeys();
    void PostFailureBox();
    void ShowFailureBox();
    void ResultFormatClick();
    void RecalcBtnClick();
    void PopupMenu2Popup();
    void SelectResultFormat(int index);
    void ResultLabelClick();
    void FunctionBtnClick(const TFunctionButton& button);
    void SpeedButton2Click(const QString& caption);
    int ResultFormatIndex() const;
    void WriteResult(QLineEdit* box, const QString& text);
    // The kept results in the seven boxes, the main one with the text given.
    void ShowResults(const QString& result);
    void ShowHistory();
    void ShowHistoryChange(const THistoryChange& change);

    // Commands (mathcalc.cpp).
    void OptionsBtnClick();
    void CalendarBtnClick();
    void CharMapBtnClick();
    void About1Click();
    void HelpBtnClick();
    void MenuBtnClick();
    void Exit1Click();
    void ShowSecondary(QWidget* window);
    void FocusExpression();
    void UpdateTabStops();

    // What a screen reader says beyond what it reads itself (mathcalc_speech.cpp): the
    // result once the typing pauses and on Ctrl+R, why Enter took nothing, the value in a
    // newly chosen format, and what each command key did.
    void CreateSpeech();
    void ResultTyped();
    void SpeakSettledResult();
    // The result shown is said, or needs saying no more: the pause's speech is called off.
    void ResultSpoken();
    void ReadResultAloud();
    void SpeakNothingTaken();
    void SpeakFormatChange();
    void SpeakKeypad();
    void SpeakCopied(const QString& text);
    void HistoryListShown();
    void Say(const QString& text);

    // Size modes, tray and clipboard (mathcalc_sizes.cpp).
    void MiniCalcBtnClick();
    void MidiCalcBtnClick();
    void MaxiCalcBtnClick();
    void BigCalculatorBtnClick();
    void RxTrayIcon1Click();
    void RxTrayIcon1Lost();
    void HideToTray1Click();
    void PopupMenu1Popup();
    void HideInTray();
    void CopyBtnClick();
    void CopyExpression1Click();
    void SetSizeMode(int mode, bool wide, int height);
    void SetClientSize(int width, int height);
    void FitResultEdit();
    int NarrowWidth() const;
    int WideWidth() const;
    int LowHeight() const;
    int FullHeight() const;

    TGlobals& FGlobals;
    TRegionalSettings FRegional;
    std::unique_ptr<TVexaParser> FParser;
    // The history, the last results with their error flag, the commit rule.
    std::unique_ptr<TCalcState> FState;
    // An edit waits for its evaluation until the queued input is handled.
    bool FRecalculatePending = false;
    // The history's saves are silent but for the first that fails in a run.
    bool FHistorySaveFailureShown = false;
    // Characters typed into the expression box that wait to be inserted together.
    QString FPendingKeys;
    // The failure of the newest evaluation, while its message box waits to be shown.
    std::exception_ptr FFailure;
    bool FFailureBoxPosted = false;
    // The application's notifications, installed by the creation step.
    std::function<void()> FOnMinimize;
    std::function<void()> FOnRestore;
    TSecondaryWindowFactory FSecondaryWindowFactory;
    TSecondaryWindows FSecondaryWindows;

    TGradient* Gradient1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* ResultLabel = nullptr;
    QToolButton* MiniCalcBtn = nullptr;
    QToolButton* MidiCalcBtn = nullptr;
    QToolButton* MaxiCalcBtn = nullptr;
    QButtonGroup* SizeButtons = nullptr;
    QToolButton* SpeedButton20 = nullptr;
    QToolButton* SpeedButton21 = nullptr;
    QToolButton* SpeedButton22 = nullptr;
    QToolButton* SpeedButton23 = nullptr;
    QToolButton* SpeedButton24 = nullptr;
    QComboBox* FormulaEdit1 = nullptr;
    QPushButton* RecalcBtn = nullptr;
    QLineEdit* ResultEdit1 = nullptr;
    std::array<QFrame*, 4> FunctionRows {};
    QFrame* Panel1 = nullptr;
    QGroupBox* ResultFormat = nullptr;
    QButtonGroup* ResultFormatItems = nullptr;
    // ResultBin, ResultOct, ResultDec, ResultHex, ResultCurr, ResultCust: by format index.
    std::array<QLineEdit*, 6> ResultBoxes {};
    QPushButton* MenuBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* OptionsBtn = nullptr;
    QPushButton* CopyBtn = nullptr;
    QFrame* Panel4 = nullptr;
    QToolButton* BigCalculatorBtn = nullptr;
    QFrame* AddPanel = nullptr;
    std::array<QToolButton*, 16> Keypad {};
    QPushButton* VexaSoftBtn = nullptr;

    QMenu* PopupMenu1 = nullptr;
    QAction* Restore1 = nullptr;
    QAction* HideToTray1 = nullptr;
    QAction* About1 = nullptr;
    QAction* Calendar1 = nullptr;
    QAction* CharsMap1 = nullptr;
    QAction* Exit1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    // Binary1, Octal1, Decimal1, Hexadecimal1, Currency1, Custom1: by format index.
    std::array<QAction*, 6> FormatItems {};
    QAction* Copy1 = nullptr;
    QAction* CopyExpression1 = nullptr;

    std::unique_ptr<TTrayIcon> RxTrayIcon1;
    TFormPlacement* FormPlacement1 = nullptr;

    std::unique_ptr<TAnnouncer> FAnnouncer;
    // Started again at each edit; when it runs out, the result is said.
    QTimer* FResultSpeech = nullptr;
    // The result said last once the typing paused, so a pause with no new result says nothing.
    QString FSpokenResult;
};
