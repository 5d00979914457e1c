// SPDX-License-Identifier: MIT
// Paints the label's text twice: the shadow offset to the lower right, then the text.
#include "platform/shadowlabel.h"

#include <QPainter>

TShadowLabel::TShadowLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
}

void TShadowLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The text block keeps room for the shadow, so the shadow is never cut at the edge.
    const QRect area = contentsRect().adjusted(0, 0, -ShadowSize, -ShadowSize);
    const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    painter.setPen(Qt::white);
    painter.drawText(area.translated(ShadowSize, ShadowSize), flags, text());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.drawText(area, flags, text());
}
