// SPDX-License-Identifier: MIT
// The year calendar window: controls, the year steps and the zoom of a month grid.
#include "tools/mainyear.h"

#include "platform/application.h"
#include "platform/colours.h"
#include "platform/gradient.h"
#include "platform/mirror.h"
#include "platform/monthgrid.h"
#include "platform/translations.h"
#include "settings/globals.h"
#include "settings/ranges.h"
#include "platform/fonts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int ClientWidth = 593;
constexpr int ClientHeight = 395;
constexpr int YearLabelHeight = 20;
constexpr int MonthLabelWidth = 129;
constexpr int MonthLabelHeight = 13;
constexpr int LabelShownHeight = 11; // above the grid's top edge
constexpr int GridWidth = 130;
constexpr int GridHeight = 100;

// "Jule" is the caption the window has always shown for the seventh month.
const std::array<const char*, TYearForm::MonthCount> MonthCaptions
    = { QT_TRANSLATE_NOOP("TYearForm", "January"), QT_TRANSLATE_NOOP("TYearForm", "February"),
          QT_TRANSLATE_NOOP("TYearForm", "March"), QT_TRANSLATE_NOOP("TYearForm", "April"),
          QT_TRANSLATE_NOOP("TYearForm", "May"), QT_TRANSLATE_NOOP("TYearForm", "June"),
          //: July, the seventh month, as the heading of its table
          QT_TRANSLATE_NOOP("TYearForm", "Jule"), QT_TRANSLATE_NOOP("TYearForm", "August"),
          QT_TRANSLATE_NOOP("TYearForm", "September"), QT_TRANSLATE_NOOP("TYearForm", "October"),
          QT_TRANSLATE_NOOP("TYearForm", "November"), QT_TRANSLATE_NOOP("TYearForm", "December") };

// Grid corners of the three rows of four; each label sits one pixel right of and eleven
// above its grid.
QPoint GridCorner(int index)
{
    static constexpr std::array<int, 4> lefts = { 16, 160, 304, 448 };
    static constexpr std::array<int, 3> tops = { 38, 160, 283 };
    return { lefts[index % 4], tops[index / 4] };
}

bool InRightColumn(int index)
{
    return index % 4 == 3;
}
bool InBottomRow(int index)
{
    return index / 4 == 2;
}

} // namespace

TYearForm::TYearForm(const TGlobals& globals, QWidget* parent, QDate today)
    : TToolWindow(QSize(ClientWidth, ClientHeight), parent)
    , FGlobals(globals)
{
    CreateControls();
    ConnectHandlers();
    FormCreate(today.isValid() ? today : QDate::currentDate());
}

void TYearForm::CreateControls()
{
    setWindowTitle(QCoreApplication::translate("TYearForm", "Vexa Calendar"));
    setFont(StandInFont(lfSansSerif, 11));

    Gradient1 = new TGradient(this);
    Gradient1->setObjectName(QStringLiteral("Gradient1"));
    Gradient1->setGeometry(0, YearLabelHeight, ClientWidth, ClientHeight - YearLabelHeight);

    YearLabel = new QLabel(this);
    YearLabel->setObjectName(QStringLiteral("YearLabel"));
    YearLabel->setGeometry(0, 0, ClientWidth, YearLabelHeight);
    YearLabel->setAlignment(Qt::AlignCenter);
    YearLabel->setAutoFillBackground(true);
    QPalette yearColours = YearLabel->palette();
    yearColours.setColor(QPalette::Window, Colours::Navy);
    yearColours.setColor(QPalette::WindowText, Qt::red);
    YearLabel->setPalette(yearColours);
    YearLabel->setFont(StandInFont(lfSansSerif, 16));

    // The step buttons leave the focus where it is, so the keys keep working in a month.
    const auto makeStep = [this](const char* name, const char* caption, const char* hint, QRect place) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(place);
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolTip(tr(hint));
        button->setAccessibleName(tr(hint));
        return button;
    };
    //: Hint of the "<" button of the calendar
    PrevYear = makeStep("PrevYear", "<", QT_TR_NOOP("Previous Year"), { 216, 1, 17, 17 });
    NextYear = makeStep("NextYear", ">", QT_TR_NOOP("Next Year"), { 362, 1, 17, 17 });

    for (int index = 0; index < MonthCount; ++index) {
        auto* label = new QLabel(tr(MonthCaptions[index]), this);
        label->setObjectName(QStringLiteral("Label%1").arg(index + 1));
        label->setGeometry(GridCorner(index).x() + 1, GridCorner(index).y() - LabelShownHeight,
            MonthLabelWidth, MonthLabelHeight);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setAutoFillBackground(true);
        // The grid covers the label's bottom two pixels, so the caption keeps above them.
        label->setFont(FitFont(font(), label->text(), MonthLabelWidth, LabelShownHeight));
        MonthLabels[index] = label;
    }

    //: Hint of the "<<" button: ten years back
    Prev10Btn = makeStep("Prev10Btn", "<<", QT_TR_NOOP("Year-10"), { 187, 1, 20, 17 });
    Next10Btn = makeStep("Next10Btn", ">>", QT_TR_NOOP("Year+10"), { 389, 1, 20, 17 });
    Prev100Btn = makeStep("Prev100Btn", "<<<", QT_TR_NOOP("Year-100"), { 148, 1, 30, 17 });
    Next100Btn = makeStep("Next100Btn", ">>>", QT_TR_NOOP("Year+100"), { 418, 1, 30, 17 });
    for (QPushButton* button : { PrevYear, NextYear, Prev10Btn, Next10Btn, Prev100Btn, Next100Btn })
        button->setFont(FitFont(font(), button->text(), button->width() - 4));

    for (int index = 0; index < MonthCount; ++index) {
        auto* grid = new TMonthGrid(this);
        grid->setObjectName(QStringLiteral("Calendar%1").arg(index + 1));
        grid->setGeometry(QRect(GridCorner(index), QSize(GridWidth, GridHeight)));
        QPalette colours = grid->palette();
        colours.setColor(QPalette::Base, Colours::Sky);
        grid->setPalette(colours);
        grid->setAccessibleName(LanguageLocale().standaloneMonthName(index + 1));
        Calendars[index] = grid;
    }
    Mirror::MirrorPlaces(this);
}

void TYearForm::ConnectHandlers()
{
    using Application::Guard;
    connect(PrevYear, &QPushButton::clicked, this, Guard([this] { PrevYearClick(); }));
    connect(NextYear, &QPushButton::clicked, this, Guard([this] { NextYearClick(); }));
    connect(Prev10Btn, &QPushButton::clicked, this, Guard([this] { Prev10BtnClick(); }));
    connect(Next10Btn, &QPushButton::clicked, this, Guard([this] { Next10BtnClick(); }));
    connect(Prev100Btn, &QPushButton::clicked, this, Guard([this] { Prev100BtnClick(); }));
    connect(Next100Btn, &QPushButton::clicked, this, Guard([this] { Next100BtnClick(); }));
    for (TMonthGrid* grid : Calendars) {
        connect(grid, &TMonthGrid::Clicked, this, Guard([this, grid] { Calendar1Click(grid); }));
        connect(grid, &TMonthGrid::DateRequested, this, [this, grid](QDate date) {
            Application::Protect([=, this] { CalendarDateRequested(grid, date); });
        });
    }
}

// Going through day 1 keeps each grid's date valid while year and month change; the last
// step is ignored by a month that has no such day, which then keeps its 1st.
void TYearForm::FormCreate(QDate today)
{
    YearLabel->setText(tr("Year %1").arg(today.year()));
    for (int index = 0; index < MonthCount; ++index) {
        TMonthGrid* grid = Calendars[index];
        grid->SetDay(1);
        grid->SetYear(today.year());
        grid->SetMonth(index + 1);
        grid->SetDay(today.day());
        grid->SetToday(today);
    }
    ApplyWeekStart();
}

void TYearForm::ApplyWeekStart()
{
    for (TMonthGrid* grid : Calendars)
        grid->SetStartOfWeek(ClampedWeekStart(FGlobals.WeekStart));
}

void TYearForm::UpdateYear()
{
    const int year = Calendars[0]->Year();
    YearLabel->setText(tr("Year %1").arg(year));
    for (int index = 1; index < MonthCount; ++index) {
        TMonthGrid* grid = Calendars[index];
        // A 29 February moving into a common year becomes the 28th, the month's last day,
        // so every grid takes the year.
        grid->SetDay(std::min(grid->Day(), QDate(year, grid->Month(), 1).daysInMonth()));
        grid->SetYear(year);
    }
}

// Calendar1 refuses a year above 9999 with an exception, which ends the handler before
// UpdateYear and reaches the standard error box; a year below 1 it ignores.
void TYearForm::StepYear(int step)
{
    Calendars[0]->SetYear(Calendars[0]->Year() + step);
    UpdateYear();
}

// A grid wider than a quarter of the window is enlarged and shrinks back to its corner;
// otherwise it doubles, growing left in the right-hand column and up in the bottom row so
// that it stays inside the window, and is raised over its neighbours.
void TYearForm::Calendar1Click(TMonthGrid* sender)
{
    const int index
        = static_cast<int>(std::find(Calendars.begin(), Calendars.end(), sender) - Calendars.begin());
    const int quarter = width() / 4;
    QRect place = Mirror::LaidOut(sender);
    if (place.width() > quarter) {
        place.setSize(QSize(place.width() / 2, place.height() / 2));
        if (InRightColumn(index))
            place.moveLeft(place.left() + place.width());
        if (InBottomRow(index))
            place.moveTop(place.top() + place.height());
        Mirror::Place(sender, place);
    } else {
        if (InRightColumn(index))
            place.moveLeft(place.left() - place.width());
        if (InBottomRow(index))
            place.moveTop(place.top() - place.height());
        place.setSize(QSize(place.width() * 2, place.height() * 2));
        Mirror::Place(sender, place);
        sender->raise();
    }
}

// A key in a month asked for a day of another month: that month's grid selects it and takes
// the focus, so a screen reader reads the new day. A day of another year goes through the
// year step the buttons take, with its bounds: before year 1 nothing happens, after 9999 the
// standard error box says why and nothing changes. The grid to read takes the focus before
// the year changes, so the day is read once, in its new year.
void TYearForm::CalendarDateRequested(TMonthGrid* sender, QDate date)
{
    if (date.year() < TMonthGrid::MinYear)
        return;
    const int step = date.year() - Calendars[0]->Year();
    if (date.year() > TMonthGrid::MaxYear) {
        StepYear(step);
        return;
    }
    TMonthGrid* target = Calendars[date.month() - 1];
    const auto selectDay
        = [target, &date] { target->SetDay(std::min(date.day(), target->Date().daysInMonth())); };
    if (target != sender) {
        selectDay();
        target->setFocus(Qt::OtherFocusReason);
    }
    if (step != 0)
        StepYear(step);
    selectDay();
}
