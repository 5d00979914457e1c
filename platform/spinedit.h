// SPDX-License-Identifier: MIT
// TSpinEdit: a box for whole numbers within a range, with up and down buttons.
#pragma once

#include <QAbstractSpinBox>

// Unlike QSpinBox, it lets the user type any run of digits and signs, even one outside
// the range, and brings the value into the range only when the focus leaves the box or
// the value is read. A text that is no whole number (empty, a lone sign) reads as the
// lower bound. Any other character is refused with a beep. Enter and Esc are left to
// the dialog, which accepts or cancels.
class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    // Read by the accessibility bridge, which reports the value and the range.
    Q_PROPERTY(int value READ Value WRITE SetValue)
    Q_PROPERTY(int minimum READ MinValue)
    Q_PROPERTY(int maximum READ MaxValue)

public:
    TSpinEdit(int minValue, int maxValue, QWidget* parent = nullptr);

    int MinValue() const { return FMinValue; }
    int MaxValue() const { return FMaxValue; }

    // The text as a whole number brought into the range.
    int Value() const;
    // Shows the value brought into the range.
    void SetValue(int value);

    // How a text reads: optional sign, then digits, saturating; anything else is the lower bound.
    static int Interpret(const QString& text, int minValue, int maxValue);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

signals:
    // A typed character was refused (after the beep).
    void Refused();

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int FMinValue;
    int FMaxValue;
};
