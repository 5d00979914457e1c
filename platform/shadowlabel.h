// A label whose text casts a shadow to the lower right.
#pragma once

#include <QColor>
#include <QLabel>

class TShadowLabel : public QLabel {
public:
    explicit TShadowLabel(const QString& text = QString(), QWidget* parent = nullptr);

    QColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(const QColor& colour);
    // Offset of the shadow in pixels, right and down; 0 draws none.
    int ShadowSize() const { return FShadowSize; }
    void SetShadowSize(int size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor FShadowColor = Qt::white;
    int FShadowSize = 1;
};
