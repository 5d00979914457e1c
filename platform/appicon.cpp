// SPDX-License-Identifier: MIT
// The program icon: a calculator with a display and a key grid, drawn at any size.
#include "platform/appicon.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

// The icon is drawn on a 256-unit square; data/icons/vexa_calc.svg draws the same shapes.
// Small sizes drop keys rather than shrink them, and snap every edge to whole pixels so
// nothing blurs: at 16 pixels a 4 x 4 grid would leave keys under two pixels wide.
namespace {

struct TIconLayout {
    int Columns;
    int Rows;
    bool Symbols; // the white operator signs, once keys are big enough to carry them
};

TIconLayout LayoutFor(int size)
{
    if (size < 24)
        return { 2, 2, false };
    if (size < 40)
        return { 3, 3, false };
    if (size < 64)
        return { 4, 4, false };
    return { 4, 4, true };
}

const QColor BodyTop(0x4a, 0x5f, 0x82);
const QColor BodyBottom(0x2a, 0x38, 0x52);
const QColor BodyEdge(0x17, 0x20, 0x30);
const QColor Lcd(0xd4, 0xec, 0xc4);
const QColor LcdEdge(0x1c, 0x2a, 0x1c);
const QColor LcdDigits(0x2f, 0x45, 0x2f);
const QColor Key(0xe8, 0xeb, 0xf0);
const QColor OperatorKey(0xf2, 0x8c, 0x28);

// Rounds to whole pixels below 64 pixels, where half-covered edges read as smudges.
double Snap(double v, int size)
{
    return size < 64 ? std::round(v) : v;
}

QRectF SnappedRect(double left, double top, double right, double bottom, int size)
{
    const double l = Snap(left, size), t = Snap(top, size);
    return QRectF(l, t, Snap(right, size) - l, Snap(bottom, size) - t);
}

void DrawSymbol(QPainter& painter, const QRectF& key, int index)
{
    const double half = std::min(key.width(), key.height()) * 0.28;
    const QPointF c = key.center();
    QPen pen(Qt::white, half * 0.55, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    switch (index) {
    case 0: // times
        painter.drawLine(c + QPointF(-half * 0.75, -half * 0.75), c + QPointF(half * 0.75, half * 0.75));
        painter.drawLine(c + QPointF(-half * 0.75, half * 0.75), c + QPointF(half * 0.75, -half * 0.75));
        break;
    case 1: // minus
        painter.drawLine(c + QPointF(-half, 0), c + QPointF(half, 0));
        break;
    case 2: // plus
        painter.drawLine(c + QPointF(-half, 0), c + QPointF(half, 0));
        painter.drawLine(c + QPointF(0, -half), c + QPointF(0, half));
        break;
    default: // equals
        painter.drawLine(c + QPointF(-half, -half * 0.45), c + QPointF(half, -half * 0.45));
        painter.drawLine(c + QPointF(-half, half * 0.45), c + QPointF(half, half * 0.45));
        break;
    }
    painter.setPen(Qt::NoPen);
}

} // namespace

QImage RenderAppIcon(int size)
{
    size = std::max(size, 1);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const double u = size / 256.0;
    const TIconLayout layout = LayoutFor(size);
    // At least one pixel of frame and gap, or the parts run together at 16 pixels.
    const double edge = std::max(1.0, 6 * u);
    const double pad = std::max(1.0, Snap(18 * u, size));
    const double gap = std::max(1.0, Snap(10 * u, size));

    // Body with its dark outline.
    const QRectF body = SnappedRect(36 * u, 8 * u, 220 * u, 248 * u, size);
    const double radius = std::max(1.5, 26 * u);
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, BodyTop);
    shade.setColorAt(1, BodyBottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(BodyEdge);
    painter.drawRoundedRect(body, radius, radius);
    painter.setBrush(shade);
    painter.drawRoundedRect(
        body.adjusted(edge, edge, -edge, -edge), std::max(0.5, radius - edge), std::max(0.5, radius - edge));

    // Display: a light panel across the top.
    const double inLeft = body.left() + edge + pad - (size < 24 ? 1 : 0);
    const double inRight = body.right() - edge - pad + (size < 24 ? 1 : 0);
    const double lcdTop = body.top() + edge + pad;
    const QRectF lcd = SnappedRect(inLeft, lcdTop, inRight, lcdTop + std::max(3.0, 58 * u), size);
    painter.setBrush(LcdEdge);
    painter.drawRoundedRect(lcd, std::max(0.5, 8 * u), std::max(0.5, 8 * u));
    const double lcdEdge = size < 24 ? 0.0 : Snap(std::max(1.0, 4 * u), size);
    painter.setBrush(Lcd);
    painter.drawRoundedRect(
        lcd.adjusted(lcdEdge, lcdEdge, -lcdEdge, -lcdEdge), std::max(0.5, 5 * u), std::max(0.5, 5 * u));
    if (size >= 32) { // a right-aligned figure in the display
        const QRectF digits = SnappedRect(lcd.right() - lcd.width() * 0.55, lcd.top() + lcd.height() * 0.3,
            lcd.right() - lcd.height() * 0.3, lcd.bottom() - lcd.height() * 0.3, size);
        painter.setBrush(LcdDigits);
        painter.drawRect(digits);
    }

    // Key grid below the display; the right column holds the operators.
    const double keysTop = lcd.bottom() + gap + (size >= 24 ? Snap(4 * u, size) : 0);
    const double keysBottom = body.bottom() - edge - pad;
    const double areaW = inRight - inLeft;
    const double areaH = keysBottom - keysTop;
    double keyW = (areaW - (layout.Columns - 1) * gap) / layout.Columns;
    double keyH = (areaH - (layout.Rows - 1) * gap) / layout.Rows;
    if (size < 64) {
        keyW = std::floor(keyW);
        keyH = std::floor(keyH);
    }
    // Whatever whole pixels are left over go to the margins, so the grid stays centred.
    const double left0
        = Snap(inLeft + (areaW - (layout.Columns * keyW + (layout.Columns - 1) * gap)) / 2, size);
    const double top0 = Snap(keysTop + (areaH - (layout.Rows * keyH + (layout.Rows - 1) * gap)) / 2, size);
    const double keyRadius = std::max(0.5, 5 * u);
    for (int row = 0; row < layout.Rows; ++row) {
        for (int col = 0; col < layout.Columns; ++col) {
            const QRectF key(left0 + col * (keyW + gap), top0 + row * (keyH + gap), keyW, keyH);
            const bool isOperator = col == layout.Columns - 1;
            painter.setBrush(isOperator ? OperatorKey : Key);
            painter.drawRoundedRect(key, keyRadius, keyRadius);
            if (isOperator && layout.Symbols)
                DrawSymbol(painter, key, row);
        }
    }
    return image;
}
