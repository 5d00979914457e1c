// SPDX-License-Identifier: MIT
// The text grid: drawing, the current cell and the marked range under mouse and keys.
#include "tools/chargrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

#include <algorithm>
#include <utility>

namespace {

// Cell positions, hit testing and the drag all count from this offset, so they stay in step with
// the painted frame only while they share it.
constexpr int FrameWidth = 2;

} // namespace

TStringGrid::TStringGrid(int colCount, int rowCount, int cellSize, QWidget* parent)
    : QWidget(parent)
    , FColCount(colCount)
    , FRowCount(rowCount)
    , FCellSize(cellSize)
{
    InstallAccessibleInterfaces();
    // Cells lie row by row, so cell (col, row) sits at row * FColCount + col. Cell and SetCell
    // both rely on this order.
    FCells.resize(colCount * rowCount);
    setFocusPolicy(Qt::StrongFocus);
}

QString TStringGrid::Cell(int col, int row) const
{
    // The column needs its own check: in a grid of 10 columns, column 10 of row 0 would give index
    // 10, which is the first cell of row 1.
    if (col < 0 || col >= FColCount || row < 0 || row >= FRowCount)
        return {};
    return FCells[row * FColCount + col];
}

void TStringGrid::SetCell(int col, int row, const QString& text)
{
    if (col < 0 || col >= FColCount || row < 0 || row >= FRowCount)
        return;
    FCells[row * FColCount + col] = text;
    update(CellRect(col, row));
}

// The rectangle leaves out the grid line that follows the cell. With cells of 20 and a pitch of
// 21, column 3 starts at 2 + 63 = 65; mirrored in a widget 300 wide it starts at 300 - 65 - 20 =
// 215.
QRect TStringGrid::CellRect(int col, int row) const
{
    const int pitch = FCellSize + GridLineWidth;
    const QRect place(FrameWidth + col * pitch, FrameWidth + row * pitch, FCellSize, FCellSize);
    // The columns run from the right where the language reads from the right.
    return isRightToLeft()
        ? QRect(width() - place.x() - place.width(), place.y(), place.width(), place.height())
        : place;
}

// A point of the widget as it lies in the grid laid out from the left.
QPoint TStringGrid::LaidOutPoint(QPoint position) const
{
    // Pixels run from 0 to width() - 1, hence the 1, which CellRect does not need because it
    // subtracts a whole width.
    return isRightToLeft() ? QPoint(width() - 1 - position.x(), position.y()) : position;
}

QPoint TStringGrid::CellAt(QPoint shown) const
{
    const QPoint position = LaidOutPoint(shown);
    const int pitch = FCellSize + GridLineWidth;
    const int col = (position.x() - FrameWidth) / pitch;
    const int row = (position.y() - FrameWidth) / pitch;
    // The frame is tested on the position itself, because integer division rounds towards zero: x
    // = 1 would give (1 - 2) / 21 = 0 and pass for column 0. A point on a grid line belongs to the
    // cell before it.
    if (position.x() < FrameWidth || position.y() < FrameWidth || col >= FColCount || row >= FRowCount)
        return { -1, -1 };
    return { col, row };
}

QPoint TStringGrid::Clamped(QPoint cell) const
{
    // std::clamp needs its lower bound not above the upper, so the grid must have at least one
    // column and one row beyond the fixed ones.
    return { std::clamp(cell.x(), FixedCols, FColCount - 1), std::clamp(cell.y(), FixedRows, FRowCount - 1) };
}

void TStringGrid::MoveTo(int col, int row)
{
    if (col < FixedCols || row < FixedRows || col >= FColCount || row >= FRowCount)
        return;
    // The signal goes out before FCurrent changes, so a directly connected slot still finds the
    // old cell as the current one and gets the new one from the arguments.
    emit SelectCell(col, row);
    FCurrent = { col, row };
    FSelection = { FCurrent, FCurrent };
    NotifyCurrentCell(this, *this);
    update();
}

// A range spans the current cell and the given one; the current cell stays where it was.
void TStringGrid::MarkTo(QPoint cell)
{
    const QPoint other = Clamped(cell);
    // Sorting the corners lets the range grow in any direction: from current cell (5, 4) to (2, 6)
    // it covers (2, 4) to (5, 6). SelectCell is not emitted, as the current cell does not change.
    FSelection = QRect(QPoint(std::min(FCurrent.x(), other.x()), std::min(FCurrent.y(), other.y())),
        QPoint(std::max(FCurrent.x(), other.x()), std::max(FCurrent.y(), other.y())));
    update();
}

void TStringGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Each cell shows its character as it is: "(" stays "(" where the language reads from
    // the right, though the columns run from there.
    painter.setLayoutDirection(Qt::LeftToRight);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Base));
    qDrawShadePanel(&painter, rect(), colours, true, FrameWidth);

    for (int row = 0; row < FRowCount; ++row)
        for (int col = 0; col < FColCount; ++col) {
            const QRect box = CellRect(col, row);
            QPalette::ColorRole text = QPalette::Text;
            // Fixed cells are tested first, so they keep the button colours whatever the range
            // holds.
            if (IsFixed(col, row)) {
                painter.fillRect(box, colours.color(QPalette::Button));
                text = QPalette::ButtonText;
            } else if (FSelection.contains(col, row)) {
                painter.fillRect(box, colours.color(QPalette::Highlight));
                text = QPalette::HighlightedText;
            }
            painter.setPen(colours.color(text));
            painter.drawText(box, Qt::AlignCenter, Cell(col, row));
        }

    painter.setPen(colours.color(QPalette::Mid));
    const int pitch = FCellSize + GridLineWidth;
    // Each line takes the last pixel of its pitch: with a pitch of 21 the first cell fills 2 to 21
    // and its line is at 2 + 21 - 1 = 22.
    const int right = FrameWidth + FColCount * pitch - 1;
    const int bottom = FrameWidth + FRowCount * pitch - 1;
    for (int line = 1; line <= FColCount; ++line)
        painter.drawLine(FrameWidth + line * pitch - 1, FrameWidth, FrameWidth + line * pitch - 1, bottom);
    for (int line = 1; line <= FRowCount; ++line)
        painter.drawLine(FrameWidth, FrameWidth + line * pitch - 1, right, FrameWidth + line * pitch - 1);

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = CellRect(FCurrent.x(), FCurrent.y());
        // The current cell lies within the range that MoveTo and MarkTo set, so the focus frame is
        // drawn over the highlight colour.
        option.backgroundColor = colours.color(QPalette::Highlight);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void TStringGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const QPoint cell = CellAt(event->position().toPoint());
    // Outside the cells CellAt gives -1, which must be caught before the cell is used.
    if (cell.x() < 0 || IsFixed(cell.x(), cell.y()))
        return;
    // Shift extends the range from the current cell and starts no drag; only a plain press does.
    if (event->modifiers() & Qt::ShiftModifier) {
        MarkTo(cell);
        return;
    }
    MoveTo(cell.x(), cell.y());
    FDragging = true;
}

void TStringGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (!FDragging)
        return;
    // Past the edge the range keeps to the nearest cell, as it follows the pointer.
    const int pitch = FCellSize + GridLineWidth;
    // CellAt would not do here: it gives (-1, -1) for every point outside, losing the coordinate
    // that is still good. Each is worked out alone and MarkTo clamps it, so in a grid of 10
    // columns an x of 300 gives column 14 and ends at 9.
    const QPoint position = LaidOutPoint(event->position().toPoint()) - QPoint(FrameWidth, FrameWidth);
    MarkTo({ position.x() < 0 ? 0 : position.x() / pitch, position.y() < 0 ? 0 : position.y() / pitch });
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        FDragging = false;
    QWidget::mouseReleaseEvent(event);
}

void TStringGrid::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    NotifyCurrentCellLater(this, *this);
}

void TStringGrid::keyPressEvent(QKeyEvent* event)
{
    QPoint target = FCurrent;
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Left:
        // Mirrored columns count up towards the left, so the arrows swap their steps to follow the
        // screen. Home and End go by column number and need no swap.
        target.rx() += isRightToLeft() ? 1 : -1;
        break;
    case Qt::Key_Right:
        target.rx() += isRightToLeft() ? -1 : 1;
        break;
    case Qt::Key_Up:
        target.ry() -= 1;
        break;
    case Qt::Key_Down:
        target.ry() += 1;
        break;
    case Qt::Key_Home:
        target = control ? QPoint(FixedCols, FixedRows) : QPoint(FixedCols, target.y());
        break;
    case Qt::Key_End:
        target = control ? QPoint(FColCount - 1, FRowCount - 1) : QPoint(FColCount - 1, target.y());
        break;
    case Qt::Key_PageUp:
        target.ry() = FixedRows;
        break;
    case Qt::Key_PageDown:
        target.ry() = FRowCount - 1;
        break;
    default:
        // The base class ignores the key, which lets it travel on to the parent widget.
        return QWidget::keyPressEvent(event);
    }
    target = Clamped(target);
    // An arrow pressed at the edge clamps back to the current cell: nothing is emitted and a
    // marked range stays. A real move shrinks the range to the new cell.
    if (target != FCurrent)
        MoveTo(target.x(), target.y());
}

QString TStringGrid::GridCellName(int column, int row) const
{
    // An empty std::function throws when called, so it is tested first. Fixed cells, and grids
    // without a naming function, go by their text.
    return FCellNames && !IsFixed(column, row) ? FCellNames(column, row) : Cell(column, row);
}

void TStringGrid::SetCellNames(std::function<QString(int col, int row)> names)
{
    FCellNames = std::move(names);
}
