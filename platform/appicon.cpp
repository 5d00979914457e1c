// Placeholder until the icon lands: a plain square.
#include "platform/appicon.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

QImage RenderAppIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0, 0, 160));
    return image;
}

QIcon AppIcon() { return QIcon(QPixmap::fromImage(RenderAppIcon(32))); }
