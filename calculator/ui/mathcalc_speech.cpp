// SPDX-License-Identifier: MIT
// What the main window says through a screen reader beyond what the reader finds itself:
// the result once the typing pauses and on Ctrl+R, why Enter took nothing, the value in a
// format chosen from the menu, and what each command key did.
#include "calculator/ui/mathcalc.h"

#include "calculator/ui/mathcalc_tables.h"

#include "platform/accessible.h"
#include "platform/application.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

using namespace MathCalcTables;

namespace {

// A pause in the typing this long says the result: long enough to pass between the keys of
// a word, short enough to come before the next thought.
constexpr int ResultSpeechDelayMs = 600;

QString NameAndValue(const QString& name, const QString& value)
{
    //: What a screen reader says for a name and its value, as "Result: 14" or "Hexadecimal: E"
    return QCoreApplication::translate("TMathCalcDlg", "%1: %2").arg(name, value);
}

} // namespace

void TMathCalcDlg::CreateSpeech()
{
    FResultSpeech = new QTimer(this);
    FResultSpeech->setSingleShot(true);
    FResultSpeech->setInterval(ResultSpeechDelayMs);
    connect(FResultSpeech, &QTimer::timeout, this, Application::Guard([this] { SpeakSettledResult(); }));
    auto* read = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
    connect(read, &QShortcut::activated, this, Application::Guard([this] { ReadResultAloud(); }));
    FormulaEdit1->view()->installEventFilter(this);
}

// The history list opens on a current entry, which a screen reader names with the list: the
// one in the box, else the newest.
void TMathCalcDlg::HistoryListShown()
{
    QAbstractItemView* list = FormulaEdit1->view();
    if (!list->isVisible() || FormulaEdit1->count() == 0)
        return;
    int row = FormulaEdit1->findText(FormulaEdit1->currentText(), Qt::MatchExactly);
    if (row < 0)
        row = FormulaEdit1->count() - 1;
    // The list tells of its current entry only when it moves.
    list->setCurrentIndex(QModelIndex());
    list->setCurrentIndex(FormulaEdit1->model()->index(row, FormulaEdit1->modelColumn()));
}

void TMathCalcDlg::ResultTyped()
{
    FResultSpeech->start();
}

void TMathCalcDlg::ResultSpoken()
{
    FResultSpeech->stop();
    FSpokenResult = ResultEdit1->text();
}

void TMathCalcDlg::SpeakSettledResult()
{
    SettleRecalculation();
    const QString result = ResultEdit1->text();
    if (result.isEmpty() || result == FSpokenResult)
        return;
    FSpokenResult = result;
    Say(result);
}

void TMathCalcDlg::ReadResultAloud()
{
    SettleRecalculation();
    ResultSpoken();
    const QString result = ResultEdit1->text();
    //: Said by a screen reader on Ctrl+R or Copy when the result box is empty
    Say(result.isEmpty() ? QCoreApplication::translate("TMathCalcDlg", "No result")
                         : NameAndValue(ResultEdit1->accessibleName(), result));
}

// Enter on an error takes nothing into the expression box: the message says why.
void TMathCalcDlg::SpeakNothingTaken()
{
    ResultSpoken();
    //: Said by a screen reader when Enter takes nothing from an expression in error; %1 is its message
    Say(QCoreApplication::translate("TMathCalcDlg", "No result to take: %1").arg(ResultEdit1->text()));
}

// A format item reached by the arrow keys says its value itself, as its description; one
// chosen from the result menu (or by a click) leaves the focus where it was, and the new
// result is said with the format's name.
void TMathCalcDlg::SpeakFormatChange()
{
    const int format = ResultFormatIndex();
    if (format < 0 || focusWidget() == ResultFormatItems->button(format))
        return;
    ResultSpoken();
    Say(NameAndValue(
        QCoreApplication::translate("TMathCalcDlg", ResultFormats[format].MenuCaption), ResultEdit1->text()));
}

void TMathCalcDlg::SpeakKeypad()
{
    Say(BigCalculatorBtn->isChecked()
            //: Said by a screen reader when Ctrl+P or ">>" shows the keypad
            ? QCoreApplication::translate("TMathCalcDlg", "Keypad shown")
            //: Said by a screen reader when Ctrl+P or ">>" hides the keypad
            : QCoreApplication::translate("TMathCalcDlg", "Keypad hidden"));
}

void TMathCalcDlg::SpeakCopied(const QString& text)
{
    Say(text.isEmpty() ? QCoreApplication::translate("TMathCalcDlg", "No result")
                       //: Said by a screen reader when Copy has put %1 on the clipboard
                       : QCoreApplication::translate("TMathCalcDlg", "Copied: %1").arg(text));
}

void TMathCalcDlg::Say(const QString& text)
{
    FAnnouncer->Announce(text);
}
