// The evaluation driver's window side, the function rows, the keypad and the history list.
#include "calculator/ui/mathcalc.h"

#include "calculator/ui/mathcalc_tables.h"

#include "calculator/driver.h"
#include "calculator/history.h"
#include "engine/vexaparser.h"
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

using namespace MathCalcTables;

namespace {

// Where the scanner stopped, when that position is one of the typed text: the radix
// rewriting (whose output the evaluator holds as its expression) only changes the case of
// letters and may drop one trailing operator, or else it moved characters and the
// engine's index no longer points into what the user sees.
QString ErrorPositionHint(const std::string& typed, const std::string& evaluated)
{
    std::string upper = typed;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    if (upper.compare(0, evaluated.size(), evaluated) != 0 || evaluated.size() + 1 < upper.size())
        return {};
    return QCoreApplication::translate("TMathCalcDlg", "at character %1").arg(ParserPosition());
}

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
    const std::string typed = FormulaEdit1->currentText().toStdString();
    const int format = ResultFormatIndex();
    // A floating-point failure leaves here before any box is written, so all keep their texts.
    const TResultTexts texts = CalculateResults(typed, *FParser,
        format < 0 ? rfDec : static_cast<TResultFormat>(format), FGlobals.CustomBase, FRegional);
    FResultIsError = texts.IsError;
    FResultText = QString::fromStdString(texts.Result);
    FCommitText = QString::fromStdString(texts.Commit);
    WriteResult(ResultEdit1, texts.IsError ? ShownText(texts.Result) : FResultText);
    ResultEdit1->setToolTip(texts.IsError ? ErrorPositionHint(typed, FParser->Expression()) : QString());
    const std::array<const std::string*, 6> small
        = { &texts.Bin, &texts.Oct, &texts.Dec, &texts.Hex, &texts.Curr, &texts.Cust };
    for (int index = 0; index < int(small.size()); ++index)
        WriteResult(ResultBoxes[index], ShownText(*small[index]));
}

void TMathCalcDlg::FormulaEdit1Change()
{
    Recalculate();
}

void TMathCalcDlg::ResultFormatClick()
{
    Recalculate();
}

void TMathCalcDlg::RecalcBtnClick()
{
    if (FResultIsError)
        return;
    AddToHistory(FormulaEdit1->currentText());
    const QString result = ResultEdit1->text();
    if (result == FResultText) {
        FormulaEdit1->setEditText(FCommitText);
        return;
    }
    // The user wrote into the result box: that text is taken as it stands.
    const int format = ResultFormatIndex();
    const QString prefix = format >= 0 ? QLatin1String(ResultFormats[format].CommitPrefix) : QString();
    FormulaEdit1->setEditText(prefix + result);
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
    PopupMenu2->popup(QPoint(x() + ResultLabel->x() + 20, y() + ResultLabel->y() + 20));
}

void TMathCalcDlg::FunctionBtnClick(const TFunctionButton& button)
{
    FormulaEdit1->setEditText(
        QLatin1String(button.Before) + FormulaEdit1->currentText() + QLatin1String(button.After));
    if (button.Recalculates)
        Recalculate();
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

THistory Items(const QComboBox* box)
{
    THistory items;
    items.reserve(std::size_t(box->count()));
    for (int i = 0; i < box->count(); ++i)
        items.push_back(box->itemText(i).toStdString());
    return items;
}

// Refills the list without touching the text, caret or selection of the expression box.
void SetItems(QComboBox* box, const THistory& items)
{
    QLineEdit* edit = box->lineEdit();
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    const int selectionStart = edit->selectionStart();
    const int selectionLength = edit->selectionLength();
    QStringList list;
    list.reserve(qsizetype(items.size()));
    for (const auto& item : items)
        list << QString::fromStdString(item);
    box->clear();
    box->addItems(list);
    box->setCurrentIndex(-1);
    edit->setText(text);
    if (selectionStart >= 0)
        edit->setSelection(selectionStart, selectionLength);
    else
        edit->setCursorPosition(cursor);
}

} // namespace

void TMathCalcDlg::AddToHistory(const QString& text)
{
    THistory items = Items(FormulaEdit1);
    if (::AddToHistory(items, text.toStdString(), FGlobals.MaxHistorySize))
        ++FHistorySync.Unsaved;
    SetItems(FormulaEdit1, items);
    if (FGlobals.AutoSave)
        SaveHistory(FGlobals.HistoryFileName());
}

void TMathCalcDlg::LoadHistory(const std::string& fileName)
{
    THistory items = Items(FormulaEdit1);
    if (::LoadHistory(items, FHistorySync, fileName, FGlobals.MaxHistorySize))
        SetItems(FormulaEdit1, items);
}

// The save merges in what another running copy added, which then shows in the list too.
void TMathCalcDlg::SaveHistory(const std::string& fileName)
{
    const THistory items = Items(FormulaEdit1);
    THistory saved = items;
    if (::SaveHistory(saved, FHistorySync, fileName, FGlobals.MaxHistorySize) && saved != items)
        SetItems(FormulaEdit1, saved);
}
