// SPDX-License-Identifier: MIT
// What assistive technology reads of the controls that Qt's own interfaces describe poorly:
// painted grids as tables with cells, combo boxes under their own names, and buttons that
// toggle by a click.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

// Implemented by a painted grid of text cells; its accessible interface is a table.
class TAccessibleGridSource {
public:
    virtual ~TAccessibleGridSource() = default;
    virtual int GridColumns() const = 0;
    virtual int GridRows() const = 0;
    // Rows and columns counted from the top left that are headers.
    virtual int GridHeaderRows() const = 0;
    virtual int GridHeaderColumns() const = 0;
    virtual QString GridCellText(int column, int row) const = 0;
    // What a screen reader says for the cell, where the text alone says too little.
    virtual QString GridCellName(int column, int row) const { return GridCellText(column, row); }
    // In the widget's coordinates.
    virtual QRect GridCellRect(int column, int row) const = 0;
    // The current (selected) cell, or -1, -1.
    virtual QPoint GridCurrentCell() const = 0;
};

class QAbstractButton;
class QWidget;

// Tells assistive technology that the grid's current cell has the focus, as Qt's item views
// do when their current item moves: called when the current cell moves and when the grid
// takes the focus. Nothing is sent while the grid does not have the focus.
void NotifyCurrentCell(QWidget* widget, const TAccessibleGridSource& grid);
// The same once the focus change under way is told: Qt tells of the grid itself taking the
// focus after the grid's focusInEvent, and a screen reader keeps what it heard last.
void NotifyCurrentCellLater(QWidget* widget, const TAccessibleGridSource& grid);

// The grid's cells now stand for other things (another month, say): assistive technology
// gets new cell objects, so a cell that takes the focus where the old one had it is read
// anew, where a screen reader would keep silent for the object it has just read.
void RenewAccessibleCells(QWidget* widget);

// Drops the interface Qt may have made for the widget already, as it was made (Qt 6.11) or
// named, so that the next is asked of the factories: for a widget just marked as one an
// installed factory describes.
void ForgetAccessibleInterface(QWidget* widget);

// Marks a checkable button whose handlers listen to its clicks: assistive technology's toggle
// action clicks it, where Qt's own interface would only check it and run none of them.
void ClickOnToggle(QAbstractButton* button);

// Marks a group box whose items carry its caption in their own names ("Result format
// Binary"): the group goes unnamed, so a screen reader says the caption once, with the
// item, and not again as the group's name and as the items' label.
void CaptionInItems(QWidget* group);

// Installs, once, the factory that gives every TAccessibleGridSource widget its table,
// every combo box an interface that keeps its accessible name (on Linux Qt's own one
// reports the box's text as its name, so "Expression" became "1+2" on typing), and every
// plain frame a panel's role. Called by the constructors concerned, before Qt could
// describe their objects itself.
void InstallAccessibleInterfaces();

// Says a short text through assistive technology without moving the focus: a notification
// under the window's other controls, too small to see, that screen readers speak when it
// appears. Qt 6.4 has no announcement event, and in place of a changed description's text
// it sends Orca an object path.
class TAnnouncer {
public:
    explicit TAnnouncer(QWidget* window);
    void Announce(const QString& text);

private:
    QWidget* FNote;
};
