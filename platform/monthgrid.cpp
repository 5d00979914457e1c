// SPDX-License-Identifier: MIT
// The month grid: date properties with their ignore rules, drawing, mouse and keys.
#include "platform/monthgrid.h"
#include "platform/translations.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

// Holds one date and shows its month as a grid, turning clicks and keys into a new day. After
// construction the date changes only in Encode, which checks it, stores it, and then refreshes the
// accessible text, the current cell and the picture. Cell contents and places are not stored: they
// are worked out from the date, the start of week and the widget's size whenever asked for.
// Painting, mouse handling and the accessible table share these calculations, so they agree on
// which day is where.
constexpr int GridLines = TMonthGrid::Columns - 1; // lines between cells; none round the edge
constexpr int FrameWidth = 1;
constexpr int SmallestFont = 6;

// The largest pixel size, at most the cell height less a little air, at which every text
// fits the cell; the header may be wider than the day numbers and shrinks on its own.
QFont FittedFont(QFont font, const QStringList& texts, QSize cell)
{
    // A cell 20 high starts at 16 pixels and tries each size down to 7. Size 6 is returned
    // unmeasured, so in a very small cell the text may still overflow.
    for (int pixels = std::max(SmallestFont, cell.height() * 4 / 5); pixels > SmallestFont; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        const bool fits = std::all_of(texts.begin(), texts.end(),
            [&](const QString& text) { return metrics.horizontalAdvance(text) <= cell.width() - 2; });
        if (fits && metrics.height() <= cell.height() + 2)
            return font;
    }
    font.setPixelSize(SmallestFont);
    return font;
}

} // namespace

TMonthGrid::TMonthGrid(QWidget* parent, QDate date)
    : QWidget(parent)
    , FDate(date.isValid() ? date : QDate::currentDate())
{
    InstallAccessibleInterfaces();
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
}

void TMonthGrid::SetYear(int year)
{
    // Only the lower bound is ignored here: year 0 does nothing, while 10000 reaches Encode and
    // throws.
    if (year < 1 || year == Year())
        return;
    Encode(year, Month(), Day());
}

void TMonthGrid::SetMonth(int month)
{
    if (month < 1 || month > 12 || month == Month())
        return;
    // The day is kept, not shortened: from 31 January, month 4 throws. To reach 30 April, set the
    // day first.
    Encode(Year(), month, Day());
}

void TMonthGrid::SetDay(int day)
{
    if (day < 1 || day > FDate.daysInMonth() || day == Day())
        return;
    Encode(Year(), Month(), day);
}

void TMonthGrid::Encode(int year, int month, int day)
{
    const QDate date(year, month, day);
    if (year < MinYear || year > MaxYear || !date.isValid())
        throw EDateEncodeError();
    const bool otherMonth = date.year() != Year() || date.month() != Month();
    FDate = date;
    if (otherMonth)
        RenewAccessibleCells(this);
    NotifyCurrentCell(this, *this);
    update();
}

void TMonthGrid::SetStartOfWeek(int startOfWeek)
{
    if (startOfWeek < 0 || startOfWeek > 6 || startOfWeek == FStartOfWeek)
        return;
    FStartOfWeek = startOfWeek;
    RenewAccessibleCells(this);
    NotifyCurrentCell(this, *this);
    update();
}

int TMonthGrid::FirstCellIndex() const
{
    const int firstWeekday = QDate(Year(), Month(), 1).dayOfWeek() % 7; // 0 Sunday, as StartOfWeek
    // Adding 7 keeps the remainder from going negative: a month starting on Sunday (0) in a week
    // starting on Monday (1) gives 6 blank cells, not -1.
    return (firstWeekday - FStartOfWeek + 7) % 7;
}

int TMonthGrid::DayAt(int column, int row) const
{
    if (column < 0 || column >= Columns || row < 1 || row >= Rows)
        return 0;
    // With 6 blank cells, column 6 of row 1 gives day 1 and column 0 gives -5, which is blank. At
    // most 6 + 31 = 37 cells are needed, so six weeks of 42 are enough.
    const int day = (row - 1) * Columns + column - FirstCellIndex() + 1;
    return day >= 1 && day <= FDate.daysInMonth() ? day : 0;
}

QString TMonthGrid::GridCellText(int column, int row) const
{
    if (row == 0)
        return HeaderText(column);
    const int day = DayAt(column, row);
    return day > 0 ? QString::number(day) : QString();
}

void TMonthGrid::SetToday(QDate today)
{
    FToday = today;
}

QString TMonthGrid::DayName(QDate date) const
{
    const QString name = LanguageLocale().toString(date, QLocale::LongFormat);
    //: Read by screen readers after the full date of today's cell in the calendar
    return date == FToday ? tr("%1, today").arg(name) : name;
}

QString TMonthGrid::GridCellName(int column, int row) const
{
    const int day = DayAt(column, row);
    return day > 0 ? DayName(QDate(Year(), Month(), day)) : GridCellText(column, row);
}

QPoint TMonthGrid::GridCurrentCell() const
{
    // The inverse of DayAt: with 6 blank cells, day 15 has index 20, so column 6, row 3.
    const int index = FirstCellIndex() + Day() - 1;
    return { index % Columns, 1 + index / Columns };
}

QString TMonthGrid::HeaderText(int column) const
{
    const int weekday = (FStartOfWeek + column) % 7;
    // QLocale numbers the days from 1 for Monday to 7 for Sunday, so 0 has to become 7.
    return LanguageLocale().dayName(weekday == 0 ? 7 : weekday, QLocale::ShortFormat);
}

// The client area inside the frame, less the lines, split into equal cells; what the
// division leaves over is shared out as a margin so the cells stay centred.
QSize TMonthGrid::CellSize() const
{
    const int clientWidth = width() - 2 * FrameWidth;
    const int clientHeight = height() - 2 * FrameWidth;
    // A width of 200 leaves 198 inside the frame and 192 without the lines, so cells are 27 wide.
    // The minimum of 1 keeps cells from vanishing in a tiny widget, where the grid may then be
    // larger than the widget.
    return { std::max(1, (clientWidth - GridLines) / Columns),
        std::max(1, (clientHeight - GridLines) / Rows) };
}

QPoint TMonthGrid::GridOrigin() const
{
    const QSize cell = CellSize();
    const int usedWidth = cell.width() * Columns + GridLines;
    const int usedHeight = cell.height() * Rows + GridLines;
    // At width 200 the cells and lines use 195 of 198 pixels. The margin is 3 / 2 = 1, so the grid
    // starts at 2 and the odd pixel falls on the right.
    return { FrameWidth + (width() - 2 * FrameWidth - usedWidth) / 2,
        FrameWidth + (height() - 2 * FrameWidth - usedHeight) / 2 };
}

QRect TMonthGrid::CellRect(int column, int row) const
{
    const QSize cell = CellSize();
    const QPoint origin = GridOrigin();
    const QRect place(origin.x() + column * (cell.width() + 1), origin.y() + row * (cell.height() + 1),
        cell.width(), cell.height());
    // Weeks run from the right where the language reads from the right.
    return isRightToLeft()
        ? QRect(width() - place.x() - place.width(), place.y(), place.width(), place.height())
        : place;
}

QPoint TMonthGrid::CellAt(QPoint position) const
{
    // Each cell is widened by the line to its right and below it, so a click between two cells
    // still finds one. The widened cells do not overlap.
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            if (CellRect(column, row).adjusted(0, 0, 1, 1).contains(position))
                return { column, row };
    return { -1, -1 };
}

void TMonthGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    // Lines are not drawn separately: this fill shows through the one-pixel gaps between cells.
    painter.fillRect(rect(), colours.color(QPalette::Base));
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    const QSize cell = CellSize();
    QStringList headers;
    for (int column = 0; column < Columns; ++column)
        headers << HeaderText(column);
    QFont headerFont = font();
    headerFont.setStretch(QFont::Condensed);
    headerFont = FittedFont(headerFont, headers, cell);
    // One two-digit sample stands for all day numbers, so their size does not change with the
    // month.
    const QFont dayFont = FittedFont(font(), { QStringLiteral("00") }, cell);

    painter.setFont(headerFont);
    for (int column = 0; column < Columns; ++column) {
        const QRect box = CellRect(column, 0);
        painter.fillRect(box, colours.color(QPalette::Button));
        painter.setPen(colours.color(QPalette::ButtonText));
        painter.drawText(box, Qt::AlignCenter, headers[column]);
    }

    painter.setFont(dayFont);
    for (int row = 1; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column) {
            const int day = DayAt(column, row);
            if (day == 0)
                continue;
            const QRect box = CellRect(column, row);
            // The selection stays visible without the focus, so twelve grids show twelve days.
            const bool selected = day == Day();
            if (selected)
                painter.fillRect(box, colours.color(QPalette::Highlight));
            painter.setPen(colours.color(selected ? QPalette::HighlightedText : QPalette::Text));
            painter.drawText(box, Qt::AlignCenter, QString::number(day));
            if (selected && hasFocus()) {
                painter.setPen(QPen(colours.color(QPalette::HighlightedText), 1, Qt::DotLine));
                painter.drawRect(box.adjusted(0, 0, -1, -1));
            }
        }
}

void TMonthGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const QPoint cell = CellAt(event->position().toPoint());
    FPressedOnDays = cell.y() >= 1;
    // The header, blank cells and points outside the grid give 0 and leave the date alone.
    if (const int day = DayAt(cell.x(), cell.y()); day > 0)
        SetDay(day);
}

void TMonthGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    // Cleared at each left release, so one press allows at most one click. Press and release may
    // be on different cells.
    const bool pressedOnDays = std::exchange(FPressedOnDays, false);
    if (pressedOnDays && CellAt(event->position().toPoint()).y() >= 1)
        emit Clicked();
}

void TMonthGrid::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    NotifyCurrentCellLater(this, *this);
}

// Arrows move by a day or a week, also into the next or the previous month; Page Up and
// Page Down go a month back or on, and with Ctrl a year, as the desktops' calendars do. A day
// of another month is asked of the owner, which shows that month.
void TMonthGrid::keyPressEvent(QKeyEvent* event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    QDate target;
    switch (event->key()) {
    case Qt::Key_Left:
        target = FDate.addDays(isRightToLeft() ? 1 : -1);
        break;
    case Qt::Key_Right:
        target = FDate.addDays(isRightToLeft() ? -1 : 1);
        break;
    case Qt::Key_Up:
        target = FDate.addDays(-Columns);
        break;
    case Qt::Key_Down:
        target = FDate.addDays(Columns);
        break;
    case Qt::Key_Home:
        target = QDate(Year(), Month(), 1);
        break;
    case Qt::Key_End:
        target = QDate(Year(), Month(), FDate.daysInMonth());
        break;
    case Qt::Key_PageUp:
        target = control ? FDate.addYears(-1) : FDate.addMonths(-1);
        break;
    case Qt::Key_PageDown:
        target = control ? FDate.addYears(1) : FDate.addMonths(1);
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    if (target.year() == Year() && target.month() == Month())
        SetDay(target.day());
    else if (target.isValid())
        emit DateRequested(target);
}
