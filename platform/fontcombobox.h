// SPDX-License-Identifier: MIT
// The font list: a drop-down list of the installed font families, sorted by name.
#pragma once

#include <QComboBox>

#include <memory>

class TAnnouncer;

// One entry per family: Qt lists a family that two foundries provide twice, as
// "Nimbus Mono PS [urw]" and "Nimbus Mono PS [UKWN]", and for the user that is one font.
// Each entry is drawn in its own font, unless that is a symbol font or one without the
// letters of its name.
class TFontComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit TFontComboBox(QWidget* parent = nullptr);
    ~TFontComboBox() override;

    QString CurrentFamily() const { return currentText(); }
    // Chooses the font's family, or the family the font resolves to when it is not listed.
    void SetCurrentFont(const QFont& font);

    // Whether the family draws its own name in letters, without help from other fonts.
    static bool DrawsOwnName(const QString& family);

private:
    void Fill();
    void TellChoice(const QString& family);

    std::unique_ptr<TAnnouncer> FAnnouncer;
};
