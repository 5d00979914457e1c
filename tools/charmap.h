// SPDX-License-Identifier: MIT
// The character map: the 256 codes of a chosen font, with preview and copy.
#pragma once

#include "platform/toolwindow.h"

#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TFontComboBox;
class TGradient;
class TStringGrid;

class TCharsForm : public TToolWindow {
    Q_OBJECT

public:
    static constexpr int CodeCount = 256;

    explicit TCharsForm(QWidget* parent = nullptr);

    // The text a code stands for in the grid, the preview and the clipboard alike.
    static QString CharOfCode(int code);
    // What a screen reader says for a code's cell: the character (a word for a blank or
    // none), then the code in decimal and in hexadecimal: "J, code 74, hexadecimal 4A".
    static QString SpokenCode(int code);

private:
    void CreateControls();
    void ConnectHandlers();
    void FormCreate();

    void StringGrid1SelectCell(int col, int row);
    void FontComboBox1Change();
    void BitBtn1Click();

    TGradient* Gradient1 = nullptr;
    QLabel* Label1 = nullptr;
    TStringGrid* StringGrid1 = nullptr;
    TFontComboBox* FontComboBox1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
};
