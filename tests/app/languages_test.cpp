// SPDX-License-Identifier: MIT
// Every window in every language of translations/: a few captions, nothing left in English
// that has a translation to show, and every caption within its control at the fixed sizes.
#include "app/startup.h"
#include "tests/app/apptest.h"

#include "calculator/ui/mathcalc_tables.h"
#include "platform/application.h"
#include "platform/helpviewer.h"
#include "platform/trayicon.h"
#include "platform/translations.h"
#include "settings/globals.h"
#include "tools/about.h"
#include "version.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// The translation contexts asked when a text reads as in English. Windows() accepts such a text if
// one of these contexts translates it to itself, so a class with its own context has to be listed
// here, or its same-word translations are reported as left in English.
const QStringList Contexts
    = { "Application", "TAboutBox", "TCharsForm", "THelpViewer", "TMathCalcDlg", "TOptionsDlg", "TYearForm" };

// Every window of the program, made in the language loaded at the time.
struct TAllWindows : TProgramDir {
    // Declared before About, so destroyed after it: the about box is made with the main window as
    // its parent and has to be gone before that parent deletes its remaining children.
    std::unique_ptr<TProgramWindows> Windows;
    std::unique_ptr<TAboutBox> About;

    TAllWindows()
    {
        // The base class has already run InitGlobals() on Globals when this body starts.
        Windows = std::make_unique<TProgramWindows>(Globals);
        // The secondary windows are built on first request, and this call is the request. Without
        // it their controls would be missing from Texts(), where Windows() looks up captions of
        // the options dialog and the calendar.
        Windows->Options();
        // The about box and the help viewer are both given the main window, because TopLevels()
        // keeps just that window and the ones whose parentWidget() it is.
        About = std::make_unique<TAboutBox>(&Windows->MainWindow);
        ShowHelp(QStringLiteral(VEXA_BIN_DIR "/vexa_calc.hlp"), 15, &Windows->MainWindow);
        auto* formula = Windows->MainWindow.findChild<QComboBox*>(QStringLiteral("FormulaEdit1"));
        // Leaves a failed evaluation in the result box, so that its error message is among the
        // texts and can be compared in the row's language.
        QTest::keyClicks(formula, QStringLiteral("1/0"));
        // Typing is evaluated once the queued keys are handled.
        QCoreApplication::processEvents();
    }

    // QApplication lists the top-level widgets of the whole process. The parent test narrows them
    // to the main window of this object and the windows directly owned by it; a window without a
    // parent would go unchecked.
    QList<QWidget*> TopLevels() const
    {
        QList<QWidget*> windows;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget == &Windows->MainWindow || widget->parentWidget() == &Windows->MainWindow)
                windows << widget;
        return windows;
    }

    // "window/control.property" -> the text a user reads or hears.
    QMap<QString, QString> Texts() const
    {
        // The map sorts by key, so the order in which Qt lists the windows does not matter when
        // keys() of two languages are compared. Inserting an existing key replaces its text.
        QMap<QString, QString> texts;
        for (QWidget* window : TopLevels()) {
            // A window without an object name goes under its class name. Neither depends on the
            // language, so a control has the same key in both maps, such as
            // "MathCalcDlg/CopyBtn.text".
            const QString prefix
                = (window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                  : window->objectName())
                + QLatin1Char('/');
            texts.insert(prefix + QStringLiteral(".title"), window->windowTitle());
            // The search is recursive and passes through owned windows too, so controls of a
            // dialog appear under its own prefix and again under the main window's.
            QList<QWidget*> widgets = window->findChildren<QWidget*>();
            // findChildren() leaves out the window itself, which can have a tip and accessible
            // texts of its own.
            widgets.prepend(window);
            for (QWidget* widget : widgets) {
                // A widget without a name has no stable key, and names starting with "qt_" belong
                // to parts that Qt makes inside its own widgets.
                const QString name = widget->objectName();
                if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
                    continue;
                const QString key = prefix + name + QLatin1Char('.');
                texts.insert(key + QStringLiteral("tip"), widget->toolTip());
                texts.insert(key + QStringLiteral("name"), widget->accessibleName());
                texts.insert(key + QStringLiteral("description"), widget->accessibleDescription());
                // The five classes tested from here on are separate branches below QWidget, so at
                // most one cast succeeds and the "text" key is written once for a widget.
                if (auto* label = qobject_cast<QLabel*>(widget))
                    texts.insert(key + QStringLiteral("text"), label->text());
                if (auto* button = qobject_cast<QAbstractButton*>(widget))
                    texts.insert(key + QStringLiteral("text"), button->text());
                if (auto* group = qobject_cast<QGroupBox*>(widget))
                    texts.insert(key + QStringLiteral("text"), group->title());
                if (auto* edit = qobject_cast<QLineEdit*>(widget))
                    texts.insert(key + QStringLiteral("text"), edit->text());
                if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
                    texts.insert(key + QStringLiteral("text"), memo->toPlainText());
            }
            // Object names of actions may be empty or repeated, so the index makes the key unique.
            // It follows the order of the children, which therefore has to be the same in each
            // language.
            const QList<QAction*> actions = window->findChildren<QAction*>();
            for (qsizetype index = 0; index < actions.size(); ++index)
                texts.insert(
                    prefix + QStringLiteral("action %1 %2.text").arg(index).arg(actions[index]->objectName()),
                    actions[index]->text());
        }
        return texts;
    }
};

// Texts that are the same in every language: the expression language and the symbols.
QStringList LanguageNeutral()
{
    // Entries are compared with the whole text, so the version line needs its exact spacing. "1/0"
    // is the expression typed by TAllWindows, and "La" has two letters, so the letter test in
    // Windows() would not skip it.
    QStringList texts = { ">>", "<", ">", "<<", "<<<", ">>>", "&Vexa-Soft", "La", "1/0",
        QStringLiteral("Version       : " VEXA_VERSION) };
    // Taken from the button tables themselves, so a changed caption or hint stays exempt without
    // an edit here.
    for (const auto& button : MathCalcTables::FunctionButtons)
        texts << QString::fromLatin1(button.Caption) << QString::fromLatin1(button.Hint);
    for (const char* caption : MathCalcTables::KeypadCaptions)
        texts << QString::fromLatin1(caption);
    return texts;
}

} // namespace

// Qt Test runs initTestCase() first, then Windows() once for each row of Windows_data(), and
// cleanupTestCase() last. The baseline in FEnglish is gathered once and compared with freshly
// built windows in each row.
class TLanguagesTest : public QObject {
    Q_OBJECT

private:
    QMap<QString, QString> FEnglish;

private slots:
    void initTestCase()
    {
        // Pins the default locale, so that number and date texts do not vary with the machine's
        // settings.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Static, because the directory is removed with its object while the environment variable
        // goes on naming it for the rest of the run.
        static QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        Application::SetMessageBoxHook([](TMessageKind, const QString&, const QString&) {});
        TTrayIcon::SetBackendFactory([] { return std::make_unique<TNoTray>(); });
        // The language has to be loaded before the windows are made, since they take their
        // captions while being built.
        QVERIFY(LoadLanguage(QString()));
        // The temporary is destroyed at the end of this statement, so the English windows are gone
        // before a row loads its language.
        FEnglish = TAllWindows().Texts();
        // A low bound that catches a baseline with next to nothing in it, against which the later
        // comparisons would prove little.
        QVERIFY(FEnglish.size() > 100);
    }
    void cleanupTestCase() { LoadLanguage(QString()); }

    void Windows_data()
    {
        // The four expected texts come from different places: a main window button, an options
        // dialog button, a calendar label and the message of a failed evaluation. The values of a
        // row have to follow this column order.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("january");
        QTest::addColumn<QString>("divisionByZero");
        QTest::newRow("de") << "de"
                            << "&Kopieren"
                            << "Abbrechen"
                            << "Januar"
                            << "Division durch 0";
        QTest::newRow("es") << "es"
                            << "&Copiar"
                            << "Cancelar"
                            << "Enero"
                            << "División por 0";
        QTest::newRow("fr") << "fr"
                            << "&Copier"
                            << "Annuler"
                            << "Janvier"
                            << "Division par 0";
        QTest::newRow("it") << "it"
                            << "&Copia"
                            << "Annulla"
                            << "Gennaio"
                            << "Divisione per 0";
        // The mnemonic stands in brackets behind the caption here, and the width check below
        // measures this one as コピー(C), without the ampersand.
        QTest::newRow("ja") << "ja"
                            << "コピー(&C)"
                            << "キャンセル"
                            << "1 月"
                            << "0 による除算";
        QTest::newRow("pl") << "pl"
                            << "&Kopiuj"
                            << "Anuluj"
                            << "Styczeń"
                            << "Dzielenie przez 0";
        // The full name with its region is needed: it has to appear in AvailableLanguages() and it
        // completes the file name to vexa_calc_pt_BR.
        QTest::newRow("pt_BR") << "pt_BR"
                               << "&Copiar"
                               << "Cancelar"
                               << "Janeiro"
                               << "Divisão por 0";
        QTest::newRow("ru") << "ru"
                            << "&Копия"
                            << "Отмена"
                            << "Январь"
                            << "Деление на 0";
        QTest::newRow("uk") << "uk"
                            << "&Копія"
                            << "Скасувати"
                            << "Січень"
                            << "Ділення на 0";
        QTest::newRow("zh_CN") << "zh_CN"
                               << "复制(&C)"
                               << "取消"
                               << "一月"
                               << "除数为 0";
    }
    void Windows()
    {
        QFETCH(QString, language);
        QFETCH(QString, copy);
        QFETCH(QString, cancel);
        QFETCH(QString, january);
        QFETCH(QString, divisionByZero);
        // Every language of translations/ has its row here.
        QVERIFY(AvailableLanguages(TranslationsDirectory()).contains(language));
        QVERIFY(LoadLanguage(language));
        // A second translator that is asked directly and not installed. Its translate() returns a
        // null string for a missing entry, whereas tr() falls back to the English source, which
        // would make a missing translation look like one that is the same word.
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("vexa_calc_") + language, TranslationsDirectory()));

        const TAllWindows windows;
        const QMap<QString, QString> texts = windows.Texts();
        // Equal keys come first: value() returns an empty string for an unknown key, so a control
        // present in one language alone would otherwise slip through the comparison with FEnglish
        // below.
        QCOMPARE(texts.keys(), FEnglish.keys());
        QCOMPARE(texts.value("MathCalcDlg/CopyBtn.text"), copy);
        QCOMPARE(texts.value("OptionsDlg/BitBtn2.text"), cancel);
        QCOMPARE(texts.value("TYearForm/Label1.text"), january);
        QCOMPARE(texts.value("MathCalcDlg/ResultEdit1.text"), divisionByZero);

        // A text that reads as in English must be one of the language-neutral ones or one
        // whose translation is deliberately the same word.
        const QStringList neutral = LanguageNeutral();
        QStringList leftInEnglish;
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            const QString& text = it.value();
            if (text.isEmpty() || text != FEnglish.value(it.key()) || neutral.contains(text))
                continue;
            // Two ASCII letters in a row are needed for a text to count as words: "OK" goes on to
            // the translator, "x2" is skipped.
            if (!text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}")))
                || text.startsWith(QLatin1String("https:")))
                continue; // numbers, codes, symbols, addresses
            // A key does not tell which context its text came from, so a match in any of them is
            // enough. A null result cannot match, as empty texts were skipped above.
            const bool same = std::any_of(Contexts.cbegin(), Contexts.cend(), [&](const QString& context) {
                return translator.translate(context.toLatin1().constData(), text.toUtf8().constData())
                    == text;
            });
            if (!same)
                leftInEnglish << it.key() + QStringLiteral(" = ") + text;
        }
        QVERIFY2(leftInEnglish.isEmpty(), qPrintable(leftInEnglish.join(QStringLiteral(" | "))));

        // The captions fit their controls, and no label runs out of its window or over a control.
        QStringList misfits;
        for (QWidget* window : windows.TopLevels()) {
            for (auto* button : window->findChildren<QAbstractButton*>()) {
                // The ampersand marks the mnemonic and is not drawn, so it must not count towards
                // the width.
                QString caption = button->text();
                caption.remove(QLatin1Char('&'));
                if (caption.isEmpty())
                    continue;
                // Four pixels stay free, and an icon takes its width and four more. A button 80
                // pixels wide with a 16 pixel icon leaves 80 - 4 - 20 = 56 for the caption; a
                // check box 100 wide without an icon leaves 100 - 4 - 20 = 76.
                int room = button->width() - 4;
                if (!button->icon().isNull())
                    room -= button->iconSize().width() + 4;
                if (qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button))
                    room -= 20; // the indicator
                if (QFontMetrics(button->font()).horizontalAdvance(caption) > room)
                    misfits << caption;
            }
            for (auto* label : window->findChildren<QLabel*>()) {
                if (label->text().isEmpty() || !label->parentWidget())
                    continue;
                // Where the text itself lies, by the label's alignment.
                const QFontMetrics metrics(label->font());
                // Measured as a single line: the full width of the text by the height of one line.
                const QSize extent(metrics.horizontalAdvance(label->text()), metrics.height());
                // The rectangle is in the parent's coordinates, like the geometry of the siblings
                // below. A right-aligned text 40 pixels wide in a label 100 wide at x = 10 covers
                // 70 to 109, so a control over the label's empty left part is no misfit.
                const QRect place = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                    extent.boundedTo(label->size()), label->geometry());
                // One pixel of excess is tolerated in the label. QRect::right() is the last column
                // covered, so in a parent 200 pixels wide 199 still fits and 200 does not.
                if (extent.width() > label->width() + 1 || place.right() >= label->parentWidget()->width())
                    misfits << label->text();
                // Direct children only, because geometries can be compared only between widgets of
                // the same parent.
                for (QWidget* sibling :
                    label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    if ((qobject_cast<QAbstractSpinBox*>(sibling) || qobject_cast<QAbstractButton*>(sibling)
                            || qobject_cast<QLineEdit*>(sibling))
                        && sibling->geometry().intersects(place))
                        misfits << label->text() + QStringLiteral(" over ") + sibling->objectName();
            }
        }
        QVERIFY2(misfits.isEmpty(),
            qPrintable(language + QStringLiteral(": ") + misfits.join(QStringLiteral(" | "))));
    }
};

// The main function made here creates the QApplication that widgets need. The class with Q_OBJECT
// is defined in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(TLanguagesTest)
#include "languages_test.moc"
