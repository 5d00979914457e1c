// SPDX-License-Identifier: MIT
// The character map window: the code table, the preview, the font list and "Copy".
#include "tools/charmap.h"

#include "platform/application.h"
#include "platform/colours.h"
#include "platform/core/codepage.h"
#include "platform/fontcombobox.h"
#include "platform/gradient.h"
#include "platform/mirror.h"
#include "tools/chargrid.h"
#include "platform/fonts.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <array>
#include <cstdint>

namespace {

constexpr int ClientWidth = 538;
constexpr int ClientHeight = 348;
constexpr int GridCells = 17; // the header and sixteen codes, each way
constexpr int CellSize = 18;
constexpr int PreviewPixels = 75;
constexpr int GridPixels = 11;

// Codes 1 to 31, which have no glyph of their own: the symbols a PC's text screen and the
// fixed-pitch terminal fonts draw for them (smiley, card suits, arrows ...).
// clang-format off
constexpr std::array<char16_t, 32> ControlGlyphs = {
    0,      0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, // 0x00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C, // 0x08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8, // 0x10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC, // 0x18
};
// clang-format on
constexpr char16_t DeleteGlyph = 0x2302; // the house those fonts draw for code 127
constexpr int Delete = 127;

QString HexDigit(int value)
{
    return QString::number(value, 16).toUpper();
}

} // namespace

// Text is Unicode here, so each code is read as Windows-1252, the single-byte set the table
// was made for: ASCII below 128, that set's own characters from 128 to 159 and Latin-1,
// which agrees with it, from 160 to 255. The
// control codes 1 to 31 and 127 show, and copy, as the symbols a fixed-pitch terminal font
// draws for them, so no cell holds an invisible control character. Code 0 and the five
// codes Windows-1252 leaves unassigned have no character: the empty text.
QString TCharsForm::CharOfCode(int code)
{
    if (code <= 0 || code >= CodeCount)
        return {};
    if (code < 0x20)
        return QString(QChar(ControlGlyphs[code]));
    if (code == Delete)
        return QString(QChar(DeleteGlyph));
    const auto byte = static_cast<std::uint8_t>(code);
    if (IsUnassignedInWindows1252(byte))
        return {};
    return QString(QChar(char16_t(Windows1252ToUnicode(byte))));
}

QString TCharsForm::SpokenCode(int code)
{
    QString character = CharOfCode(code);
    if (character.isEmpty())
        //: Read by screen readers for a code of the character table that has no character
        character = QCoreApplication::translate("TCharsForm", "no character");
    else if (character.at(0).isSpace())
        //: Read by screen readers for the blank characters of the character table
        character = QCoreApplication::translate("TCharsForm", "space");
    //: Read by screen readers for a cell of the character table: %1 the character, %2 its
    //: code in decimal, %3 in hexadecimal ("J, code 74, hexadecimal 4A")
    return QCoreApplication::translate("TCharsForm", "%1, code %2, hexadecimal %3")
        .arg(character, QString::number(code),
            QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')).toUpper());
}

TCharsForm::TCharsForm(QWidget* parent)
    : TToolWindow(QSize(ClientWidth, ClientHeight), parent)
{
    CreateControls();
    ConnectHandlers();
    FormCreate();
}

void TCharsForm::CreateControls()
{
    setWindowTitle(QCoreApplication::translate("TCharsForm", "Chars Map"));
    setFont(StandInFont(lfSansSerif, 11));

    Gradient1 = new TGradient(this);
    Gradient1->setObjectName(QStringLiteral("Gradient1"));
    Gradient1->setGeometry(0, 0, ClientWidth, ClientHeight);

    Label1 = new QLabel(QStringLiteral("La"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(368, 61, 153, 97);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setAutoFillBackground(true);
    // The character as it is, unmirrored, also where the window reads from the right.
    Label1->setLayoutDirection(Qt::LeftToRight);
    SetColour(Label1, QPalette::Window, Colours::Blue);
    SetColour(Label1, QPalette::WindowText, Colours::Aqua);
    Label1->setFont(StandInFont(lfTerminal, PreviewPixels));
    //: Name for assistive technology of the enlarged character under the table
    Label1->setAccessibleName(QCoreApplication::translate("TCharsForm", "Preview"));

    StringGrid1 = new TStringGrid(GridCells, GridCells, CellSize, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(16, 8, 329, 329);
    SetColour(StringGrid1, QPalette::Base, Colours::Navy);
    SetColour(StringGrid1, QPalette::Text, Colours::Aqua);
    StringGrid1->setFont(StandInFont(lfTerminal, GridPixels));
    StringGrid1->setAccessibleName(QCoreApplication::translate("TCharsForm", "Character table"));

    FontComboBox1 = new TFontComboBox(this);
    FontComboBox1->setObjectName(QStringLiteral("FontComboBox1"));
    FontComboBox1->setGeometry(368, 24, 153, 20);
    FontComboBox1->setEditable(false);
    FontComboBox1->SetCurrentFont(StringGrid1->font());
    FontComboBox1->setAccessibleName(QCoreApplication::translate("TCharsForm", "Font"));

    //: The text the sample box starts with; the user types or clicks characters into it
    Memo1 = new QPlainTextEdit(QCoreApplication::translate("TCharsForm", "Text for example"), this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(368, 208, 153, 129);
    Memo1->setTabChangesFocus(true);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetColour(Memo1, QPalette::Base, Colours::Navy);
    SetColour(Memo1, QPalette::Text, Colours::Aqua);
    Memo1->setFont(StandInFont(lfTerminal, GridPixels));
    Memo1->setAccessibleName(QCoreApplication::translate("TCharsForm", "Sample text"));

    //: Button that copies the sample text to the clipboard
    BitBtn1 = new QPushButton(QCoreApplication::translate("TCharsForm", "Copy"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(400, 174, 97, 25);

    setTabOrder(StringGrid1, FontComboBox1);
    setTabOrder(FontComboBox1, Memo1);
    setTabOrder(Memo1, BitBtn1);
    Mirror::MirrorPlaces(this);
}

void TCharsForm::ConnectHandlers()
{
    using Application::Guard;
    connect(StringGrid1, &TStringGrid::SelectCell, this,
        [this](int col, int row) { Application::Protect([=, this] { StringGrid1SelectCell(col, row); }); });
    connect(FontComboBox1, &QComboBox::activated, this, Guard([this] { FontComboBox1Change(); }));
    connect(BitBtn1, &QPushButton::clicked, this, Guard([this] { BitBtn1Click(); }));
}

void TCharsForm::FormCreate()
{
    for (int i = 0; i < 16; ++i)
        StringGrid1->SetCell(i + 1, 0, HexDigit(i));
    for (int j = 0; j < 16; ++j)
        StringGrid1->SetCell(0, j + 1, HexDigit(j));
    for (int code = 0; code < CodeCount; ++code)
        StringGrid1->SetCell(code % 16 + 1, code / 16 + 1, CharOfCode(code));
    StringGrid1->SetCellNames([](int col, int row) { return SpokenCode(16 * (row - 1) + (col - 1)); });
}

void TCharsForm::StringGrid1SelectCell(int col, int row)
{
    Label1->setText(StringGrid1->Cell(col, row));
}

// Only the family changes; every control keeps its size, colour and style, and the grid
// its cells.
void TCharsForm::FontComboBox1Change()
{
    const QString family = FontComboBox1->CurrentFamily();
    for (QWidget* control : std::initializer_list<QWidget*> { StringGrid1, Memo1, Label1 }) {
        QFont font = control->font();
        font.setFamily(family);
        control->setFont(font);
    }
}

void TCharsForm::BitBtn1Click()
{
    QGuiApplication::clipboard()->setText(Label1->text());
}
