// SPDX-License-Identifier: MIT
// The evaluation driver's window side, the function rows, the keypad and the history list.
#include "calculator/ui/mathcalc.h"

#include "calculator/ui/mathcalc_tables.h"

#include "calculator/calcstate.h"
#include "calculator/history.h"
#include "engine/matherror.h"
#include "engine/vexaparser.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/popupmenu.h"
#include "platform/sentinput.h"
#include "settings/globals.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <utility>

using namespace MathCalcTables;

namespace {

// A text of the calculator core in the user's language: the error messages and "Error" are
// found among ResultBoxTexts, numbers are not and stay as they are.
QString ShownText(const std::string& text)
{
    return QCoreApplication::translate("TMathCalcDlg", text.c_str());
}

} // namespace

int TMathCalcDlg::ResultFormatIndex() const
{
    return ResultFormatItems->checkedId();
}

// Writes only a changed text, so assistive technology hears each new result once, and
// keeps the box's description in step with what it shows.
void TMathCalcDlg::WriteResult(QLineEdit* box, const QString& text)
{
    if (box->text() == text)
        return;
    box->setText(text);
    box->setCursorPosition(0);
    box->setAccessibleDescription(text);
}

void TMathCalcDlg::Recalculate()
{
    InsertPendingKeys();
    FRecalculatePending = false;
    const int format = ResultFormatIndex();
    try {
        FState->Recalculate(FormulaEdit1->currentText().toStdString(), *FParser,
            format < 0 ? rfDec : static_cast<TResultFormat>(format), FGlobals.CustomBase, FRegional);
    } catch (const EMathError& error) {
        // The boxes show the failure as this text's result; the message box reports it too.
        ShowResults(Application::ShownExceptionText(error.what()));
        FFailure = std::current_exception();
        PostFailureBox();
        return;
    }
    // A newer text has a value: an older text's failure waiting for its box is no longer news.
    FFailure = nullptr;
    const TResultTexts& texts = FState->Results();
    ShowResults(texts.IsError ? ShownText(texts.Result) : QString::fromStdString(texts.Result));
}

void TMathCalcDlg::ShowResults(const QString& result)
{
    const TResultTexts& texts = FState->Results();
    WriteResult(ResultEdit1, result);
    const auto position = FState->ErrorPosition();
    ResultEdit1->setToolTip(
        position ? QCoreApplication::translate("TMathCalcDlg", "at character %1").arg(*position) : QString());
    const std::array<const std::string*, 6> small
        = { &texts.Bin, &texts.Oct, &texts.Dec, &texts.Hex, &texts.Curr, &texts.Cust };
    const QString errorWord = QCoreApplication::translate("TMathCalcDlg", "Error");
    for (int index = 0; index < int(small.size()); ++index) {
        QLineEdit* box = ResultBoxes[index];
        const QString text = ShownText(*small[index]);
        // A translated "Error" wider than the box is drawn narrower; numbers keep the font of
        // the boxes.
        const QFont font = text == errorWord ? NarrowedFont(ResultEdit1->font(), text, box->width() - 6)
                                             : ResultEdit1->font();
        if (box->font() != font)
            box->setFont(font);
        WriteResult(box, text);
        // Its format item says it when the arrow keys reach the item.
        QAbstractButton* item = ResultFormatItems->button(index);
        if (item->accessibleDescription() != text)
            item->setAccessibleDescription(text);
    }
}

// An edit is evaluated once the input already queued has been handled, so keys that come
// faster than they can be evaluated cost one evaluation of the newest text, not one each.
void TMathCalcDlg::FormulaEdit1Change()
{
    if (!std::exchange(FRecalculatePending, true))
        PostSettleRecalculation();
    ResultTyped();
}

// Runs once the input already queued has been handled.
void TMathCalcDlg::PostSettleRecalculation()
{
    QMetaObject::invokeMethod(
        this, [this] { Application::Protect([this] { SettleRecalculation(); }); }, Qt::QueuedConnection);
}

// Whatever reads the results or sets the text first brings the boxes up to the typed text.
void TMathCalcDlg::SettleRecalculation()
{
    // Marked first, so the insertion's edit signal posts no second evaluation.
    if (!FPendingKeys.isEmpty()) {
        FRecalculatePending = true;
        InsertPendingKeys();
    }
    if (FRecalculatePending)
        Recalculate();
}

void TMathCalcDlg::PostFailureBox()
{
    if (!std::exchange(FFailureBoxPosted, true))
        QMetaObject::invokeMethod(
            this, [this] { Application::Protect([this] { ShowFailureBox(); }); }, Qt::QueuedConnection);
}

// A modal box takes no keys for the window under it, so keys the desktop sent before the box
// came up would be lost: opened from inside the evaluation, its event loop would read them
// while it blocked the window. They go first to the expression box, and the text they make
// is evaluated; the box then reports that text's failure, if it has one. Keys typed once the
// box is shown go to the box; those held back from before still go to the expression box.
// While the box is shown, further failures raise no box of their own.
void TMathCalcDlg::ShowFailureBox()
{
    const auto done = qScopeGuard([this] {
        FFailure = nullptr;
        FFailureBoxPosted = false;
    });
    HandleSentInput(*this);
    SettleRecalculation();
    if (const std::exception_ptr failure = std::exchange(FFailure, nullptr)) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            const TLateKeys lateKeys(*this);
            Application::ShowException(error);
        }
    }
}

// Printable text without Ctrl, Alt or Meta: what the line edit inserts at the caret as it is.
bool TMathCalcDlg::IsTypedText(const QKeyEvent& key)
{
    const QString text = key.text();
    if ((key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier || text.isEmpty())
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

// The box's own insertion, as for each typed key: it replaces the selection, keeps to the
// length limit and raises the edit signal once for them all.
void TMathCalcDlg::InsertPendingKeys()
{
    if (FPendingKeys.isEmpty())
        return;
    // Taken first: the insertion sends events of its own to the box.
    const QString keys = std::exchange(FPendingKeys, QString());
    FormulaEdit1->lineEdit()->insert(keys);
}

void TMathCalcDlg::ResultFormatClick()
{
    Recalculate();
    SpeakFormatChange();
}

void TMathCalcDlg::RecalcBtnClick()
{
    SettleRecalculation();
    const TCommit commit = FState->Commit(FormulaEdit1->currentText().toStdString(),
        ResultEdit1->text().toStdString(), ResultFormatIndex(), FGlobals.MaxHistorySize);
    if (!commit.Done) {
        SpeakNothingTaken();
        return;
    }
    ShowHistoryChange(commit.History);
    if (FGlobals.AutoSave)
        SaveHistory(FGlobals.HistoryFileName());
    FormulaEdit1->setEditText(QString::fromStdString(commit.Expression));
    // The screen reader reads the new text itself; a result still waiting to be said is
    // the one that was taken.
    ResultSpoken();
}

void TMathCalcDlg::PopupMenu2Popup()
{
    for (int index = 0; index < int(FormatItems.size()); ++index)
        FormatItems[index]->setChecked(index == ResultFormatIndex());
}

// Checking an unchecked item raises the group's toggle and so ResultFormatClick;
// choosing the item already checked changes nothing and evaluates nothing.
void TMathCalcDlg::SelectResultFormat(int index)
{
    ResultFormatItems->button(index)->setChecked(true);
}

void TMathCalcDlg::ResultLabelClick()
{
    PopUpMenu(PopupMenu2, QPoint(x() + ResultLabel->x() + 20, y() + ResultLabel->y() + 20));
}

void TMathCalcDlg::FunctionBtnClick(const TFunctionButton& button)
{
    // The logical row leaves the boxes at the result of the text before the click.
    SettleRecalculation();
    FormulaEdit1->setEditText(
        QLatin1String(button.Before) + FormulaEdit1->currentText() + QLatin1String(button.After));
    if (button.Recalculates)
        Recalculate();
    ResultTyped();
}

// The key goes to the box as if typed: it replaces the selection or lands at the caret,
// and the box's own edit signal then recalculates.
void TMathCalcDlg::SpeedButton2Click(const QString& caption)
{
    const bool backspace = caption == QLatin1String("<-");
    const QString text = backspace ? QString(QChar(8)) : caption.left(1);
    const int key = backspace ? Qt::Key_Backspace : text.isEmpty() ? 0 : text[0].unicode();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(FormulaEdit1->lineEdit(), &press);
    QApplication::sendEvent(FormulaEdit1->lineEdit(), &release);
}

namespace {

// The expression box's text, caret and selection, put back after the list changed under it
// (choosing a row, or the first row of an empty list, sets the text). Meanwhile the box
// reports nothing: a row longer than the typing limit would otherwise raise the refused-
// insertion message, though the user inserted nothing.
class TKeptEditText {
public:
    explicit TKeptEditText(QLineEdit* edit)
        : FEdit(edit)
        , FQuiet(edit)
        , FText(edit->text())
        , FCursor(edit->cursorPosition())
        , FSelectionStart(edit->selectionStart())
        , FSelectionLength(edit->selectionLength())
    {
    }
    ~TKeptEditText()
    {
        if (FEdit->text() == FText)
            return;
        FEdit->setText(FText);
        if (FSelectionStart >= 0)
            FEdit->setSelection(FSelectionStart, FSelectionLength);
        else
            FEdit->setCursorPosition(FCursor);
    }
    TKeptEditText(const TKeptEditText&) = delete;
    TKeptEditText& operator=(const TKeptEditText&) = delete;

private:
    QLineEdit* FEdit;
    const QSignalBlocker FQuiet;
    QString FText;
    int FCursor;
    int FSelectionStart;
    int FSelectionLength;
};

} // namespace

void TMathCalcDlg::ShowHistory()
{
    const TKeptEditText kept(FormulaEdit1->lineEdit());
    QStringList list;
    list.reserve(qsizetype(FState->History().size()));
    for (const auto& item : FState->History())
        list << QString::fromStdString(item);
    FormulaEdit1->clear();
    FormulaEdit1->addItems(list);
    FormulaEdit1->setCurrentIndex(-1);
}

// One row in, one row out, rather than the whole list again.
void TMathCalcDlg::ShowHistoryChange(const THistoryChange& change)
{
    const TKeptEditText kept(FormulaEdit1->lineEdit());
    if (change.Appended)
        FormulaEdit1->addItem(QString::fromStdString(FState->History().back()));
    if (change.DroppedOldest)
        FormulaEdit1->removeItem(0);
    // Asked for even when already unset, the box would write its text again.
    if (FormulaEdit1->currentIndex() >= 0)
        FormulaEdit1->setCurrentIndex(-1);
}

void TMathCalcDlg::LoadHistory(const std::string& fileName)
{
    THistory items = FState->History();
    if (!::LoadHistory(items, FState->HistorySync(), fileName, FGlobals.MaxHistorySize))
        return;
    FState->SetHistory(std::move(items));
    ShowHistory();
}

// The save merges in what another running copy added, which then shows in the list too. The
// first failed save of a run says so once; the unsaved entries go with the next save.
void TMathCalcDlg::SaveHistory(const std::string& fileName)
{
    bool changed = false;
    if (!FState->SaveHistory(fileName, FGlobals.MaxHistorySize, &changed)) {
        if (!std::exchange(FHistorySaveFailureShown, true))
            Application::ShowException(ESettingsWriteError(fileName));
        return;
    }
    if (changed)
        ShowHistory();
}
