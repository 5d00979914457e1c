// SPDX-License-Identifier: MIT
// Renders the main window in the states worth seeing to the screenshot directory.
#include "mathcalc_fixture.h"

#include "calculator/ui/mathcalc_tables.h"
#include "platform/translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class TMathCalcScreenshotTest : public QObject, TMathCalcFixture {
    Q_OBJECT

private slots:
    // VEXA_TEST_LANGUAGE (set by CTest for the runs in each language) picks the translation.
    void initTestCase()
    {
        Setup();
        QVERIFY(LoadLanguage(qEnvironmentVariable("VEXA_TEST_LANGUAGE")));
    }

    void init()
    {
        NewDataDir();
        Start();
        Window->move(0, 0);
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
    }
    void cleanup() { Stop(); }

    void Shots_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("format");
        QTest::newRow("medium, empty") << "MidiCalcBtn"
                                       << ""
                                       << "";
        QTest::newRow("minimal, result") << "MiniCalcBtn"
                                         << "2+3*4"
                                         << "";
        QTest::newRow("medium, result") << "MidiCalcBtn"
                                        << "2+3*4"
                                        << "";
        QTest::newRow("maximal, result") << "MaxiCalcBtn"
                                         << "1234.5*2"
                                         << "";
        QTest::newRow("maximal, error") << "MaxiCalcBtn"
                                        << "1/0"
                                        << "";
        QTest::newRow("medium, hex") << "MidiCalcBtn"
                                     << "255"
                                     << "HexItem";
    }
    void Shots()
    {
        QFETCH(QString, mode);
        QFETCH(QString, expression);
        QFETCH(QString, format);
        Click(mode.toLatin1().constData());
        if (!format.isEmpty())
            Click(format.toLatin1().constData());
        if (!expression.isEmpty())
            Type(expression);
        QString name = QString::fromLatin1(QTest::currentDataTag());
        name.replace(QStringLiteral(", "), QStringLiteral("_"));
        // Runs under QT_SCALE_FACTOR keep their pictures beside the plain ones.
        if (const QByteArray scale = qgetenv("QT_SCALE_FACTOR"); !scale.isEmpty())
            name += QLatin1Char('@') + QString::fromLatin1(scale) + QLatin1Char('x');
        if (const QString language = qEnvironmentVariable("VEXA_TEST_LANGUAGE"); !language.isEmpty())
            name += QLatin1Char('.') + language;
        QVERIFY(Window->grab().save(QStringLiteral(VEXA_SCREENSHOT_DIR "/mathcalc_%1.png").arg(name)));
    }

    // Under a dark desktop palette the window keeps its own colours: the radio indicators
    // stay light on the navy group, and the take-the-result button a light button face.
    void DarkDesktopPalette()
    {
        const QPalette saved = QApplication::palette();
        QPalette dark;
        for (const auto& [role, colour] : { std::pair { QPalette::Window, QColor(40, 40, 40) },
                 std::pair { QPalette::WindowText, QColor(230, 230, 230) },
                 std::pair { QPalette::Base, QColor(25, 25, 25) },
                 std::pair { QPalette::Text, QColor(230, 230, 230) },
                 std::pair { QPalette::Button, QColor(50, 50, 50) },
                 std::pair { QPalette::ButtonText, QColor(230, 230, 230) },
                 std::pair { QPalette::Light, QColor(70, 70, 70) },
                 std::pair { QPalette::Dark, QColor(20, 20, 20) } })
            dark.setColor(role, colour);
        QApplication::setPalette(dark);
        Start();
        Window->move(0, 0);
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
        Type(QStringLiteral("2+3*4"));
        QVERIFY(Window->grab().save(QStringLiteral(VEXA_SCREENSHOT_DIR "/mathcalc_dark_palette.png")));
        const auto light = [](QWidget* widget, QPalette::ColorRole role) {
            return widget->palette().color(role).lightness() > 160;
        };
        auto* item = Find<QWidget>("DecItem");
        QVERIFY(light(item, QPalette::Base)); // the indicator's face
        QVERIFY(light(item, QPalette::WindowText)
            || item->palette().color(QPalette::WindowText) == QColor(0, 255, 255));
        auto* recalc = Find<QWidget>("RecalcBtn");
        QVERIFY(light(recalc, QPalette::Button));
        QApplication::setPalette(saved);
    }

    // Every caption must fit its control with the fonts chosen from what is installed; all
    // that do not are named at once, with the room they have.
    void CaptionsFit()
    {
        QStringList misfits;
        const auto check = [&misfits](const QString& text, int width, int room) {
            if (width > room)
                misfits << QStringLiteral("%1: %2 > %3").arg(text).arg(width).arg(room);
        };
        Click("MaxiCalcBtn");
        // Every message shows whole in the result box beside the keypad, as the English ones do
        // (the narrower sizes cut the longer ones in every language).
        auto* result = Find<QLineEdit>("ResultEdit1");
        for (const char* message : MathCalcTables::ResultBoxTexts) {
            const QString text = QCoreApplication::translate("TMathCalcDlg", message);
            check(text, QFontMetrics(result->font()).horizontalAdvance(text), result->width() - 6);
        }
        for (auto* group : Window->findChildren<QGroupBox*>())
            check(group->title(), QFontMetrics(group->font()).horizontalAdvance(group->title()),
                group->width() - 8);
        // Beyond 32 bits the six small boxes say "Error", which must show whole in them.
        Type(QStringLiteral("3E9"));
        for (const char* name : { "ResultBin", "ResultOct", "ResultDec", "ResultHex", "ResultCust" }) {
            auto* box = Find<QLineEdit>(name);
            check(box->text(), QFontMetrics(box->font()).horizontalAdvance(box->text()), box->width() - 6);
        }
        for (auto* label : Window->findChildren<QLabel*>()) {
            QFontMetrics metrics(label->font());
            check(label->text(), metrics.horizontalAdvance(label->text()), label->width());
            check(label->text() + QStringLiteral(" (height)"), metrics.height(), label->height());
        }
        for (auto* button : Window->findChildren<QAbstractButton*>()) {
            if (button->text().isEmpty())
                continue;
            QFontMetrics metrics(button->font());
            QString caption = button->text();
            caption.remove(QLatin1Char('&'));
            int room = button->width() - 4;
            if (!button->icon().isNull())
                room -= button->iconSize().width() + 4;
            if (qobject_cast<QRadioButton*>(button))
                room -= 20; // the indicator
            check(caption, metrics.horizontalAdvance(caption), room);
        }
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QStringLiteral("; "))));
    }

    // The push buttons share the faces the style keeps, and look to the pixel as a plain push
    // button of the same size, caption and colours does: buttons of one size side by side,
    // pressed and not, and after their panel's colours change.
    void ButtonsLookAsPlainButtons()
    {
        const auto plain = [](QPushButton* button) {
            QPushButton twin(button->text(), button->parentWidget());
            twin.setGeometry(button->geometry());
            twin.setFont(button->font());
            twin.setPalette(button->palette());
            twin.setIcon(button->icon());
            twin.setAutoDefault(false);
            twin.setDown(button->isDown());
            twin.show();
            return twin.grab().toImage();
        };
        for (const char* name : { "ArcTanBtn", "CosBtn", "AbsBtn", "XorBtn", "HelpBtn", "OptionsBtn" }) {
            auto* button = Find<QPushButton>(name);
            QCOMPARE(button->grab().toImage(), plain(button));
            button->setDown(true);
            QCOMPARE(button->grab().toImage(), plain(button));
            button->setDown(false);
        }
        auto* cos = Find<QPushButton>("CosBtn");
        const QImage before = cos->grab().toImage();
        auto* panel = Find<QWidget>("Panel1");
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Button, QColor(150, 40, 40));
        panel->setPalette(palette);
        QCOMPARE(cos->grab().toImage(), plain(cos));
        QVERIFY(cos->grab().toImage() != before);
    }
};

QTEST_MAIN(TMathCalcScreenshotTest)
#include "mathcalc_screenshot_test.moc"
