// SPDX-License-Identifier: MIT
// What the main window tells a screen reader to say: each text shown by its notification,
// recorded as it appears.
#include "mathcalc_fixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QShowEvent>

namespace {

// The texts the notification showed, oldest first.
class TSaidRecorder : public QObject {
public:
    QStringList Said;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            Said << static_cast<QWidget*>(watched)->accessibleName();
        return false;
    }
};

} // namespace

class TMathCalcSpeechTest : public QObject, TMathCalcFixture {
    Q_OBJECT

private:
    TSaidRecorder FRecorder;

    QStringList& Said() { return FRecorder.Said; }
    // Longer than the pause after which the result is said.
    static void Pause() { QTest::qWait(900); }

private slots:
    void initTestCase() { Setup(); }
    void init()
    {
        NewDataDir();
        Start();
        Window->show();
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
        Find<QWidget>("Announcer")->installEventFilter(&FRecorder);
        Said().clear();
    }
    void cleanup() { Stop(); }

    // Said once the typing pauses, not at each key; a pause with the same result says
    // nothing again. Ctrl+R says it at once, also when it was said already.
    void ResultIsSaidOnceTheTypingPauses()
    {
        Type(QStringLiteral("2+3*4"));
        QCOMPARE(Said(), QStringList());
        QTRY_COMPARE(Said(), QStringList { "14" });
        QTest::keyClick(Formula(), Qt::Key_Space);
        Pause();
        QCOMPARE(Said(), QStringList { "14" });
        QTest::keyClick(Formula(), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(Said().last(), QStringLiteral("Result: 14"));
        Type(QString());
        QTest::keyClick(Formula(), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(Said().last(), QStringLiteral("No result"));
    }

    void ErrorIsSaidAndEnterSaysWhyNothingWasTaken_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("message");
        QTest::newRow("division") << "1/0"
                                  << "Division by 0";
        QTest::newRow("square root") << "sqrt(-1)"
                                     << "Argument SQRT(x) must be >= 0";
    }
    void ErrorIsSaidAndEnterSaysWhyNothingWasTaken()
    {
        QFETCH(QString, expression);
        QFETCH(QString, message);
        Type(expression);
        QTRY_COMPARE(Said(), QStringList { message });
        Enter();
        QCOMPARE(Said(), QStringList({ message, "No result to take: " + message }));
        QCOMPARE(Formula()->currentText(), expression);
        QCOMPARE(History(), QStringList());
        // Taken once the error is mended, with nothing more said: the reader reads the new text.
        Type(QStringLiteral("1/2"));
        Enter();
        Pause();
        QCOMPARE(Said().size(), 2);
    }

    // A format chosen from the menu says the value with the format's name; each format item
    // carries its value as its description, which the reader says when the arrows reach it.
    void NewFormatSaysItsValueWithItsName()
    {
        Type(QStringLiteral("255"));
        QTRY_COMPARE(Said(), QStringList { "255" });
        Find<QAction>("Hexadecimal1")->trigger();
        QCOMPARE(Said().last(), QStringLiteral("Hexadecimal: FF"));
        const QStringList values = { "11111111", "377", "255", "FF", "$255.00", "7V" };
        const QList<QAbstractButton*> items = Find<QWidget>("ResultFormat")->findChildren<QAbstractButton*>();
        QCOMPARE(items.size(), values.size());
        for (int index = 0; index < items.size(); ++index)
            QCOMPARE(items[index]->accessibleDescription(), values[index]);
        items[3]->setFocus();
        QTest::keyClick(items[3], Qt::Key_Down);
        QVERIFY(items[4]->isChecked());
        QCOMPARE(Said().size(), 2);
    }

    // Each command's key says what it did.
    void CommandKeysSayWhatTheyDid()
    {
        Type(QStringLiteral("6*7"));
        QTRY_COMPARE(Said(), QStringList { "42" });
        const struct {
            Qt::Key Key;
            Qt::KeyboardModifier Modifier;
            const char* Said;
        } rows[] = {
            { Qt::Key_1, Qt::ControlModifier, "Minimal Size" },
            { Qt::Key_3, Qt::ControlModifier, "Max Size" },
            { Qt::Key_P, Qt::ControlModifier, "Keypad hidden" },
            { Qt::Key_P, Qt::ControlModifier, "Keypad shown" },
            { Qt::Key_2, Qt::ControlModifier, "Medium Size" },
            { Qt::Key_C, Qt::AltModifier, "Copied: 42" },
        };
        for (const auto& row : rows) {
            Said().clear();
            QTest::keyClick(Formula(), row.Key, row.Modifier);
            // A button's key clicks it a moment later, as Qt shows the press.
            QTRY_VERIFY2(Said() == QStringList { row.Said }, qPrintable(Said().join(QLatin1Char('|'))));
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("42"));
        Find<QAction>("CopyExpression1")->trigger();
        QCOMPARE(Said().last(), QStringLiteral("Copied: 6*7 = 42"));
    }

    // The history list opens on the entry in the box, else on the newest.
    void HistoryListOpensOnItsCurrentEntry()
    {
        for (const char* entry : { "1+1", "2+2", "3+3" }) {
            Type(QLatin1String(entry));
            Enter();
        }
        const auto openedOn = [this] {
            Formula()->showPopup();
            // The entry is made current once the list is shown.
            QCoreApplication::processEvents();
            const int row = Formula()->view()->currentIndex().row();
            Formula()->hidePopup();
            return row;
        };
        Type(QStringLiteral("7"));
        QCOMPARE(openedOn(), 2);
        Type(QStringLiteral("2+2"));
        QCOMPARE(openedOn(), 1);
    }
};

QTEST_MAIN(TMathCalcSpeechTest)
#include "mathcalc_speech_test.moc"
