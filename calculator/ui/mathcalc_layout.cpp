// SPDX-License-Identifier: MIT
// The main window's controls: places and sizes in pixels at 96 dpi, captions, hints, colours, fonts.
#include "calculator/ui/buttonpictures.h"
#include "calculator/ui/mathcalc.h"
#include "calculator/ui/mathcalc_tables.h"

#include "platform/accessible.h"
#include "platform/colours.h"
#include "platform/fonts.h"
#include "platform/gradient.h"
#include "platform/longlineedit.h"
#include "platform/mirror.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QFrame>
#include <QKeySequence>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QValidator>

#include <limits>
#include <vector>

using namespace MathCalcTables;

namespace {

// The face of a plain light button, as the toolkit's default palette has it.
const QColor LightButtonFace(239, 239, 239);

// Stand-in for the bold raster "System" font of the labels and the result-format group:
// condensed so that "Expression" fits its 74 pixels.
QFont SystemFont()
{
    QFont font = StandInFont(lfSystem, 13);
    font.setStretch(QFont::SemiCondensed);
    font.setBold(true);
    return font;
}

// Stand-in for "MS Sans Serif" at 8 points (11 pixels) in the boxes and on the buttons.
QFont SansSerifFont()
{
    QFont font = StandInFont(lfSansSerif, 11);
    // Set explicitly, or the bold condensed window font would pass through.
    font.setBold(false);
    font.setStretch(QFont::Unstretched);
    return font;
}

void SetEditColours(QWidget* widget)
{
    QPalette palette = widget->palette();
    for (const auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        palette.setColor(group, QPalette::Base, Colours::Sky);
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    widget->setPalette(palette);
    widget->setFont(SansSerifFont());
}

QFrame* MakePanel(QWidget* parent, const char* name, QRect place)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(place);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Colours::Navy);
    palette.setColor(QPalette::Light, QColor(90, 90, 200));
    palette.setColor(QPalette::Dark, QColor(0, 0, 60));
    panel->setPalette(palette);
    return panel;
}

QToolButton* MakePictureButton(
    QWidget* parent, const char* name, QRect place, TButtonPicture picture, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setIcon(ButtonPicture(picture));
    button->setIconSize(QSize(13, 13));
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    // Speed buttons never take the focus from the expression box.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The button's hint names its key, as menus show theirs.
void SetShortcut(QToolButton* button, const QKeySequence& key)
{
    button->setShortcut(key);
    button->setToolTip(button->toolTip() + QStringLiteral(" (") + key.toString(QKeySequence::NativeText)
        + QStringLiteral(")"));
}

// A push button that hands the style one palette object for all buttons of the same colours.
// The style keeps each button face it draws, keyed by size, state and the palette's cache key,
// but every widget holds its own copy of its palette, with a key of its own, so the window's
// thirty buttons of a few sizes each drew their rounded face anew (7 M instructions in the
// first paint). Drawn from the kept face, a button looks the same to the pixel: the style
// draws even a new face into its cache first and then onto the button.
class TFaceSharingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.palette = SharedPalette(option.palette);
        painter.drawControl(QStyle::CE_PushButton, option);
    }

private:
    static const QPalette& SharedPalette(const QPalette& palette)
    {
        // A handful at most: the palettes of the panels and of the window.
        static std::vector<QPalette> shared;
        for (const QPalette& known : shared)
            if (known == palette)
                return known;
        if (shared.size() >= 8)
            return palette;
        shared.push_back(palette);
        return shared.back();
    }
};

QPushButton* MakeTextButton(QWidget* parent, const char* name, QRect place, const QString& caption)
{
    auto* button = new TFaceSharingButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setFont(SansSerifFont());
    // Reached with Tab; a click leaves the caret in the expression box.
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(false);
    return button;
}

// The history list's rows keep a fixed item height whatever the font's line height.
class THistoryItemDelegate : public QStyledItemDelegate {
public:
    static constexpr int ItemHeight = 16;
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return { QStyledItemDelegate::sizeHint(option, index).width(), ItemHeight };
    }
};

// Pasted or dropped text arrives as one line: each line break becomes a blank, so an
// entry never holds one and the history file stays one entry per line. A tab becomes a
// blank too: the expression language knows only blanks, and the box draws what it shows in
// pieces, where tab stops would fall differently in each.
class TOneLineValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        if (input.size() > MaxExpressionLength)
            return Invalid;
        // A search that reads the text without writing: at every key, on the whole text.
        if (!input.contains(QLatin1Char('\r')) && !input.contains(QLatin1Char('\n'))
            && !input.contains(QLatin1Char('\t')))
            return Acceptable;
        for (int i = 0; i < input.size(); ++i) {
            if (input[i] != QLatin1Char('\r') && input[i] != QLatin1Char('\n')
                && input[i] != QLatin1Char('\t'))
                continue;
            if (input[i] == QLatin1Char('\r') && i + 1 < input.size() && input[i + 1] == QLatin1Char('\n')) {
                input.remove(i + 1, 1);
                if (pos > i + 1)
                    --pos;
            }
            input[i] = QLatin1Char(' ');
        }
        return Acceptable;
    }
};

// A push button that frames its face while it has the keyboard focus: at the take-the-result
// button's 17 by 20 pixels the style leaves no room for its own focus rectangle.
class TFocusFramedButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPushButton::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
};

} // namespace

void TMathCalcDlg::CreateControls()
{
    // A line edit lays out its empty text in the application's font before it takes its
    // own, which would load a font engine (and its fallback) that nothing in the window
    // shows: while the controls are made, the application's font is the boxes' own. The
    // menus, made next, and every window after take the application's font as it was.
    const QFont applicationFont = QApplication::font();
    QApplication::setFont(SansSerifFont());
    setFont(SystemFont());

    Gradient1 = new TGradient(this);
    Gradient1->setGeometry(0, 0, width(), height());

    //: The label over the expression box (74 pixels wide); also the box's name for assistive technology
    Label1 = new QLabel(QCoreApplication::translate("TMathCalcDlg", "Expression"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(17, 12, 74, 16);
    SetColour(Label1, QPalette::WindowText, Colours::Lime);

    //: The label over the result box, 42 pixels wide; also the box's name for assistive technology
    ResultLabel = new QLabel(QCoreApplication::translate("TMathCalcDlg", "Result"), this);
    ResultLabel->setObjectName(QStringLiteral("ResultLabel"));
    ResultLabel->setGeometry(471, 12, 42, 16);
    ResultLabel->setCursor(Qt::PointingHandCursor);
    ResultLabel->setContextMenuPolicy(Qt::CustomContextMenu);
    ResultLabel->setToolTip(QCoreApplication::translate("TMathCalcDlg", "Click for the result formats"));
    SetColour(ResultLabel, QPalette::WindowText, Colours::Lime);
    for (QLabel* label : { Label1, ResultLabel })
        label->setFont(NarrowedFont(label->font(), label->text(), label->width()));

    MiniCalcBtn = MakePictureButton(this, "MiniCalcBtn", { 149, 13, 20, 17 }, bpMiniSize,
        //: Hint of the button that shrinks the window to the expression and result boxes
        QCoreApplication::translate("TMathCalcDlg", "Minimal Size"));
    MidiCalcBtn = MakePictureButton(this, "MidiCalcBtn", { 171, 13, 20, 17 }, bpMidiSize,
        QCoreApplication::translate("TMathCalcDlg", "Medium Size"));
    MaxiCalcBtn = MakePictureButton(this, "MaxiCalcBtn", { 194, 13, 20, 17 }, bpMaxiSize,
        QCoreApplication::translate("TMathCalcDlg", "Max Size"));
    SizeButtons = new QButtonGroup(this);
    SizeButtons->setExclusive(true);
    for (auto* button : { MiniCalcBtn, MidiCalcBtn, MaxiCalcBtn }) {
        button->setCheckable(true);
        ClickOnToggle(button);
        SizeButtons->addButton(button);
    }
    MidiCalcBtn->setChecked(true);
    // Reached from the keyboard too; digits and P are no editing keys of the expression box.
    for (const auto& [button, key] : { std::pair { MiniCalcBtn, Qt::Key_1 },
             std::pair { MidiCalcBtn, Qt::Key_2 }, std::pair { MaxiCalcBtn, Qt::Key_3 } })
        SetShortcut(button, QKeySequence(Qt::CTRL | key));
    SpeedButton20 = MakePictureButton(this, "SpeedButton20", { 226, 13, 20, 17 }, bpHelp,
        //: Hint of a small picture button that opens the help
        QCoreApplication::translate("TMathCalcDlg", "Help"));
    SpeedButton21 = MakePictureButton(this, "SpeedButton21", { 250, 13, 20, 17 }, bpAbout,
        //: Hint of a small picture button that opens the About box
        QCoreApplication::translate("TMathCalcDlg", "About"));
    SpeedButton22 = MakePictureButton(this, "SpeedButton22", { 274, 13, 20, 17 }, bpOptions,
        //: Hint of a small picture button that opens the options
        QCoreApplication::translate("TMathCalcDlg", "Options"));
    SpeedButton23 = MakePictureButton(this, "SpeedButton23", { 306, 13, 20, 17 }, bpCalendar,
        //: Hint of a small picture button that opens the calendar
        QCoreApplication::translate("TMathCalcDlg", "Calendar"));
    SpeedButton24 = MakePictureButton(this, "SpeedButton24", { 330, 13, 20, 17 }, bpCharsMap,
        //: Hint of a small picture button that opens the character map
        QCoreApplication::translate("TMathCalcDlg", "Chars Map"));

    FormulaEdit1 = new QComboBox(this);
    FormulaEdit1->setObjectName(QStringLiteral("FormulaEdit1"));
    // Editable, with a line edit whose keys cost no more at the end of a long text than at
    // its start.
    // A combo box gives a line edit without a completer one of its own over the history
    // list, which the window drops below; an empty one costs a third as much to make.
    auto* expressionEdit = new TLongLineEdit;
    expressionEdit->setCompleter(new QCompleter(expressionEdit));
    FormulaEdit1->setLineEdit(expressionEdit);
    FormulaEdit1->setGeometry(16, 32, 427, 24);
    // The list is the history, kept by our own rules: Enter adds nothing by itself, and no
    // completion rewrites what the user types.
    FormulaEdit1->setInsertPolicy(QComboBox::NoInsert);
    FormulaEdit1->setCompleter(nullptr);
    FormulaEdit1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    FormulaEdit1->setMaxVisibleItems(16);
    FormulaEdit1->setItemDelegate(new THistoryItemDelegate(FormulaEdit1));
    if (auto* list = qobject_cast<QListView*>(FormulaEdit1->view()))
        list->setUniformItemSizes(true);
    FormulaEdit1->setValidator(new TOneLineValidator(FormulaEdit1));
    // The validator holds the user's edits to MaxExpressionLength; the box itself cuts nothing.
    FormulaEdit1->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    FormulaEdit1->setAccessibleName(QCoreApplication::translate("TMathCalcDlg", "Expression"));
    SetEditColours(FormulaEdit1);
    // Expressions are Latin text with nothing to shape: without the shaping engine every
    // layout of the text (the part in view at each key, the whole of it for the cursor keys)
    // costs a third less.
    QFont expressionFont = FormulaEdit1->font();
    expressionFont.setStyleStrategy(QFont::PreferNoShaping);
    FormulaEdit1->setFont(expressionFont);

    RecalcBtn = new TFocusFramedButton(this);
    RecalcBtn->setObjectName(QStringLiteral("RecalcBtn"));
    RecalcBtn->setGeometry(447, 34, 17, 20);
    RecalcBtn->setIcon(ButtonPicture(bpRecalc));
    RecalcBtn->setIconSize(QSize(13, 13));
    RecalcBtn->setDefault(true);
    // A light face whatever the desktop's palette, or the green arrow would sink into a
    // dark button on the blue gradient.
    RecalcBtn->setPalette(QPalette(LightButtonFace));
    RecalcBtn->setFocusPolicy(Qt::TabFocus);
    //: The button beside the expression box that puts the result into the expression box
    RecalcBtn->setAccessibleName(QCoreApplication::translate("TMathCalcDlg", "Take the result"));
    RecalcBtn->setAccessibleDescription(
        QCoreApplication::translate("TMathCalcDlg", "Take the result (Enter)"));

    ResultEdit1 = new QLineEdit(this);
    ResultEdit1->setObjectName(QStringLiteral("ResultEdit1"));
    ResultEdit1->setGeometry(468, 32, 105, 24);
    ResultEdit1->setFocusPolicy(Qt::ClickFocus); // editable, but no tab stop
    ResultEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    ResultEdit1->setAccessibleName(QCoreApplication::translate("TMathCalcDlg", "Result"));
    SetEditColours(ResultEdit1);

    for (int row = 0; row < 4; ++row) {
        static constexpr const char* Names[] = { "Panel1", "Panel2", "Panel3", "" };
        FunctionRows[row] = MakePanel(this, Names[row], { 16, 69 + 32 * row, 429, 25 });
    }
    Panel1 = FunctionRows[0];
    // The buttons of a row share its width evenly, 3 pixels apart and from the edges.
    std::array<int, 4> perRow {};
    for (const auto& button : FunctionButtons)
        ++perRow[button.Row];
    std::array<int, 4> placed {};
    for (const auto& spec : FunctionButtons) {
        const int count = perRow[spec.Row];
        const int span = 429 - 2 * 4;
        const int index = placed[spec.Row]++;
        const int left = 4 + index * (span + 3) / count;
        const int right = 4 + (index + 1) * (span + 3) / count - 3;
        auto* button = MakeTextButton(
            FunctionRows[spec.Row], spec.Name, { left, 3, right - left, 19 }, QLatin1String(spec.Caption));
        button->setToolTip(QLatin1String(spec.Hint));
        button->setAccessibleName(QLatin1String(spec.Caption));
        button->setAccessibleDescription(QLatin1String(spec.Hint));
    }

    //: Heading of the group of result formats, 105 pixels wide
    ResultFormat = new QGroupBox(QCoreApplication::translate("TMathCalcDlg", "Result format"), this);
    ResultFormat->setObjectName(QStringLiteral("ResultFormat"));
    ResultFormat->setGeometry(468, 70, 105, 120);
    ResultFormat->setAutoFillBackground(true);
    CaptionInItems(ResultFormat);
    {
        QPalette palette = ResultFormat->palette();
        palette.setColor(QPalette::Window, Colours::Navy);
        palette.setColor(QPalette::WindowText, Colours::Aqua);
        ResultFormat->setPalette(palette);
        QFont font = SystemFont();
        font.setPixelSize(12);
        ResultFormat->setFont(font);
    }
    ResultFormatItems = new QButtonGroup(this);
    for (int index = 0; index < int(ResultFormats.size()); ++index) {
        auto* item = new QRadioButton(
            QCoreApplication::translate("TMathCalcDlg", ResultFormats[index].RadioCaption), ResultFormat);
        item->setObjectName(QLatin1String(ResultFormats[index].RadioCaption) + QStringLiteral("Item"));
        item->setGeometry(6, ResultFormats[index].BoxTop - 70, 52, 21);
        item->setAccessibleName(
            //: Name for assistive technology of a format's radio button; %1 is the format, such as "Binary"
            QCoreApplication::translate("TMathCalcDlg", "Result format %1")
                .arg(QCoreApplication::translate("TMathCalcDlg", ResultFormats[index].MenuCaption)));
        // The indicators keep their light face and dark mark on the navy group under a dark
        // desktop palette too.
        for (const auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
            QPalette palette = item->palette();
            palette.setColor(group, QPalette::Base, Qt::white);
            palette.setColor(group, QPalette::Text, Qt::black);
            palette.setColor(group, QPalette::Button, LightButtonFace);
            item->setPalette(palette);
        }
        // Beside its indicator; a translated abbreviation too wide for it is drawn narrower.
        item->setFont(NarrowedFont(item->font(), item->text(), item->width() - 24));
        ResultFormatItems->addButton(item, index);
    }
    ResultFormatItems->button(InitialFormat)->setChecked(true);

    // The small boxes lie over the right half of the group, one beside each item.
    for (int index = 0; index < int(ResultFormats.size()); ++index) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QLatin1String(ResultFormats[index].BoxName));
        box->setGeometry(525, ResultFormats[index].BoxTop, 41, 21);
        box->setEnabled(false);
        box->setToolTip(QCoreApplication::translate("TMathCalcDlg", ResultFormats[index].BoxHint));
        box->setAccessibleName(QCoreApplication::translate("TMathCalcDlg", ResultFormats[index].BoxHint));
        SetEditColours(box);
        ResultBoxes[index] = box;
    }

    MenuBtn = MakeTextButton(this, "MenuBtn", { 42, 207, 103, 25 },
        //: Button that opens the program's menu
        QCoreApplication::translate("TMathCalcDlg", "&Menu"));
    MenuBtn->setIcon(ButtonPicture(bpMenu));
    HelpBtn = MakeTextButton(
        this, "HelpBtn", { 173, 207, 112, 25 }, QCoreApplication::translate("TMathCalcDlg", "&Help"));
    HelpBtn->setIcon(ButtonPicture(bpHelp));
    OptionsBtn = MakeTextButton(
        this, "OptionsBtn", { 314, 206, 112, 25 }, QCoreApplication::translate("TMathCalcDlg", "&Options"));
    OptionsBtn->setIcon(ButtonPicture(bpOptions));
    CopyBtn = MakeTextButton(this, "CopyBtn", { 470, 207, 75, 25 },
        //: Button (75 pixels with its icon) that copies the result to the clipboard
        QCoreApplication::translate("TMathCalcDlg", "&Copy"));
    CopyBtn->setIcon(ButtonPicture(bpCopy));
    CopyBtn->setToolTip(QCoreApplication::translate("TMathCalcDlg", "Copy to clipboard"));
    CopyBtn->setAccessibleDescription(QCoreApplication::translate("TMathCalcDlg", "Copy to clipboard"));

    // A translated caption too wide for its button beside the icon is drawn narrower.
    for (QPushButton* button : { MenuBtn, HelpBtn, OptionsBtn, CopyBtn }) {
        QString caption = button->text();
        caption.remove(QLatin1Char('&'));
        button->setFont(
            NarrowedFont(button->font(), caption, button->width() - 8 - button->iconSize().width() - 4));
    }

    Panel4 = MakePanel(this, "Panel4", { 548, 206, 24, 25 });
    BigCalculatorBtn = new QToolButton(Panel4);
    BigCalculatorBtn->setObjectName(QStringLiteral("BigCalculatorBtn"));
    BigCalculatorBtn->setGeometry(4, 5, 17, 17);
    BigCalculatorBtn->setText(QStringLiteral(">>"));
    {
        // ">>" in a 17-pixel button: condensed, the two arrows drawn a pixel closer.
        QFont font = SansSerifFont();
        font.setPixelSize(10);
        font.setBold(true);
        font.setStretch(QFont::Condensed);
        font.setLetterSpacing(QFont::AbsoluteSpacing, -1);
        BigCalculatorBtn->setFont(font);
    }
    BigCalculatorBtn->setCheckable(true);
    ClickOnToggle(BigCalculatorBtn);
    BigCalculatorBtn->setFocusPolicy(Qt::NoFocus);
    //: Hint of the ">>" button that shows the keypad beside the window
    BigCalculatorBtn->setToolTip(QCoreApplication::translate("TMathCalcDlg", "Additional Panel"));
    BigCalculatorBtn->setAccessibleName(QCoreApplication::translate("TMathCalcDlg", "Additional Panel"));
    SetShortcut(BigCalculatorBtn, QKeySequence(Qt::CTRL | Qt::Key_P));

    AddPanel = MakePanel(this, "AddPanel", { 592, 72, 107, 118 });
    for (int key = 0; key < int(KeypadCaptions.size()); ++key) {
        static constexpr int Lefts[] = { 8, 32, 56, 80 };
        static constexpr int Tops[] = { 8, 34, 63, 90 };
        auto* button = new QToolButton(AddPanel);
        button->setObjectName(QStringLiteral("SpeedButton%1").arg(key + 2));
        button->setGeometry(Lefts[key % 4], Tops[key / 4], 20, 19);
        // "<-" keeps pointing at the expression's left-to-right text where the window reads
        // from the right, which would draw a caption of no direction of its own mirrored:
        // there it is embedded left to right.
        const QString caption = QLatin1String(KeypadCaptions[key]);
        button->setText(
            isRightToLeft() ? QStringLiteral("\u202A") + caption + QStringLiteral("\u202C") : caption);
        QFont font = SansSerifFont();
        font.setBold(true);
        button->setFont(font);
        // The caret must stay where it is in the expression box.
        button->setFocusPolicy(Qt::NoFocus);
        //: Name for assistive technology of the keypad key that deletes the character before the caret
        button->setAccessibleName(key == 14 ? QCoreApplication::translate("TMathCalcDlg", "Backspace")
                                            : QLatin1String(KeypadCaptions[key]));
        Keypad[key] = button;
    }

    VexaSoftBtn = MakeTextButton(this, "VexaSoftBtn", { 594, 207, 103, 25 }, QStringLiteral("&Vexa-Soft"));
    VexaSoftBtn->setIcon(ButtonPicture(bpWeb));

    QApplication::setFont(applicationFont);
    CreateMenus();

    // Under Arabic and Hebrew the window reads from the right, while what is a number stays
    // left to right: the result boxes, and the keypad's keys in their order within it.
    for (QWidget* box : { static_cast<QWidget*>(ResultEdit1), static_cast<QWidget*>(AddPanel) })
        box->setLayoutDirection(Qt::LeftToRight);
    for (QLineEdit* box : ResultBoxes)
        box->setLayoutDirection(Qt::LeftToRight);
    // What a screen reader is told to say, placed with the rest.
    FAnnouncer = std::make_unique<TAnnouncer>(this);
    Mirror::MirrorPlaces(this);
}

void TMathCalcDlg::CreateMenus()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Only while the window is hidden in the tray: some desktops never pass the tray
    // icon's left click on, and this item is then the only way back.
    //: Menu item: shows the window again from the notification area
    Restore1 = PopupMenu1->addAction(QCoreApplication::translate("TMathCalcDlg", "&Restore"));
    Restore1->setObjectName(QStringLiteral("Restore1"));
    Restore1->setVisible(false);
    // The program's own way into the tray, for desktops that minimise a window without
    // telling it (Wayland): offered only while an icon can be shown to come back through.
    //: Menu item: hides the window, leaving an icon in the notification area
    HideToTray1 = PopupMenu1->addAction(QCoreApplication::translate("TMathCalcDlg", "&Hide in Tray"));
    HideToTray1->setObjectName(QStringLiteral("HideToTray1"));
    HideToTray1->setVisible(false);
    About1 = PopupMenu1->addAction(QCoreApplication::translate("TMathCalcDlg", "&About"));
    About1->setObjectName(QStringLiteral("About1"));
    PopupMenu1->addSeparator();
    Calendar1 = PopupMenu1->addAction(QCoreApplication::translate("TMathCalcDlg", "&Calendar"));
    Calendar1->setObjectName(QStringLiteral("Calendar1"));
    CharsMap1 = PopupMenu1->addAction(QCoreApplication::translate("TMathCalcDlg", "Chars &Map"));
    CharsMap1->setObjectName(QStringLiteral("CharsMap1"));
    PopupMenu1->addSeparator();
    Exit1 = PopupMenu1->addAction(QCoreApplication::translate("TMathCalcDlg", "&Exit"));
    Exit1->setObjectName(QStringLiteral("Exit1"));

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    //: Heading of the result box's menu of formats
    PopupMenu2->addAction(QCoreApplication::translate("TMathCalcDlg", "ResultFormat :"))->setEnabled(false);
    PopupMenu2->addSeparator();
    for (int index = 0; index < int(ResultFormats.size()); ++index) {
        FormatItems[index] = PopupMenu2->addAction(
            QCoreApplication::translate("TMathCalcDlg", ResultFormats[index].MenuCaption));
        FormatItems[index]->setObjectName(QLatin1String(ResultFormats[index].MenuName));
        FormatItems[index]->setCheckable(true);
    }
    PopupMenu2->addSeparator();
    Copy1 = PopupMenu2->addAction(QCoreApplication::translate("TMathCalcDlg", "Copy Result"));
    Copy1->setObjectName(QStringLiteral("Copy1"));
    CopyExpression1 = PopupMenu2->addAction(QCoreApplication::translate("TMathCalcDlg", "Copy Expression"));
    CopyExpression1->setObjectName(QStringLiteral("CopyExpression1"));
}
