// SPDX-License-Identifier: MIT
// Tests of TAboutBox and ShowAboutBox: captions, the links through a launcher double, the
// message without a browser, and a fresh modal box at each showing.
#include "tools/about.h"

#include "platform/application.h"
#include "platform/shadowlabel.h"
#include "tests/support/qtestfiles.h"
#include "tests/tools/toolstest.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

class TAboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // PATH holds only what a test puts into FDir; the double records every start.
    void init()
    {
        FSavedPath = qgetenv("PATH");
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
        qputenv("PATH", FDir->path().toLocal8Bit());
        TGoToWeb::SetStarter([this](const QString& program, const QStringList& arguments) {
            FStarted << (QStringList(program) + arguments);
            return true;
        });
        Application::SetMessageBoxHook(
            [this](TMessageKind kind, const QString& caption, const QString& text) {
                FKinds << kind;
                FMessages << caption + QStringLiteral(" | ") + text;
            });
        FBox = std::make_unique<TAboutBox>();
        FBox->show();
    }

    void cleanup()
    {
        FBox.reset();
        qputenv("PATH", FSavedPath);
        TGoToWeb::ResetStarter();
        Application::ResetMessageBoxHook();
        FStarted.clear();
        FMessages.clear();
        FKinds.clear();
    }

    void captions()
    {
        QCOMPARE(FBox->windowTitle(), QStringLiteral("Vexa Calculator  Version 1.02"));
        QCOMPARE(FBox->size(), QSize(396, 191));
        QCOMPARE(Label("Label1")->text(), QStringLiteral("Programm   : Calculator"));
        QCOMPARE(Label("Label2")->text(), QStringLiteral("Version       : 1.02"));
        QCOMPARE(Label("Label3")->text(), QStringLiteral("Home Page : ...click me "));
        QCOMPARE(Label("Label3")->pos(), QPoint(216, 52));
        QCOMPARE(Label("rxLabel1")->text(), QStringLiteral("e-mail : vexa@example.org ,   calc@example.org"));
        QCOMPARE(Label("rxLabel1")->toolTip(), QStringLiteral("Send letter to me .."));
        auto* ok = FBox->findChild<QPushButton*>("BitBtn1");
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(ok->isDefault());
        QVERIFY(!ok->icon().isNull());
        QCOMPARE(ClippedCaptions(FBox.get()), QStringList());
    }

    // Each page link opens exactly the address its tool tip shows, and the box stays open;
    // a link follows a click, Enter or Space once it has the focus, and the press action
    // of assistive technology.
    void links_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("address");
        QTest::newRow("picture") << "ProgramIcon"
                                 << "click"
                                 << "https://www.example.org/";
        QTest::newRow("home page line") << "Label3"
                                        << "click"
                                        << "https://www.example.org/calculator/";
        QTest::newRow("e-mail line") << "rxLabel1"
                                     << "click"
                                     << "mailto:vexa@example.org,calc@example.org";
        QTest::newRow("home page line by Enter") << "Label3"
                                                 << "enter"
                                                 << "https://www.example.org/calculator/";
        QTest::newRow("picture by Space") << "ProgramIcon"
                                          << "space"
                                          << "https://www.example.org/";
        QTest::newRow("e-mail line by the press action") << "rxLabel1"
                                                         << "press"
                                                         << "mailto:vexa@example.org,calc@example.org";
    }

    void links()
    {
        QFETCH(QString, control);
        QFETCH(QString, address);
        QVERIFY(WriteFakeOpener(FDir->path(), "xdg-open", FDir->filePath("unused")));
        QLabel* link = Label(control);
        if (!address.startsWith("mailto:"))
            QCOMPARE(link->toolTip(), address);
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QFETCH(QString, way);
        if (way == "click")
            QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        else if (way == "press")
            QAccessible::queryAccessibleInterface(link)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
        else
            QTest::keyClick(link, way == "enter" ? Qt::Key_Return : Qt::Key_Space);
        QCOMPARE(FStarted, QList<QStringList>({ { FDir->filePath("xdg-open"), address } }));
        QVERIFY(FMessages.isEmpty());
        QVERIFY(FBox->isVisible());
    }

    // Tab goes from OK through the three links as they are read, each a link by its name, the
    // address or the hint as its description, with a focus frame while it has the focus.
    void linksByTab()
    {
        FBox->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FBox.get()));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("BitBtn1"));
        const QList<QStringList> expected = {
            { "ProgramIcon", "Vexa Soft home page", "https://www.example.org/" },
            { "Label3", "Home Page", "https://www.example.org/calculator/" },
            { "rxLabel1", "e-mail : vexa@example.org ,   calc@example.org", "Send letter to me .." },
        };
        for (const QStringList& link : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            QCOMPARE(focused->objectName(), link[0]);
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(focused);
            QCOMPARE(read->role(), QAccessible::Link);
            QCOMPARE(read->text(QAccessible::Name), link[1]);
            QCOMPARE(read->text(QAccessible::Description), link[2]);
            QVERIFY(read->state().focusable && read->state().focused);
            const QImage shown = focused->grab().toImage();
            if (link[0] == "Label3")
                QVERIFY(FBox->grab().save(ScreenshotPath("about_link_focus")));
            focused->clearFocus();
            QVERIFY2(focused->grab().toImage() != shown, "no focus frame drawn");
            focused->setFocus(Qt::TabFocusReason);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("BitBtn1"));
        QCOMPARE(QAccessible::queryAccessibleInterface(FBox.get())->role(), QAccessible::Dialog);
    }

    void noBrowser_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("picture") << "ProgramIcon";
        QTest::newRow("home page line") << "Label3";
        QTest::newRow("e-mail line") << "rxLabel1";
    }

    void noBrowser()
    {
        QFETCH(QString, control);
        QTest::mouseClick(Label(control), Qt::LeftButton, {}, Label(control)->rect().center());
        QCOMPARE(FMessages, QStringList("Vexa Calculator | Error: Not found any HTML browser !"));
        QCOMPARE(FKinds, QList<TMessageKind> { mkPlain }); // no icon
        QVERIFY(FStarted.isEmpty());
        QVERIFY(FBox->isVisible());
    }

    // The box runs modally until the user closes it, is destroyed afterwards, and the next
    // showing builds a new one.
    void showAboutBoxRunsAFreshModalBox()
    {
        FBox.reset();
        QList<QPointer<TAboutBox>> shown;
        const auto closeWithOk = [&shown] {
            auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
            shown << box;
            if (!box)
                return;
            QCoreApplication::sendPostedEvents(); // nothing pending closes it by itself
            if (box->isVisible() && box->isModal())
                QTest::mouseClick(box->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
        };
        for (int showing = 0; showing < 2; ++showing) {
            QTimer::singleShot(0, closeWithOk);
            ShowAboutBox(nullptr);
        }
        QCOMPARE(shown.size(), 2);
        QVERIFY(shown[0].isNull());
        QVERIFY(shown[1].isNull());
    }

    // The panel's frame: a lowered outer bevel (grey above and left, white below and right)
    // around a raised inner one (the other way round), in colours that stand out from the face.
    void panelBevel()
    {
        auto* panel = FBox->findChild<QWidget*>(QStringLiteral("Panel1"));
        QVERIFY(panel);
        // Rendered at one pixel per layout pixel, whatever the screen's scale.
        QImage image(panel->size(), QImage::Format_RGB32);
        panel->render(&image);
        const int right = panel->width() - 1, bottom = panel->height() - 1;
        const QColor grey(128, 128, 128), white(255, 255, 255);
        QCOMPARE(QColor(image.pixel(0, 50)), grey);
        QCOMPARE(QColor(image.pixel(50, 0)), grey);
        QCOMPARE(QColor(image.pixel(1, 50)), white);
        QCOMPARE(QColor(image.pixel(50, 1)), white);
        QCOMPARE(QColor(image.pixel(right - 1, 50)), grey);
        QCOMPARE(QColor(image.pixel(50, bottom - 1)), grey);
        QCOMPARE(QColor(image.pixel(right, 50)), white);
        QCOMPARE(QColor(image.pixel(50, bottom)), white);
    }

    void screenshot() { QVERIFY(FBox->grab().save(ScreenshotPath("about"))); }

private:
    QLabel* Label(const QString& name) const { return FBox->findChild<QLabel*>(name); }

    QByteArray FSavedPath;
    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TAboutBox> FBox;
    QList<QStringList> FStarted;
    QStringList FMessages;
    QList<TMessageKind> FKinds;
};

QTEST_MAIN(TAboutBoxTest)
#include "about_test.moc"
