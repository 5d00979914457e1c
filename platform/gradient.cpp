// SPDX-License-Identifier: MIT
// Paints the banded gradient.
#include "platform/gradient.h"

#include <QPainter>

TGradient::TGradient(QWidget* parent, QColor top, QColor bottom)
    : QWidget(parent)
    , FTop(top)
    , FBottom(bottom)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGradient::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int h = height();
    for (int band = 0; band < BandCount; ++band) {
        // Band edges are spread by integer division so the bands tile the height exactly.
        const int top = band * h / BandCount;
        const int bottom = (band + 1) * h / BandCount;
        const auto mix = [band](int a, int b) { return a + (b - a) * band / (BandCount - 1); };
        painter.fillRect(0, top, width(), bottom - top,
            QColor(mix(FTop.red(), FBottom.red()), mix(FTop.green(), FBottom.green()),
                mix(FTop.blue(), FBottom.blue())));
    }
}
