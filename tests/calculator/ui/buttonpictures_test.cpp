// SPDX-License-Identifier: MIT
// The button pictures built into the program are the ones the drawing code makes, and the
// icons hand them out for the sizes and modes they cover and draw every other one.
#include "calculator/ui/buttonpictures.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>

class TButtonPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void PrebuiltPixelsAreTheDrawnOnes()
    {
        // A table left behind by a change to the drawing would show old pictures.
        for (const TPrebuiltPicture& prebuilt : PrebuiltPictures) {
            const QImage built(reinterpret_cast<const uchar*>(prebuilt.Pixels), prebuilt.Side, prebuilt.Side,
                QImage::Format_ARGB32_Premultiplied);
            const QImage drawn = DrawButtonPicture(prebuilt.Picture, prebuilt.Side, prebuilt.Disabled);
            QVERIFY2(built == drawn,
                qPrintable(
                    QStringLiteral("picture %1 at %2 pixels").arg(prebuilt.Picture).arg(prebuilt.Side)));
        }
    }

    void IconGivesEveryModeAndSizeItsPicture()
    {
        const struct {
            int Side;
            QIcon::Mode Mode;
            bool Disabled;
        } cases[] = {
            { 13, QIcon::Normal, false },
            { 16, QIcon::Active, false },
            { 13, QIcon::Disabled, true },
            { 16, QIcon::Selected, false },
            { 20, QIcon::Normal, false }, // drawn when asked for
            { 20, QIcon::Disabled, true },
        };
        for (int picture = 0; picture < ButtonPictureCount; ++picture)
            for (const auto& c : cases) {
                const QImage shown = ButtonPicture(TButtonPicture(picture))
                                         .pixmap(QSize(c.Side, c.Side), 1.0, c.Mode)
                                         .toImage()
                                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);
                const QImage drawn = DrawButtonPicture(TButtonPicture(picture), c.Side, c.Disabled);
                QVERIFY2(shown == drawn,
                    qPrintable(QStringLiteral("picture %1 at %2 pixels, mode %3")
                                   .arg(picture)
                                   .arg(c.Side)
                                   .arg(int(c.Mode))));
            }
        // A normal and a disabled picture differ, or the disabled buttons would not look so.
        QVERIFY(DrawButtonPicture(bpHelp, 13, false) != DrawButtonPicture(bpHelp, 13, true));
    }
};

QTEST_MAIN(TButtonPicturesTest)
#include "buttonpictures_test.moc"
