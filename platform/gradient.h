// SPDX-License-Identifier: MIT
// A background of horizontal colour bands, from one colour at the top to another at the bottom.
#pragma once

#include "platform/colours.h"

#include <QColor>
#include <QWidget>

class TGradient : public QWidget {
public:
    static constexpr int BandCount = 16;

    explicit TGradient(QWidget* parent = nullptr, QColor top = Colours::Blue, QColor bottom = Colours::Navy);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor FTop;
    QColor FBottom;
};
