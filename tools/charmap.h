// The character map: the 256 codes of a chosen font, with preview and copy.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TFontComboBox;
class TGradient;
class TStringGrid;

class TCharsForm : public QWidget {
    Q_OBJECT

public:
    static constexpr int CodeCount = 256;

    explicit TCharsForm(QWidget* parent = nullptr);

    // The text a code stands for in the grid, the preview and the clipboard alike.
    static QString CharOfCode(int code);

signals:
    // The window was closed (it is only hidden); the owner may take the focus back.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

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
