// The character map: the 256 codes of a chosen font, with preview and copy.
#pragma once

#include <QWidget>

class TCharsForm : public QWidget {
public:
    explicit TCharsForm(QWidget* parent = nullptr);
};
