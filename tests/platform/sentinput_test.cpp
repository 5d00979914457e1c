// SPDX-License-Identifier: MIT
// Tests of TLateKeys: keys held back from before a modal box still reach the window's focus
// widget while the box is shown; keys the window system sends meanwhile do not.
#include "platform/sentinput.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

class TSentInputTest : public QObject {
    Q_OBJECT

private:
    // The window's line edit after a modal box came and went over it; while the box was
    // shown, "7" came to the window sent again (as the accessibility bridge sends the keys it
    // held) and "8" came from the window system.
    static QString TypedUnderBox(bool lateKeys)
    {
        QWidget window;
        auto* edit = new QLineEdit(&window);
        (new QVBoxLayout(&window))->addWidget(edit);
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            return QStringLiteral("window not active");
        edit->setFocus();
        std::unique_ptr<TLateKeys> late = lateKeys ? std::make_unique<TLateKeys>(window) : nullptr;
        QDialog box(&window);
        box.setModal(true);
        QTimer::singleShot(0, &box, [&] {
            for (const QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease })
                QCoreApplication::postEvent(window.windowHandle(),
                    new QKeyEvent(type, Qt::Key_7, Qt::NoModifier, QStringLiteral("7")));
            QTest::keyClick(window.windowHandle(), Qt::Key_8, Qt::NoModifier);
            QTimer::singleShot(0, &box, &QDialog::accept);
        });
        box.exec();
        return edit->text();
    }

private slots:
    void KeysUnderABox_data()
    {
        QTest::addColumn<bool>("lateKeys");
        QTest::addColumn<QString>("typed");
        QTest::newRow("held keys reach the focus widget") << true << QStringLiteral("7");
        QTest::newRow("without it the blocked window drops them") << false << QString();
    }
    void KeysUnderABox()
    {
        QFETCH(bool, lateKeys);
        QFETCH(QString, typed);
        QCOMPARE(TypedUnderBox(lateKeys), typed);
    }
};

QTEST_MAIN(TSentInputTest)
#include "sentinput_test.moc"
