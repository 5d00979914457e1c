// SPDX-License-Identifier: MIT
// Tests of the program icon: every size draws a whole calculator, and the QIcon hands out those pixels.
#include "platform/appicon.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>

class TAppIconTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Odd and tiny sizes too: the layout snaps to whole pixels and must never turn inside out.
    void EverySizeDrawsACalculatorOnATransparentSquare()
    {
        for (int size = 1; size <= 300; ++size) {
            const QImage image = RenderAppIcon(size);
            QCOMPARE(image.size(), QSize(size, size));
            if (size < 16)
                continue;
            const QString at = QStringLiteral("size %1").arg(size);
            QVERIFY2(qAlpha(image.pixel(0, 0)) == 0, qPrintable(at));
            QVERIFY2(qAlpha(image.pixel(size - 1, size / 2)) == 0, qPrintable(at)); // margin beside the body
            QVERIFY2(qAlpha(image.pixel(size / 2, size / 2)) == 255, qPrintable(at));
            // The right column of keys is orange: some pixel in the lower right quarter is.
            bool orange = false;
            for (int y = size / 2; y < size && !orange; ++y)
                for (int x = size / 2; x < size && !orange; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    orange = c.red() > 200 && c.green() > 100 && c.green() < 170 && c.blue() < 80;
                }
            QVERIFY2(orange, qPrintable(at));
        }
    }

    // The window sizes come from the pixels the build drew into the program, the others are
    // drawn when asked for: both are what RenderAppIcon draws now.
    void IconHandsOutTheRenderedPixels()
    {
        const QIcon icon = AppIcon();
        QVERIFY(!icon.isNull());
        QList<QSize> windowSizes;
        for (int size : WindowIconSizes)
            windowSizes << QSize(size, size);
        QCOMPARE(icon.availableSizes(), windowSizes);
        QList<int> sizes(WindowIconSizes.begin(), WindowIconSizes.end());
        sizes << 22 << 256;
        for (int size : sizes) {
            const QImage expected = RenderAppIcon(size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(
                icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                expected);
        }
        // A screen of twice the density gets twice the pixels, drawn at that size rather than stretched.
        const QPixmap sharp = icon.pixmap(QSize(24, 24), 2.0);
        QCOMPARE(sharp.size(), QSize(48, 48));
        QImage sharpImage = sharp.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        sharpImage.setDevicePixelRatio(1);
        QCOMPARE(sharpImage, RenderAppIcon(48).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QCOMPARE(icon.pixmap(QSize(32, 32), QIcon::Disabled).size(), QSize(32, 32));
    }
};

QTEST_MAIN(TAppIconTest)
#include "appicon_test.moc"
