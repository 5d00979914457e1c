// SPDX-License-Identifier: MIT
// The window placement file: the position comes back, other entries stay, odd files are ignored.
#include "platform/formplacement.h"

#include "tests/support/qtestfiles.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

class TFormPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void SavedOnCloseRestoredOnFirstShow()
    {
        QTemporaryDir dir;
        // The directory is made by the first save.
        const QString file = dir.filePath(QStringLiteral("sub/placement.ini"));
        {
            QWidget form;
            new TFormPlacement(&form, file, QStringLiteral("TForm"));
            form.show();
            form.move(150, 120);
            form.close();
        }
        QVERIFY(ReadFileBytes(file).contains("[TForm]\r\nLeft=150\r\nTop=120\r\n"));
        QWidget form;
        new TFormPlacement(&form, file, QStringLiteral("TForm"));
        // Handed over before the window exists, so Qt takes it as the frame's corner, as it
        // was saved. Later, an X11 desktop that frames the window only when mapping it would
        // put the client area's corner there and the frame a title bar higher.
        QVERIFY(!form.testAttribute(Qt::WA_WState_Created));
        QCOMPARE(form.pos(), QPoint(150, 120));
        form.show();
        QCOMPARE(form.pos(), QPoint(150, 120));
        // Only the first show restores: a later move stays.
        form.move(10, 10);
        form.hide();
        form.show();
        QCOMPARE(form.pos(), QPoint(10, 10));
    }

    void OtherSectionsAndKeysStay()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("placement.ini"));
        QVERIFY(WriteFileBytes(file, "[Other]\nLeft=1\n[tform]\nState=2\nleft=5\nTop=6\n"));
        QWidget form;
        TFormPlacement placement(&form, file, QStringLiteral("TForm"));
        form.move(40, 30);
        QVERIFY(placement.Save());
        QCOMPARE(ReadFileBytes(file),
            QByteArray("[Other]\r\nLeft=1\r\n[tform]\r\nState=2\r\nLeft=40\r\nTop=30\r\n"));
    }

    // A window that fits the area comes inside it; one that does not keeps its corner, and
    // with it the title bar, on the screen.
    void OnScreenCorner_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("corner");
        // The area: 640 by 400 from 0, 20 (a panel above).
        QTest::newRow("inside stays") << QRect(100, 100, 300, 200) << QPoint(100, 100);
        QTest::newRow("past the right edge") << QRect(500, 100, 300, 200) << QPoint(340, 100);
        QTest::newRow("past the bottom") << QRect(100, 300, 300, 200) << QPoint(100, 220);
        QTest::newRow("above the panel") << QRect(-50, 0, 300, 200) << QPoint(0, 20);
        QTest::newRow("wider than the area") << QRect(-75, 100, 715, 200) << QPoint(0, 100);
        QTest::newRow("taller than the area") << QRect(300, -40, 300, 450) << QPoint(300, 20);
    }
    void OnScreenCorner()
    {
        QFETCH(QRect, frame);
        QFETCH(QPoint, corner);
        QCOMPARE(::OnScreenCorner(frame, QRect(0, 20, 640, 400)), corner);
    }

    void KeepOnScreenMovesAShownWindowBack()
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget form;
        form.resize(200, 100);
        form.move(area.right() - 50, area.bottom() - 20);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        KeepOnScreen(&form);
        QVERIFY(area.contains(form.frameGeometry()));
        // Too wide: the corner comes to the area's left edge.
        form.setFixedWidth(area.width() + 100);
        KeepOnScreen(&form);
        QCOMPARE(form.frameGeometry().left(), area.left());
    }

    void OddFilesAreIgnored_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("off every screen") << QByteArray("[TForm]\nLeft=-30000\nTop=-30000\n");
        QTest::newRow("not numbers") << QByteArray("[TForm]\nLeft=abc\nTop=\n");
        QTest::newRow("garbage") << QByteArray("\0\xff[TForm\n=\n\n", 10);
        // Sums near the integer limits must not overflow on the way to the screen test.
        QTest::newRow("coordinates at the integer limits")
            << QByteArray("[TForm]\nLeft=2147483647\nTop=-2147483648\n");
        QTest::newRow("other section only") << QByteArray("[TOther]\nLeft=100\nTop=100\n");
    }
    void OddFilesAreIgnored()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("placement.ini"));
        QVERIFY(WriteFileBytes(file, bytes));
        QWidget form;
        TFormPlacement placement(&form, file, QStringLiteral("TForm"));
        form.move(70, 60);
        QVERIFY(!placement.Restore());
        QCOMPARE(form.pos(), QPoint(70, 60));
    }

    // The per-user directory is the one the settings and history use: a relative
    // XDG_CONFIG_HOME is invalid and ignored there too.
    void DefaultFileIsInTheUserDataDirectory()
    {
        const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
        const QByteArray home = qgetenv("HOME");
        qputenv("XDG_CONFIG_HOME", "relative/config");
        qputenv("HOME", "/home/someone");
        const QString file = TFormPlacement::DefaultFileName();
        qputenv("XDG_CONFIG_HOME", "/xdg");
        const QString xdgFile = TFormPlacement::DefaultFileName();
        const auto restore = [](const char* name, const QByteArray& value) {
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
        };
        restore("XDG_CONFIG_HOME", xdg);
        restore("HOME", home);
        QCOMPARE(file, QStringLiteral("/home/someone/.config/vexa_calc/placement.ini"));
        QCOMPARE(xdgFile, QStringLiteral("/xdg/vexa_calc/placement.ini"));
    }

    void UnwritablePlaceFailsQuietly()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("placement.ini")));
        QWidget form;
        TFormPlacement placement(
            &form, dir.filePath(QStringLiteral("placement.ini")), QStringLiteral("TForm"));
        QVERIFY(!placement.Save());
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("placement.ini"))).isDir());
    }
};

QTEST_MAIN(TFormPlacementTest)
#include "formplacement_test.moc"
