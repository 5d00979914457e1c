// SPDX-License-Identifier: MIT
// Each picture is drawn on a 16 x 16 grid and scaled to the size asked for.
#include "calculator/ui/buttonpictures.h"

#include "platform/colours.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

// Turns a picture's number into pen, brush and fill calls on the painter it is handed.
// PaintButtonPicture places and scales that painter, Draw picks the shapes, and two helpers draw
// the framed windows and round signs that several pictures share. DrawButtonPicture takes the same
// path into an image of its own, so both ways give the same shapes.
const QColor Ink(20, 20, 60);
const QColor Paper(255, 255, 255);

// A window outline of the given inner size, its title bar navy, as the size pictures show.
void DrawWindow(QPainter& p, QRectF frame, bool sidePanel)
{
    p.setPen(QPen(Ink, 1));
    p.setBrush(Paper);
    p.drawRect(frame);
    p.fillRect(QRectF(frame.left(), frame.top(), frame.width(), 2.5), Colours::Navy);
    // The panel keeps clear of the outline: in the 15 x 11 frame at (0.5, 2.5) it spans 11.5 to
    // 14.5 across and 6.5 to 11.5 down.
    if (sidePanel)
        p.fillRect(
            QRectF(frame.right() - 4, frame.top() + 4, 3, frame.height() - 6), Colours::Sky.darker(130));
}

void DrawRoundSign(QPainter& p, const QColor& colour, const QString& sign, bool serif)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    QFont font(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    // The painter's scale applies to the font too, so 12 is in grid units: 24 pixels high in a
    // picture of side 32.
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    // Text is drawn with the pen, which was switched off above to leave the disc without an
    // outline.
    p.setPen(Paper);
    p.drawText(QRectF(1, 1, 14, 14.5), Qt::AlignCenter, sign);
}

// Expects a painter already scaled to the grid. Pen and brush carry over from one call to the
// next, so each case sets those it needs. One-unit outlines sit on half coordinates to cover whole
// cells: an edge at 1.5 fills 1 to 2.
void Draw(QPainter& p, TButtonPicture picture)
{
    switch (picture) {
    case bpMiniSize:
        DrawWindow(p, QRectF(1.5, 5.5, 13, 5), false);
        break;
    case bpMidiSize:
        DrawWindow(p, QRectF(1.5, 2.5, 11, 11), false);
        break;
    case bpMaxiSize:
        DrawWindow(p, QRectF(0.5, 2.5, 15, 11), true);
        break;
    case bpHelp:
        DrawRoundSign(p, QColor(0, 110, 0), QStringLiteral("?"), false);
        break;
    case bpAbout:
        DrawRoundSign(p, QColor(0, 70, 200), QStringLiteral("i"), true);
        break;
    case bpOptions:
        // Three sliders with their knobs at different places.
        p.setPen(QPen(Ink, 1.5));
        for (int row = 0; row < 3; ++row)
            p.drawLine(QPointF(2, 3.5 + row * 4.5), QPointF(14, 3.5 + row * 4.5));
        p.setBrush(QColor(230, 120, 0));
        p.setPen(QPen(Ink, 1));
        // The remainder scatters the knobs: rows 0, 1 and 2 give 2, 7 and 3, so they start at 5.5,
        // 10.5 and 6.5. Each is 4 high and starts 2 above its line, which centres it.
        for (int row = 0; row < 3; ++row)
            p.drawRect(QRectF(3.5 + ((row * 5 + 2) % 9), 1.5 + row * 4.5, 3, 4));
        break;
    case bpCalendar:
        p.setPen(QPen(Ink, 1));
        p.setBrush(Paper);
        p.drawRect(QRectF(1.5, 2.5, 13, 12));
        p.fillRect(QRectF(2, 3, 12, 3), QColor(200, 0, 0));
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col)
                p.fillRect(QRectF(3 + col * 3, 7.5 + row * 2.3, 1.6, 1.4), Ink);
        break;
    case bpCharsMap: {
        p.setPen(QPen(Ink, 1));
        p.setBrush(Paper);
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
        p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(7);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(1.5, 1.5, 6.5, 6.5), Qt::AlignCenter, QStringLiteral("A"));
        p.drawText(QRectF(8, 1.5, 6.5, 6.5), Qt::AlignCenter, QStringLiteral("b"));
        p.drawText(QRectF(1.5, 8, 6.5, 6.5), Qt::AlignCenter, QStringLiteral("\u00A9"));
        p.drawText(QRectF(8, 8, 6.5, 6.5), Qt::AlignCenter, QStringLiteral("\u00BD"));
        break;
    }
    case bpRecalc: {
        // The Enter key's arrow: down, then back to the left, into the expression box.
        QPainterPath path;
        path.moveTo(13, 2);
        path.lineTo(13, 10);
        path.lineTo(5, 10);
        p.setPen(QPen(QColor(0, 120, 0), 2.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        // A filled path is closed implicitly, so a brush here would fill the corner between the
        // two strokes.
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 120, 0));
        // The head reaches to 6.5, past the line's flat end at 5, so no gap shows between them.
        p.drawPolygon(QPolygonF({ QPointF(1, 10), QPointF(6.5, 5.5), QPointF(6.5, 14.5) }));
        break;
    }
    case bpMenu:
        for (int row = 0; row < 3; ++row)
            p.fillRect(QRectF(2, 3 + row * 4.5, 12, 2), Ink);
        break;
    case bpCopy:
        p.setPen(QPen(Ink, 1));
        p.setBrush(Colours::Sky);
        p.drawRect(QRectF(1.5, 1.5, 8, 10));
        // The front sheet comes second, and its paper fill hides the corner of the sheet behind.
        p.setBrush(Paper);
        p.drawRect(QRectF(6.5, 4.5, 8, 10));
        for (int line = 0; line < 3; ++line)
            p.drawLine(QPointF(8.5, 7.5 + line * 2.2), QPointF(12.5, 7.5 + line * 2.2));
        break;
    case bpWeb:
        p.setPen(QPen(QColor(0, 90, 170), 1.2));
        p.setBrush(QColor(210, 235, 255));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(5, 1.5, 6, 13));
        p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
        // At this height the circle runs from about 2.5 to 13.5, so the line stays inside it.
        p.drawLine(QPointF(3, 4.5), QPointF(13, 4.5));
        p.drawLine(QPointF(3, 11.5), QPointF(13, 11.5));
        break;
    }
}

} // namespace

void PaintButtonPicture(QPainter& painter, const QRect& rect, TButtonPicture picture, bool disabled)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(rect.width(), rect.height());
    // Half of the spare length goes before the square: a 20 x 16 rectangle gives side 16 and a
    // shift of 2 to the right. The shift must precede the scale, or it would be scaled as well.
    painter.translate(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2);
    painter.scale(side / 16.0, side / 16.0);
    // The opacity applies to each shape as it is drawn, so where shapes overlap the lower one
    // shows through.
    if (disabled)
        painter.setOpacity(0.4);
    Draw(painter, picture);
    painter.restore();
}

QImage DrawButtonPicture(TButtonPicture picture, int side, bool disabled)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new image's pixels are uninitialised, and the shapes leave parts of the square untouched.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintButtonPicture(painter, QRect(0, 0, side, side), picture, disabled);
    return image;
}
