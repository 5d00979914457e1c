// SPDX-License-Identifier: MIT
// A label whose text casts a shadow to the lower right.
#pragma once

#include <QLabel>

class TShadowLabel : public QLabel {
public:
    // Offset of the white shadow in pixels, right and down.
    static constexpr int ShadowSize = 1;

    explicit TShadowLabel(const QString& text = QString(), QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
