// SPDX-License-Identifier: MIT
// Fixed places mirrored under a right-to-left language, and kept so through changes of width.
#include "platform/mirror.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class TMirrorTest : public QObject {
    Q_OBJECT

private slots:
    void MirrorsWhatTheCodePlaced()
    {
        QWidget window;
        window.setLayoutDirection(Qt::RightToLeft);
        window.resize(200, 100);
        auto* button = new QPushButton(&window);
        button->setGeometry(10, 5, 30, 20);
        auto* panel = new QFrame(&window);
        panel->setGeometry(50, 40, 100, 50);
        auto* inPanel = new QPushButton(panel);
        inPanel->setGeometry(5, 5, 20, 20);
        auto* keypad = new QFrame(&window);
        keypad->setGeometry(150, 0, 50, 30);
        keypad->setLayoutDirection(Qt::LeftToRight);
        auto* key = new QPushButton(keypad);
        key->setGeometry(5, 5, 20, 20);
        auto* combo = new QComboBox(&window);
        combo->setEditable(true);
        combo->setGeometry(0, 70, 100, 24);
        const QRect edit = combo->lineEdit()->geometry();

        Mirror::MirrorPlaces(&window);
        QCOMPARE(button->geometry(), QRect(160, 5, 30, 20));
        QCOMPARE(panel->geometry(), QRect(50, 40, 100, 50));
        QCOMPARE(inPanel->geometry(), QRect(75, 5, 20, 20));
        QCOMPARE(keypad->geometry(), QRect(0, 0, 50, 30));
        QCOMPARE(key->geometry(), QRect(5, 5, 20, 20)); // a left-to-right parent keeps its order
        QCOMPARE(combo->lineEdit()->geometry(), edit); // the combo box places its own parts
        QCOMPARE(Mirror::LaidOut(button), QRect(10, 5, 30, 20));

        // A hidden window's new width reaches the controls at once through Follow, and a new
        // place is given as laid out.
        window.resize(300, 100);
        Mirror::Follow(&window);
        QCOMPARE(button->geometry(), QRect(260, 5, 30, 20));
        QCOMPARE(Mirror::LaidOut(button), QRect(10, 5, 30, 20));
        Mirror::Place(button, { 20, 5, 40, 20 });
        QCOMPARE(button->geometry(), QRect(240, 5, 40, 20));

        // A shown window follows its resize events by itself, also the one held back while hidden.
        window.resize(250, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(button->geometry(), QRect(190, 5, 40, 20));
        window.resize(400, 100);
        QTRY_COMPARE(button->geometry(), QRect(340, 5, 40, 20));
        QCOMPARE(Mirror::LaidOut(button), QRect(20, 5, 40, 20));
    }

    void LeavesALeftToRightWindowAlone()
    {
        QWidget window;
        window.setLayoutDirection(Qt::LeftToRight);
        window.resize(200, 100);
        auto* button = new QPushButton(&window);
        button->setGeometry(10, 5, 30, 20);
        Mirror::MirrorPlaces(&window);
        window.resize(300, 100);
        Mirror::Follow(&window);
        QCOMPARE(button->geometry(), QRect(10, 5, 30, 20));
        Mirror::Place(button, { 20, 5, 30, 20 });
        QCOMPARE(button->geometry(), QRect(20, 5, 30, 20));
    }
};

QTEST_MAIN(TMirrorTest)
#include "mirror_test.moc"
