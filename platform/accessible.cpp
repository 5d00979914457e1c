// SPDX-License-Identifier: MIT
// Accessible interfaces of our own: a table over a painted grid, a named combo box, and the
// text of a TLongLineEdit; the focus events of a grid's current cell.
#include "platform/accessible.h"

#include "platform/longlineedit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <map>

namespace {

// Supplies Qt's accessibility layer with interfaces for widgets that its own ones describe too
// poorly. Qt asks Factory when a widget is first queried and keeps the answer, so a property that
// changes the choice counts once ForgetAccessibleInterface has dropped the kept interface. A grid
// reads its contents through TAccessibleGridSource, builds cells on demand and numbers them row by
// row; focus events use the same numbers. The free functions at the end mark widgets, renew cells
// and send those events, and TAnnouncer speaks texts through a hidden widget.
// InstallAccessibleInterfaces must run before Factory is asked at all.
class TAccessibleGrid;

// One cell: no object of its own, so the table keeps and registers it.
class TAccessibleGridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TAccessibleGridCell(
        TAccessibleGrid* table, QWidget* widget, const TAccessibleGridSource* grid, int column, int row)
        : FTable(table)
        , FWidget(widget)
        , FGrid(grid)
        , FColumn(column)
        , FRow(row)
    {
    }

    // The grid may have shrunk since this cell was built, so its fixed column and row are checked
    // against the present size.
    bool isValid() const override
    {
        return FWidget && FColumn < FGrid->GridColumns() && FRow < FGrid->GridRows();
    }
    // With no object behind it, a cell cannot be the target of an event; NotifyCurrentCell names
    // it by its index in the table instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // The name and the text come from separate calls of the grid, so what is spoken for a cell can
    // differ from what is painted in it. Other kinds of text are empty.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return FGrid->GridCellName(FColumn, FRow);
        return t == QAccessible::Value ? FGrid->GridCellText(FColumn, FRow) : QString();
    }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override
    {
        const QRect cell = FGrid->GridCellRect(FColumn, FRow);
        // The grid gives rectangles in the widget's coordinates, while Qt expects screen
        // coordinates here. Only the corner is mapped, as the size stays the same.
        return QRect(FWidget->mapToGlobal(cell.topLeft()), cell.size());
    }
    // A cell outside the headers is an item, not a table cell: Orca reads every cell of a
    // table's row when the focus moves to another row, seven dates or sixteen characters
    // on each Up or Down, where one is meant.
    QAccessible::Role role() const override
    {
        // Header rows are tested first, so a corner cell that lies in both a header row and a
        // header column counts as a column header.
        if (FRow < FGrid->GridHeaderRows())
            return QAccessible::ColumnHeader;
        if (FColumn < FGrid->GridHeaderColumns())
            return QAccessible::RowHeader;
        return QAccessible::ListItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const bool header = role() != QAccessible::Cell;
        state.selectable = !header;
        state.selected = isSelected();
        state.focusable = !header;
        // The current cell stays selected when the keyboard goes elsewhere, but it has the focus
        // only while the widget does.
        state.focused = state.selected && FWidget->hasFocus();
        state.invisible = !FWidget->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt finds the table side of a cell through this cast; without it the cell would have no
        // row, column or header cells for a client.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                       : nullptr;
    }

    bool isSelected() const override { return FGrid->GridCurrentCell() == QPoint(FColumn, FRow); }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return FColumn; }
    int rowIndex() const override { return FRow; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    // Not owned. The table deletes its cells in its destructor and in Renew, so a cell does not
    // outlive the table it points to.
    TAccessibleGrid* FTable;
    QWidget* FWidget;
    // The same object as FWidget, seen through its other base class: Factory gets it by a
    // dynamic_cast of the widget.
    const TAccessibleGridSource* FGrid;
    int FColumn;
    int FRow;
};

class TAccessibleGrid : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    TAccessibleGrid(QWidget* widget, const TAccessibleGridSource* grid)
        : QAccessibleWidget(widget, QAccessible::Table)
        , FGrid(grid)
    {
    }
    // The cells are registered with Qt under their ids and are deleted through them. Left behind,
    // they would keep pointers to a table that is gone.
    ~TAccessibleGrid() override
    {
        for (const auto& [index, id] : FCells)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return columnCount() * rowCount(); }
    // Children are numbered row by row with the headers included: with 7 columns, index 16 is row
    // 16 / 7 = 2, column 16 % 7 = 2. The range check also keeps a grid of no columns from dividing
    // by zero, since childCount is then 0.
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        return cellAt(index / columnCount(), index % columnCount());
    }
    // The inverse of child: row 2, column 2 of 7 columns gives 2 * 7 + 2 = 16. An interface that
    // is not a table cell gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (const auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface())
            return cell->rowIndex() * columnCount() + cell->columnIndex();
        return -1;
    }
    // Takes a screen position, maps it into the widget and asks the grid for each cell's rectangle
    // in turn. A point between or outside the cells gives null.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        for (int row = 0; row < rowCount(); ++row)
            for (int column = 0; column < columnCount(); ++column)
                if (FGrid->GridCellRect(column, row).contains(local))
                    return cellAt(row, column);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        // A negative column means that the grid has no current cell; selectedCellCount,
        // selectedCells and NotifyCurrentCell read it the same way.
        const QPoint current = FGrid->GridCurrentCell();
        return widget()->hasFocus() && current.x() >= 0 ? cellAt(current.y(), current.x()) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Every way to a cell ends here, so one position has one interface for as long as the map
    // keeps it. Positions outside the grid give null, which the callers pass on.
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        // The key depends on the column count. With 7 columns, 16 means row 2, column 2; with 16
        // columns it means row 1, column 0. A cell keeps the position it was built with, so the
        // map must be emptied by Renew when the count changes.
        const int index = row * columnCount() + column;
        if (const auto found = FCells.find(index); found != FCells.end())
            return QAccessible::accessibleInterface(found->second);
        // The cells are made as they are asked for, in a method that Qt declares const, hence the
        // cast. Registering hands the cell to Qt's cache, and the id is what later finds or
        // deletes it.
        auto* self = const_cast<TAccessibleGrid*>(this);
        auto* cell = new TAccessibleGridCell(self, widget(), FGrid, column, row);
        self->FCells[index] = QAccessible::registerAccessibleInterface(cell);
        return cell;
    }
    int selectedCellCount() const override { return FGrid->GridCurrentCell().x() >= 0 ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        const QPoint current = FGrid->GridCurrentCell();
        if (current.x() < 0)
            return {};
        return { cellAt(current.y(), current.x()) };
    }
    QString columnDescription(int column) const override
    {
        // The first header row describes the columns, even where the grid has several header rows.
        return FGrid->GridHeaderRows() > 0 ? FGrid->GridCellText(column, 0) : QString();
    }
    QString rowDescription(int row) const override
    {
        return FGrid->GridHeaderColumns() > 0 ? FGrid->GridCellText(0, row) : QString();
    }
    // The one selection is the grid's current cell. Whole rows and columns are reported as
    // unselected, and requests to select them are refused with false.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return FGrid->GridColumns(); }
    int rowCount() const override { return FGrid->GridRows(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Nothing is done with Qt's model events; the map of cells is emptied through
    // RenewAccessibleCells.
    void modelChange(QAccessibleTableModelChangeEvent*) override { }

    const TAccessibleGridSource* Grid() const { return FGrid; }

    // Deletes the interfaces of all cells built so far, so a pointer from an earlier cellAt must
    // not be used afterwards. The next request builds a cell anew under a new registration.
    void Renew()
    {
        for (const auto& [index, id] : FCells)
            QAccessible::deleteAccessibleInterface(id);
        FCells.clear();
    }

private:
    const TAccessibleGridSource* FGrid;
    // Cell number, as child counts it, to the id under which Qt holds the cell. Cells not asked
    // for yet have no entry.
    std::map<int, QAccessible::Id> FCells;
};

// Defined down here because turning the table into a QAccessibleInterface needs its complete
// class.
QAccessibleInterface* TAccessibleGridCell::parent() const
{
    return FTable;
}

QAccessibleInterface* TAccessibleGridCell::table() const
{
    return FTable;
}

QList<QAccessibleInterface*> TAccessibleGridCell::columnHeaderCells() const
{
    QList<QAccessibleInterface*> cells;
    // The loop ends at the cell's own row, so a header cell does not list itself: with two header
    // rows, the cell in row 1 gets the one in row 0, and that one gets none.
    for (int row = 0; row < FGrid->GridHeaderRows() && row != FRow; ++row)
        cells << FTable->cellAt(row, FColumn);
    return cells;
}

QList<QAccessibleInterface*> TAccessibleGridCell::rowHeaderCells() const
{
    QList<QAccessibleInterface*> cells;
    for (int column = 0; column < FGrid->GridHeaderColumns() && column != FColumn; ++column)
        cells << FTable->cellAt(FRow, column);
    return cells;
}

// A combo box under its accessible name, its text as its value, with the list and the
// edit box as children and the drop-down as its action, as Qt's own interface has them.
// A box without an edit box shows its choice as its text: a screen reader reads what is
// chosen from there (Orca says "Font combo box" and nothing of the font otherwise).
class TAccessibleComboBox : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TAccessibleComboBox(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // With an edit box, the text belongs to that child, which has an interface of its own. The
        // methods below therefore serve only a box without one.
        if (t == QAccessible::TextInterface && !Box()->isEditable())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Box()->currentText();
        return QAccessibleWidget::text(t);
    }
    // The list is child 0, and the edit box, where there is one, is child 1. child and
    // indexOfChild must keep to the same numbers.
    int childCount() const override { return Box()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(Box()->view());
        if (index == 1 && Box()->isEditable())
            return QAccessible::queryAccessibleInterface(Box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child->object() == Box()->view())
            return 0;
        if (Box()->isEditable() && child->object() == Box()->lineEdit())
            return 1;
        return -1;
    }
    // Only the edit box is found by position. Elsewhere null leaves the point to the combo box
    // itself.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (Box()->isEditable()
            && Box()->lineEdit()->rect().contains(Box()->lineEdit()->mapFromGlobal(QPoint(x, y))))
            return child(1);
        return nullptr;
    }
    QStringList actionNames() const override { return { showMenuAction(), pressAction() }; }
    void doAction(const QString& action) override
    {
        // Both actions do the same: they open the list, or close it if it is showing. Other names
        // are ignored.
        if (action != showMenuAction() && action != pressAction())
            return;
        if (Box()->view()->isVisible())
            Box()->hidePopup();
        else
            Box()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The shown choice, read only.
    QString text(int start, int end) const override { return Box()->currentText().mid(start, end - start); }
    int characterCount() const override { return int(Box()->currentText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    // An empty range at the offset and an empty string: no formatting is reported.
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return QString();
    }
};

// A TLongLineEdit as Qt's own interface describes a line edit, which it cannot do for this
// one: Qt's interface reads the text only of a line edit that shows it the usual way.
class TAccessibleLongLineEdit : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
public:
    explicit TAccessibleLongLineEdit(TLongLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
    }

    TLongLineEdit* Edit() const { return static_cast<TLongLineEdit*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? Edit()->text() : QAccessibleWidget::text(t);
    }
    // A new value replaces the whole text from 0 to its end by the same route as the editing
    // methods below, not by QLineEdit's setText, which would bypass the validator and clear the
    // undo history.
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Value)
            Edit()->ReplaceAsTyped(0, int(Edit()->text().size()), text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Edit()->isReadOnly();
        state.readOnly = Edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The text.
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && Edit()->hasSelectedText()) {
            *start = Edit()->selectionStart();
            *end = Edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    // A line edit has a single selection, number 0, so adding one replaces what was selected.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            Edit()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        // Qt's accessibility passes a start and an end, the line edit takes a start and a length:
        // 3 to 8 becomes position 3, length 5.
        if (index == 0)
            Edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        // A reversed range must be caught first: for 5 to 4 the length would be -1, which mid
        // takes as everything from position 5 on.
        return start > end ? QString() : Edit()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(Edit()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // The edit measures in its own coordinates, so the corner is mapped to the screen;
        // offsetAtPoint maps the other way before it asks.
        const QRect r = Edit()->CharacterRect(offset);
        return QRect(Edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return Edit()->PositionAt(Edit()->mapFromGlobal(point));
    }
    // The edit scrolls to keep its cursor in view, so the cursor is moved to the start of the
    // range. The end is not considered.
    void scrollToSubstring(int start, int) override { Edit()->setCursorPosition(start); }
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return QString();
    }

    // Editing it.
    // As the user edits: the validator, the length limit, the undo history and the edit
    // signal all see it.
    void deleteText(int start, int end) override { Edit()->ReplaceAsTyped(start, end, QString()); }
    void insertText(int offset, const QString& text) override
    {
        // An empty range at the offset, so nothing is removed and the text goes in there.
        Edit()->ReplaceAsTyped(offset, offset, text);
    }
    void replaceText(int start, int end, const QString& text) override
    {
        Edit()->ReplaceAsTyped(start, end, text);
    }
};

// Names of dynamic properties that mark single widgets for Factory. They are set by ClickOnToggle,
// TAnnouncer and CaptionInItems, and a widget without them reads as false.
constexpr char ClickOnToggleProperty[] = "vexaClickOnToggle";
constexpr char NotificationProperty[] = "vexaNotification";
constexpr char CaptionInItemsProperty[] = "vexaCaptionInItems";

// A group of controls with no name of its own.
class TAccessibleUnnamedGroup : public QAccessibleWidget {
public:
    explicit TAccessibleUnnamedGroup(QWidget* group)
        : QAccessibleWidget(group, QAccessible::Grouping)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        // The name stays empty even if the widget was given an accessible one; descriptions and
        // other texts pass through.
        return t == QAccessible::Name ? QString() : QAccessibleWidget::text(t);
    }
};

// A checkable button as Qt's own interface describes it, but toggled by a click.
class TAccessibleClickedButton : public QAccessibleWidget {
public:
    explicit TAccessibleClickedButton(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::CheckBox)
    {
    }

    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        const QString text = QAccessibleWidget::text(t);
        // An explicit accessible name wins. Otherwise the caption serves, without its shortcut
        // mark: "&Save" is read as "Save".
        return t == QAccessible::Name && text.isEmpty() ? QString(Button()->text()).remove(QLatin1Char('&'))
                                                        : text;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        state.pressed = Button()->isDown();
        return state;
    }
    QStringList actionNames() const override
    {
        return QStringList { pressAction(), toggleAction() } + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        // Press and toggle both go through a click, so that the button emits clicked as it does
        // for the user; setChecked would emit only toggled. The click ends a moment later, so the
        // checked state may still be the old one on return. A disabled button does nothing.
        if (action != pressAction() && action != toggleAction())
            QAccessibleWidget::doAction(action);
        else if (Button()->isEnabled())
            Button()->animateClick();
    }
};

// Qt calls this with the object's own class name first and then with those of its base classes,
// until some factory answers. Null therefore means that Qt's own interface is used. Apart from the
// QFrame test, the checks look at the object and not at the name, so they already match on the
// first call, and the first match wins.
QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // A frame that holds controls is a panel. Qt names its role "frame", which on Linux is a
    // top-level window's: Orca finds that window inactive and drops the focus of every
    // button inside. Asked for by class, so a frame's subclasses that Qt describes as
    // themselves (labels, scroll areas) stay theirs.
    if (className == QLatin1String("QFrame") && !widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    // The grid interface is a second base class of the painted widget, so a dynamic_cast across
    // the bases finds it whatever the widget's class is.
    if (const auto* grid = dynamic_cast<const TAccessibleGridSource*>(widget))
        return new TAccessibleGrid(widget, grid);
    if (widget->property(CaptionInItemsProperty).toBool())
        return new TAccessibleUnnamedGroup(widget);
    if (widget->property(NotificationProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (auto* box = qobject_cast<QComboBox*>(widget))
        return new TAccessibleComboBox(box);
    if (auto* edit = qobject_cast<TLongLineEdit*>(widget))
        return new TAccessibleLongLineEdit(edit);
    // Only marked buttons are taken over; the others keep the interface Qt gives them.
    if (auto* button = qobject_cast<QAbstractButton*>(widget);
        button && button->property(ClickOnToggleProperty).toBool())
        return new TAccessibleClickedButton(button);
    return nullptr;
}

} // namespace

void ForgetAccessibleInterface(QWidget* widget)
{
    // The query makes an interface if there is none yet, and that one is deleted too. The widget
    // itself is untouched, and the next query goes through Factory again with the properties as
    // they are then.
    if (QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

// This only marks the button. Unlike CaptionInItems it does not install the factory, which must be
// done elsewhere for the mark to have an effect.
void ClickOnToggle(QAbstractButton* button)
{
    button->setProperty(ClickOnToggleProperty, true);
    ForgetAccessibleInterface(button);
}

void CaptionInItems(QWidget* group)
{
    InstallAccessibleInterfaces();
    group->setProperty(CaptionInItemsProperty, true);
    ForgetAccessibleInterface(group);
}

// For a grid whose layout of cells has changed. The cast gives null for a widget with another
// interface, and nothing happens then.
void RenewAccessibleCells(QWidget* widget)
{
    if (!QAccessible::isActive())
        return;
    if (auto* table = dynamic_cast<TAccessibleGrid*>(QAccessible::queryAccessibleInterface(widget)))
        table->Renew();
}

void NotifyCurrentCell(QWidget* widget, const TAccessibleGridSource& grid)
{
    const QPoint current = grid.GridCurrentCell();
    // Without a client, the keyboard focus or a current cell there is nothing to report; an event
    // from an unfocused grid would draw a screen reader away from where the user is.
    if (!QAccessible::isActive() || !widget->hasFocus() || current.x() < 0)
        return;
    QAccessibleEvent event(widget, QAccessible::Focus);
    // The number must be the one that child and indexOfChild use, headers included: column 3 of
    // row 2 with 7 columns is 2 * 7 + 3 = 17.
    event.setChild(current.y() * grid.GridColumns() + current.x());
    QAccessible::updateAccessibility(&event);
}

void NotifyCurrentCellLater(QWidget* widget, const TAccessibleGridSource& grid)
{
    // Runs from the event loop, so it reports the cell and the focus as they are then, not as at
    // the call. Qt drops the call if the widget is destroyed first. The grid is held by reference
    // and must live as long as the widget.
    QMetaObject::invokeMethod(
        widget, [widget, &grid] { NotifyCurrentCell(widget, grid); }, Qt::QueuedConnection);
}

void InstallAccessibleInterfaces()
{
    // The static is initialised once, so further calls add no second copy of the factory to Qt's
    // list.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

// The note is a child of the window, which deletes it. It starts hidden, so nothing is announced
// until Announce shows it.
TAnnouncer::TAnnouncer(QWidget* window)
    : FNote(new QWidget(window))
{
    InstallAccessibleInterfaces();
    FNote->setObjectName(QStringLiteral("Announcer"));
    FNote->setProperty(NotificationProperty, true);
    // As a plain widget, a filler, whose appearing a screen reader passes over.
    ForgetAccessibleInterface(FNote);
    // One pixel is enough: the widget has to be shown for its appearance to be reported, but it
    // has nothing to display.
    FNote->setGeometry(0, 0, 1, 1);
    FNote->setFocusPolicy(Qt::NoFocus);
    FNote->hide();
}

void TAnnouncer::Announce(const QString& text)
{
    // Shown again for each text: a screen reader speaks a notification as it appears.
    FNote->hide();
    // Set while the note is hidden, so that the new text is in place when its appearance is
    // reported.
    FNote->setAccessibleName(text);
    // Put beneath its siblings, so that the pixel does not cover a control or take its clicks.
    FNote->lower();
    FNote->show();
}
