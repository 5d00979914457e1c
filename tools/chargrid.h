// SPDX-License-Identifier: MIT
// A text grid of equal cells: one fixed header row and column, a current cell and a range.
#pragma once

#include "platform/accessible.h"

#include <QRect>
#include <QStringList>
#include <QWidget>

#include <functional>

class TStringGrid : public QWidget, public TAccessibleGridSource {
    Q_OBJECT

public:
    static constexpr int FixedCols = 1;
    static constexpr int FixedRows = 1;
    static constexpr int GridLineWidth = 1;

    // Every cell is cellSize square; the grid shows them all, so it never scrolls.
    TStringGrid(int colCount, int rowCount, int cellSize, QWidget* parent = nullptr);

    int CellSize() const { return FCellSize; }
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);

    // The current cell, always one of the cells outside the header.
    int Col() const { return FCurrent.x(); }
    int Row() const { return FCurrent.y(); }
    // Makes a cell current as a click would: SelectCell comes first, also for the cell that
    // is current already; a header cell is refused.
    void MoveTo(int col, int row);
    // The marked range, in cell numbers; a single cell unless the user marked more.
    QRect Selection() const { return FSelection; }

    QRect CellRect(int col, int row) const;
    QPoint LaidOutPoint(QPoint position) const;
    // Column and row under a point, or -1 for both outside the cells.
    QPoint CellAt(QPoint position) const;

    // Read by assistive technology as a table with a header row and column.
    int GridColumns() const override { return FColCount; }
    int GridRows() const override { return FRowCount; }
    int GridHeaderRows() const override { return FixedRows; }
    int GridHeaderColumns() const override { return FixedCols; }
    QString GridCellText(int column, int row) const override { return Cell(column, row); }
    QString GridCellName(int column, int row) const override;
    // What a screen reader says for a cell outside the headers; its text unless given.
    void SetCellNames(std::function<QString(int col, int row)> names);
    QRect GridCellRect(int column, int row) const override { return CellRect(column, row); }
    QPoint GridCurrentCell() const override { return FCurrent; }

signals:
    // A cell is about to become the current cell.
    void SelectCell(int col, int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool IsFixed(int col, int row) const { return col < FixedCols || row < FixedRows; }
    QPoint Clamped(QPoint cell) const;
    void MarkTo(QPoint cell);

    int FColCount;
    int FRowCount;
    int FCellSize;
    QStringList FCells;
    QPoint FCurrent { FixedCols, FixedRows };
    QRect FSelection { FCurrent, FCurrent };
    bool FDragging = false;
    std::function<QString(int col, int row)> FCellNames;
};
