// SPDX-License-Identifier: MIT
// Tests of TClickFilter: which button releases count as a click, and that the control does not see them.
#include "platform/clickfilter.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <memory>

// Counts the releases that get past the filters installed after it.
struct TReleaseCount : QObject {
    int Count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        Count += event->type() == QEvent::MouseButtonRelease;
        return false;
    }
};

class TClickFilterTest : public QObject {
    Q_OBJECT

private slots:
    void Click_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("clicks");
        QTest::newRow("left inside") << int(Qt::LeftButton) << QPoint(5, 5) << 1;
        QTest::newRow("left on the last pixel") << int(Qt::LeftButton) << QPoint(39, 19) << 1;
        QTest::newRow("right inside") << int(Qt::RightButton) << QPoint(5, 5) << 0;
        // Pressed on the control and let go beside it: no click, as with a button.
        QTest::newRow("left released beside") << int(Qt::LeftButton) << QPoint(45, 5) << 0;
    }
    void Click()
    {
        QFETCH(int, button);
        QFETCH(QPoint, at);
        QFETCH(int, clicks);
        auto label = std::make_unique<QLabel>(QStringLiteral("Result"));
        label->resize(40, 20);
        TReleaseCount passed;
        label->installEventFilter(&passed); // the filter installed last sees an event first
        int count = 0;
        new TClickFilter(label.get(), [&count] { ++count; });
        QMouseEvent release(QEvent::MouseButtonRelease, at, label->mapToGlobal(at), Qt::MouseButton(button),
            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label.get(), &release);
        QCOMPARE(count, clicks);
        QCOMPARE(passed.Count, 1 - clicks);
    }
};

QTEST_MAIN(TClickFilterTest)
#include "clickfilter_test.moc"
