// SPDX-License-Identifier: MIT
// The program icon as a QIcon: the window sizes drawn by the build, any other when asked for.
#include "platform/appicon.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace {

// The window sizes come drawn with the program: every window hands all of them to the
// window manager when it is created, and drawing them costs 2.3 M instructions. Any other
// size is drawn when it is first asked for, as a scaled screen asks for sizes no fixed list
// holds.
QImage Drawn(int side)
{
    for (const TIconPixels& icon : WindowIconPixels) {
        if (icon.Size == side)
            return QImage(reinterpret_cast<const uchar*>(icon.Pixels), side, side, side * 4,
                QImage::Format_ARGB32_Premultiplied);
    }
    return RenderAppIcon(side);
}

// Keeps each size in the pixmap cache once it was asked for.
class TAppIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const int side = std::max(1, std::min(size.width(), size.height()));
        const QString key = QStringLiteral("vexa_appicon_%1_%2").arg(side).arg(int(mode));
        QPixmap pixmap;
        if (QPixmapCache::find(key, &pixmap))
            return pixmap;
        pixmap = QPixmap::fromImage(Drawn(side));
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        QPixmapCache::insert(key, pixmap);
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int side : WindowIconSizes)
            sizes << QSize(side, side);
        return sizes;
    }

    QIconEngine* clone() const override { return new TAppIconEngine; }
    QString key() const override { return QStringLiteral("TAppIconEngine"); }
};

} // namespace

QIcon AppIcon()
{
    return QIcon(new TAppIconEngine);
}
