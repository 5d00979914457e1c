// SPDX-License-Identifier: MIT
// TSpinEdit: typing rules, reading the text and stepping.
#include "platform/spinedit.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace {

// ASCII digits only: QChar::isDigit would also let Arabic-Indic and other digits in.
bool IsSpinChar(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-';
}

} // namespace

TSpinEdit::TSpinEdit(int minValue, int maxValue, QWidget* parent)
    : QAbstractSpinBox(parent)
    , FMinValue(minValue)
    , FMaxValue(std::max(minValue, maxValue))
{
    // With tracking on, QAbstractSpinBox would hand each keystroke to its own value
    // machinery, which only its Qt subclasses fill in; this class keeps the value as text.
    setKeyboardTracking(false);
    setAccelerated(false);
    SetValue(FMinValue);
}

int TSpinEdit::Interpret(const QString& text, int minValue, int maxValue)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    if (i == text.size())
        return minValue;
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9')
            return minValue;
        // Past the int range the exact figure no longer matters: it is clamped anyway.
        magnitude = std::min<long long>(magnitude * 10 + (c.unicode() - u'0'), 1LL << 40);
    }
    const long long value = negative ? -magnitude : magnitude;
    return static_cast<int>(std::clamp<long long>(value, minValue, maxValue));
}

int TSpinEdit::Value() const
{
    return Interpret(lineEdit()->text(), FMinValue, FMaxValue);
}

void TSpinEdit::SetValue(int value)
{
    const int bounded = std::clamp(value, FMinValue, FMaxValue);
    const QString text = QString::number(bounded);
    if (lineEdit()->text() != text)
        lineEdit()->setText(text);
    update(); // the arrows grey out at the bounds
}

void TSpinEdit::stepBy(int steps)
{
    const long long stepped = static_cast<long long>(Value()) + steps;
    SetValue(static_cast<int>(std::clamp<long long>(stepped, FMinValue, FMaxValue)));
    selectAll();
    QAccessibleValueChangeEvent event(this, Value());
    QAccessible::updateAccessibility(&event);
}

QValidator::State TSpinEdit::validate(QString& input, int&) const
{
    return std::all_of(input.cbegin(), input.cend(), IsSpinChar) ? QValidator::Acceptable
                                                                 : QValidator::Invalid;
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    const int value = Value();
    StepEnabled enabled = StepNone;
    if (value < FMaxValue)
        enabled |= StepUpEnabled;
    if (value > FMinValue)
        enabled |= StepDownEnabled;
    return enabled;
}

void TSpinEdit::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!shortcut && !text.isEmpty() && text.at(0).isPrint()
        && !std::all_of(text.cbegin(), text.cend(), IsSpinChar)) {
        QApplication::beep();
        event->accept();
        emit Refused();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void TSpinEdit::focusOutEvent(QFocusEvent* event)
{
    SetValue(Value());
    QAbstractSpinBox::focusOutEvent(event);
}
