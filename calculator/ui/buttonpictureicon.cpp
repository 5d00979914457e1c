// SPDX-License-Identifier: MIT
// The picture buttons' icons: the sizes the window shows come drawn ahead of time, at build
// time, by the same code; any other size or scale is drawn when it is asked for.
#include "calculator/ui/buttonpictures.h"

#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {

// Builds icons that draw themselves through an icon engine. A pixmap request first searches the
// ready pictures for the exact side and state, and a null answer sends it on to paint a new
// pixmap. Direct painting skips that search, and every state other than disabled gets the normal
// picture.
const quint32* Prebuilt(TButtonPicture picture, int side, bool disabled)
{
    for (const TPrebuiltPicture& prebuilt : PrebuiltPictures)
        if (prebuilt.Picture == picture && prebuilt.Side == side && prebuilt.Disabled == disabled)
            return prebuilt.Pixels;
    return nullptr;
}

class TPictureEngine : public QIconEngine {
public:
    explicit TPictureEngine(TButtonPicture picture)
        : FPicture(picture)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        PaintButtonPicture(*painter, rect, FPicture, mode == QIcon::Disabled);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // Ready pixels fit only a square at scale 1: 16 x 16 at scale 2 goes on to the drawing
        // below.
        if (scale == 1.0 && size.width() == size.height())
            if (const quint32* pixels = Prebuilt(FPicture, size.width(), mode == QIcon::Disabled))
                return QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(pixels), size.width(),
                    size.height(), QImage::Format_ARGB32_Premultiplied));
        // At scale 2 a 16 x 16 request gets 32 x 32 pixels; the ratio, set before the painter
        // opens, lets the painting below keep to the unscaled size.
        QPixmap pixmap(size * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new TPictureEngine(FPicture); }

private:
    TButtonPicture FPicture;
};

} // namespace

QIcon ButtonPicture(TButtonPicture picture)
{
    // The icon takes ownership of the engine.
    return QIcon(new TPictureEngine(picture));
}
