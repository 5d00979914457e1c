// SPDX-License-Identifier: MIT
// Every window in every language of translations/: a few captions, nothing left in English
// that has a translation to show, and every caption within its control at the fixed sizes.
#include "app/startup.h"
#include "tests/app/apptest.h"

#include "calculator/messages.h"
#include "calculator/ui/mathcalc_tables.h"
#include "engine/vexaparser.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/helpviewer.h"
#include "platform/trayicon.h"
#include "platform/translations.h"
#include "settings/globals.h"
#include "tools/about.h"
#include "version.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Builds the whole program's windows once in English and once per language, then compares the two
// sets as maps from stable "window/control" keys to texts, label sizes and places. TAllWindows
// takes the loaded language at construction, so a language has to be loaded before an instance is
// made. initTestCase records the English maps, and the data-driven Windows test holds each
// language against them. The contexts listed here are searched when a text reads as in English, to
// tell a deliberate equal translation from a missing one.
const QStringList Contexts
    = { "Application", "TAboutBox", "TCharsForm", "THelpViewer", "TMathCalcDlg", "TOptionsDlg", "TYearForm" };

QString WindowName(const QWidget* window)
{
    // The class name stands in for a window without an object name, so its keys neither start with
    // a bare slash nor change with the language.
    return window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                          : window->objectName();
}

// Every window of the program, made in the language loaded at the time.
struct TAllWindows : TProgramDir {
    // Declared after the inherited Globals and before About. The windows are therefore destroyed
    // before the globals they were given, and the about box goes before the main window it was
    // made with.
    std::unique_ptr<TProgramWindows> Windows;
    std::unique_ptr<TAboutBox> About;

    TAllWindows()
    {
        Windows = std::make_unique<TProgramWindows>(Globals);
        // The returned value is not needed. The call is there so that the options dialog is among
        // the windows when TopLevels() collects them.
        Windows->Options();
        About = std::make_unique<TAboutBox>(&Windows->MainWindow);
        ShowHelp(QStringLiteral(VEXA_BIN_DIR "/vexa_calc.hlp"), 15, &Windows->MainWindow);
        // The box is looked up by object name, so renaming FormulaEdit1 breaks this constructor.
        // Its formula makes the result box show the division message that Windows() compares with
        // the divisionByZero column.
        auto* formula = Windows->MainWindow.findChild<QComboBox*>(QStringLiteral("FormulaEdit1"));
        QTest::keyClicks(formula, QStringLiteral("1/0"));
        // Typing is evaluated once the queued keys are handled.
        QCoreApplication::processEvents();
    }

    QList<QWidget*> TopLevels() const
    {
        QList<QWidget*> windows;
        // Qt lists the application's top-level widgets in no promised order, which is why the maps
        // built from this list are keyed by name and not by position.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget == &Windows->MainWindow || widget->parentWidget() == &Windows->MainWindow)
                windows << widget;
        return windows;
    }

    // "window/control" -> the named controls and where they stand in their parents.
    QMap<QString, QWidget*> Controls() const
    {
        QMap<QString, QWidget*> controls;
        for (QWidget* window : TopLevels())
            for (QWidget* control : window->findChildren<QWidget*>())
                if (control->window() == window && !control->objectName().isEmpty()
                    && !control->objectName().startsWith(QLatin1String("qt_")))
                    controls.insert(WindowName(window) + QLatin1Char('/') + control->objectName(), control);
        // The pointers are good only while this TAllWindows lives, so what must outlast it has to
        // be copied out, as initTestCase does with the geometries.
        return controls;
    }

    // "window/label" -> the pixel size its text is drawn at.
    QMap<QString, int> LabelSizes() const
    {
        // QFontInfo reports the font that is really used, not the one asked for, so a size changed
        // by font matching shows up here. Labels without an object name are left out, as they
        // would share one key.
        QMap<QString, int> sizes;
        for (QWidget* window : TopLevels())
            for (auto* label : window->findChildren<QLabel*>())
                if (!label->objectName().isEmpty() && label->window() == window)
                    sizes.insert(WindowName(window) + QLatin1Char('/') + label->objectName(),
                        QFontInfo(label->font()).pixelSize());
        return sizes;
    }

    // "window/control.property" -> the text a user reads or hears.
    QMap<QString, QString> Texts() const
    {
        QMap<QString, QString> texts;
        for (QWidget* window : TopLevels()) {
            const QString prefix = WindowName(window) + QLatin1Char('/');
            // The key comes out as "window/.title". With nothing between the slash and the dot it
            // cannot collide with a control's key, because unnamed controls are skipped below.
            texts.insert(prefix + QStringLiteral(".title"), window->windowTitle());
            QList<QWidget*> widgets = window->findChildren<QWidget*>();
            // findChildren() does not return the window itself, whose own tip and accessible texts
            // count too.
            widgets.prepend(window);
            for (QWidget* widget : widgets) {
                const QString name = widget->objectName();
                if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
                    continue;
                const QString key = prefix + name + QLatin1Char('.');
                // These three are stored even when empty. The set of keys then depends on the
                // controls alone, and Windows() can compare it between languages before looking at
                // any text.
                texts.insert(key + QStringLiteral("tip"), widget->toolTip());
                texts.insert(key + QStringLiteral("name"), widget->accessibleName());
                texts.insert(key + QStringLiteral("description"), widget->accessibleDescription());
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
            const QList<QAction*> actions = window->findChildren<QAction*>();
            // Actions may have no object name, so the index keeps their keys apart. It also means
            // that actions must be created in the same order in every language for the keys to
            // match.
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
    // Entries are compared with a whole text, never with a part of it, so a caption that merely
    // contains one of them is still checked. "1/0" is here because the constructor types it into
    // the formula box.
    QStringList texts = { ">>", "<", ">", "<<", "<<<", ">>>", "&Vexa-Soft", "La", "1/0",
        QStringLiteral("Version       : " VEXA_VERSION) };
    for (const auto& button : MathCalcTables::FunctionButtons)
        texts << QString::fromLatin1(button.Caption) << QString::fromLatin1(button.Hint);
    for (const char* caption : MathCalcTables::KeypadCaptions)
        texts << QString::fromLatin1(caption);
    return texts;
}

// "&Copy", "Cop&ier" and "コピー(&C)" -> "Copy", "Copier", "コピー".
QString WithoutMnemonic(QString text)
{
    // This has to run before the ampersands are removed: without its "&" the ending "(C)" would no
    // longer match the pattern and would stay in the word. The pattern is bound to the end of the
    // text, so "Cop&ier" passes it unchanged.
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)$")));
    text.remove(QLatin1Char('&'));
    return text;
}

} // namespace

// Qt Test runs initTestCase first, then the private slots in the order they are declared, and
// cleanupTestCase last. Windows() depends on the three English maps filled by the first.
class TLanguagesTest : public QObject {
    Q_OBJECT

private:
    QMap<QString, QString> FEnglish;
    QMap<QString, int> FEnglishSizes;
    // Geometries relative to each control's parent, held as values because the English windows are
    // gone once initTestCase returns.
    QMap<QString, QRect> FEnglishPlaces;

private slots:
    void initTestCase()
    {
        // Set before any window is made, so that the locale of the machine running the test does
        // not reach texts or number formats that follow the default locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Static, so the directory lasts until the program ends. A local one would be deleted on
        // return, while XDG_CONFIG_HOME still pointed to it for the later tests.
        static QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        // The empty hook drops messages, as a real message box would wait for a click that never
        // comes in an unattended run.
        Application::SetMessageBoxHook([](TMessageKind, const QString&, const QString&) {});
        // The factory is set before the first windows are made; its backend reports that no
        // notification area is available, whatever desktop the test runs on.
        TTrayIcon::SetBackendFactory([] { return std::make_unique<TNoTray>(); });
        QVERIFY(LoadLanguage(QString()));
        const TAllWindows english;
        FEnglish = english.Texts();
        FEnglishSizes = english.LabelSizes();
        const QMap<QString, QWidget*> controls = english.Controls();
        for (auto it = controls.cbegin(); it != controls.cend(); ++it)
            FEnglishPlaces.insert(it.key(), it.value()->geometry());
        // A floor against an empty or nearly empty collection, with which the comparisons in
        // Windows() would pass without having looked at much.
        QVERIFY(FEnglish.size() > 100);
    }
    void cleanupTestCase() { LoadLanguage(QString()); }

    // Every text the calculator core writes into the result boxes is listed for the
    // translation tools, so every language has it (the translation test checks the files).
    void CoreTextsAreListedForTranslation()
    {
        std::vector<std::string> texts = { NulCharacterMessage, "Error" };
        // The range goes one code beyond 0 to peTooDeep at both ends, so the texts that
        // ErrorMessage gives for codes outside it must be listed too.
        for (int code = -1; code <= int(peTooDeep) + 1; ++code)
            texts.push_back(ErrorMessage(code));
        const auto& listed = MathCalcTables::ResultBoxTexts;
        // Searching with a string_view compares characters, not the addresses of literals.
        for (const std::string& text : texts)
            QVERIFY2(std::find(listed.begin(), listed.end(), std::string_view(text)) != listed.end(),
                text.c_str());
    }

    void Windows_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("january");
        QTest::addColumn<QString>("divisionByZero");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("result");
        // Each row is the language code followed by the four expected texts in column order. A
        // text may equal the English one, as "Error" does for Spanish: the check asks the
        // translator directly, and a missing entry gives an empty string there, which does not
        // match.
        const QList<QStringList> rows = {
            { "ar", "يناير", "قسمة على 0", "خطأ", "النتيجة" },
            { "cs", "Leden", "Dělení 0", "Chyba", "Výsledek" },
            { "de", "Januar", "Division durch 0", "Fehler", "Ergebnis" },
            { "es", "Enero", "División por 0", "Error", "Resultado" },
            { "fr", "Janvier", "Division par 0", "Erreur", "Résultat" },
            { "he", "ינואר", "חלוקה ב־0", "שגיאה", "תוצאה" },
            { "hi", "जनवरी", "0 से भाग", "त्रुटि", "परिणाम" },
            { "it", "Gennaio", "Divisione per 0", "Errore", "Risultato" },
            { "ja", "1 月", "0 による除算", "エラー", "結果" },
            { "ko", "1월", "0으로 나누기", "오류", "결과" },
            { "nl", "Januari", "Deling door 0", "Fout", "Resultaat" },
            { "pl", "Styczeń", "Dzielenie przez 0", "Błąd", "Wynik" },
            { "pt_BR", "Janeiro", "Divisão por 0", "Erro", "Resultado" },
            { "pt_PT", "Janeiro", "Divisão por 0", "Erro", "Resultado" },
            { "ru", "Январь", "Деление на 0", "Ошибка", "Результат" },
            { "sv", "Januari", "Division med 0", "Fel", "Resultat" },
            { "tr", "Ocak", "0 ile bölme", "Hata", "Sonuç" },
            { "uk", "Січень", "Ділення на 0", "Помилка", "Результат" },
            { "zh_CN", "一月", "除数为 0", "错误", "结果" },
            { "zh_TW", "一月", "除數為 0", "錯誤", "結果" },
        };
        // The language code doubles as the row's name, so a single language can be run by itself,
        // for example Windows:de.
        for (const QStringList& row : rows)
            QTest::newRow(qPrintable(row[0])) << row[0] << row[1] << row[2] << row[3] << row[4];
    }
    void Windows()
    {
        QFETCH(QString, language);
        QFETCH(QString, january);
        QFETCH(QString, divisionByZero);
        QFETCH(QString, error);
        QFETCH(QString, result);
        // Every language of translations/ has its row here.
        QVERIFY(AvailableLanguages(TranslationsDirectory()).contains(language));
        QVERIFY(LoadLanguage(language));
        // A second translator that is not installed in the application. It answers for one context
        // and source text at a time, and returns an empty string where the file has no entry,
        // which the checks below rely on.
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("vexa_calc_") + language, TranslationsDirectory()));

        const TAllWindows windows;
        const QMap<QString, QString> texts = windows.Texts();
        // Both key lists are sorted, being taken from a QMap, so they compare directly. A control
        // missing or added in one language fails here, before value() could quietly return an
        // empty text for it.
        QCOMPARE(texts.keys(), FEnglish.keys());
        QCOMPARE(texts.value("TYearForm/Label1.text"), january);
        QCOMPARE(texts.value("MathCalcDlg/ResultEdit1.text"), divisionByZero);
        QCOMPARE(texts.value("MathCalcDlg/ResultLabel.text"), result);
        QCOMPARE(texts.value("MathCalcDlg/ResultEdit1.name"), result);
        QCOMPARE(translator.translate("TMathCalcDlg", "Error"), error);

        // The error box adds the language's own full stop, once: the messages come without one.
        const QString stop = language == QLatin1String("ja") || language.startsWith(QLatin1String("zh"))
            ? QStringLiteral("。")
            : language == QLatin1String("hi") ? QStringLiteral("।")
                                              : QStringLiteral(".");
        QCOMPARE(
            Application::ExceptionText(Application::ShownExceptionText("Invalid floating point operation")),
            translator.translate("Application", "Invalid floating point operation") + stop);
        // A text that already ends in the stop stays as it is: "1." must not become "1..", nor
        // "1。" become "1。。".
        QCOMPARE(Application::ExceptionText(QStringLiteral("1") + stop), QStringLiteral("1") + stop);

        // Kanji are drawn in a Japanese font where one is installed, not in a Chinese one.
        const QStringList families = StandInFont(lfSansSerif, 11).families();
        const QStringList installed = QFontDatabase::families();
        // On a machine with neither font there is nothing to prefer, so the check is left out
        // there instead of failing.
        if (language == QLatin1String("ja")
            && (installed.contains(QStringLiteral("Noto Sans CJK JP"))
                || installed.contains(QStringLiteral("IPAGothic")))) {
            QCOMPARE(families.size(), 2);
            QVERIFY2(
                families[1] == QLatin1String("Noto Sans CJK JP") || families[1] == QLatin1String("IPAGothic"),
                qPrintable(families[1]));
        }

        // The standard words are those of Qt's own dialogs in the language, where Qt has them.
        QTranslator qt;
        const QString qtDirectory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        // The full code is tried first, then the part before the underscore: for pt_BR,
        // qtbase_pt_BR and then qtbase_pt. If neither file loads, the comparison with Qt's words
        // is skipped.
        if (qt.load(QStringLiteral("qtbase_") + language, qtDirectory)
            || qt.load(QStringLiteral("qtbase_") + language.section(QLatin1Char('_'), 0, 0), qtDirectory)) {
            const struct {
                const char* QtContext;
                const char* QtSource;
                QList<QPair<const char*, const char*>> Ours;
            } words[] = {
                { "QPlatformTheme", "OK", { { "TOptionsDlg", "OK" }, { "TAboutBox", "OK" } } },
                { "QPlatformTheme", "Cancel", { { "TOptionsDlg", "Cancel" } } },
                { "QLineEdit", "&Copy", { { "TMathCalcDlg", "&Copy" }, { "TCharsForm", "Copy" } } },
                { "QPlatformTheme", "Help", { { "TMathCalcDlg", "Help" }, { "TMathCalcDlg", "&Help" } } },
            };
            for (const auto& word : words) {
                // Mnemonics are stripped from both sides, because the accelerator letter may
                // rightly differ from Qt's: it has to be unique within our own windows.
                const QString theirs = WithoutMnemonic(qt.translate(word.QtContext, word.QtSource));
                if (theirs.isEmpty())
                    continue;
                for (const auto& [context, source] : word.Ours)
                    QCOMPARE(WithoutMnemonic(translator.translate(context, source)), theirs);
            }
        }

        // No two items of one window, nor of one menu, share an accelerator key.
        QStringList clashes;
        // Collects the clashes instead of stopping at the first, so one run names them all. Each
        // call starts with an empty key map, so the same letter in two menus, or in a menu and its
        // window, is no clash.
        const auto checkKeys = [&](const QString& where, const QStringList& captions) {
            QMap<QKeySequence, QString> keys;
            for (const QString& caption : captions) {
                // "&Copy" and "コピー(&C)" both give Alt+C. A caption without a mnemonic gives an
                // empty sequence and is passed over.
                const QKeySequence key = QKeySequence::mnemonic(caption);
                if (key.isEmpty())
                    continue;
                if (keys.contains(key))
                    clashes << where + QStringLiteral(": ") + keys.value(key) + QStringLiteral(" / ")
                            + caption;
                // After a clash the newer caption replaces the older one, so a third caption with
                // the same key is reported against the second.
                keys.insert(key, caption);
            }
        };
        for (QWidget* window : windows.TopLevels()) {
            QStringList captions;
            for (auto* button : window->findChildren<QAbstractButton*>())
                if (button->window() == window)
                    captions << button->text();
            for (auto* label : window->findChildren<QLabel*>())
                if (label->buddy() && label->window() == window)
                    captions << label->text();
            checkKeys(window->objectName(), captions);
            for (auto* menu : window->findChildren<QMenu*>()) {
                // A menu is a window of its own, so menu->window() would return the menu itself.
                // Its parent tells which window it belongs to.
                if (menu->parentWidget()->window() != window)
                    continue;
                QStringList items;
                for (QAction* action : menu->actions())
                    items << action->text();
                checkKeys(menu->objectName(), items);
            }
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral(" | "))));

        // A text that reads as in English must be one of the language-neutral ones or one
        // whose translation is deliberately the same word.
        const QStringList neutral = LanguageNeutral();
        QStringList leftInEnglish;
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            const QString& text = it.value();
            // Only a non-empty text equal to the English one under the same key, and not
            // language-neutral, is looked at further.
            if (text.isEmpty() || text != FEnglish.value(it.key()) || neutral.contains(text))
                continue;
            if (!text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}")))
                || text.startsWith(QLatin1String("https:")))
                continue; // numbers, codes, symbols, addresses
            // Here the visible text serves as the source text. Spanish "Error" translates to
            // "Error" and is accepted, while a text with no entry in any of the contexts gives
            // empty strings and is reported.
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
                QString caption = button->text();
                // Only the ampersand goes, unlike in WithoutMnemonic: the "(C)" of "コピー(&C)" is
                // drawn on the button and takes up room.
                caption.remove(QLatin1Char('&'));
                if (caption.isEmpty())
                    continue;
                // Two pixels are kept free on each side, and an icon takes its width and a gap of
                // 4. An 89-pixel button with a 16-pixel icon has 89 - 4 - 20 = 65 pixels for its
                // caption; a check box 377 wide has 377 - 4 - 20 = 353.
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
                const QSize extent(metrics.horizontalAdvance(label->text()), metrics.height());
                // The label's layout direction turns left alignment into right under a
                // right-to-left language. The extent is cut to the label's size, so this rectangle
                // stays in the label, and text too wide for it has to be caught by the width test
                // below. The result is in the parent's coordinates, like the siblings' geometries.
                const QRect place = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                    extent.boundedTo(label->size()), label->geometry());
                // One pixel of overrun is tolerated. QRect::right() is the last column inside, so
                // in a parent 429 wide a text may end at 428, and 429 is reported.
                if (extent.width() > label->width() + 1 || place.right() >= label->parentWidget()->width())
                    misfits << label->text();
                // A caption fitted to its room is drawn narrower rather than smaller: at most two
                // pixels below the English one.
                const QString key = WindowName(label->window()) + QLatin1Char('/') + label->objectName();
                // With 11 pixels in English, 9 passes and 8 is reported. A label without an
                // English entry gets 0 from value(), so this test cannot report it.
                if (QFontInfo(label->font()).pixelSize() < FEnglishSizes.value(key) - 2)
                    misfits << label->text() + QStringLiteral(" shrunk");
                // A label that starts within a frame ends within it.
                for (QWidget* sibling :
                    label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    auto* frame = qobject_cast<QFrame*>(sibling);
                    // QLabel derives from QFrame and has to be ruled out, or each label would
                    // count as a frame around itself. The frame's width is taken off at the left
                    // and right only: a bevel from x 8 to 416 with a frame width of 1 leaves 9 to
                    // 415 for the text.
                    if (frame && !qobject_cast<QLabel*>(frame) && frame->frameShape() != QFrame::NoFrame
                        && frame->geometry().contains(place.topLeft())
                        && !frame->geometry()
                                .adjusted(frame->frameWidth(), 0, -frame->frameWidth(), 0)
                                .contains(place))
                        misfits << label->text() + QStringLiteral(" over the frame of ")
                                + frame->objectName();
                }
                for (QWidget* sibling :
                    label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    if ((qobject_cast<QAbstractSpinBox*>(sibling) || qobject_cast<QAbstractButton*>(sibling)
                            || qobject_cast<QLineEdit*>(sibling))
                        && sibling->geometry().intersects(place))
                        misfits << label->text() + QStringLiteral(" over ") + sibling->objectName();
            }
        }
        // Each control stands where it does in English, mirrored about its parent's width
        // under a right-to-left language, unless it is a number's or in the keypad.
        QStringList misplaced;
        const bool mirrored = QLocale(language).textDirection() == Qt::RightToLeft;
        const QMap<QString, QWidget*> controls = windows.Controls();
        for (auto it = controls.cbegin(); it != controls.cend(); ++it) {
            QWidget* control = it.value();
            // Children of a layout, a combo box, a spin box or a splitter are placed by that
            // parent, so their positions are not fixed and say nothing about mirroring.
            if (!FEnglishPlaces.contains(it.key()) || !control->parentWidget()
                || control->parentWidget()->layout() || control->parentWidget()->inherits("QComboBox")
                || control->parentWidget()->inherits("QAbstractSpinBox")
                || control->parentWidget()->inherits("QSplitter"))
                continue;
            const QRect english = FEnglishPlaces.value(it.key());
            // The parent's direction is asked as well as the language's, because a parent kept
            // left to right inside a mirrored window leaves its children at their English places.
            const bool fromTheRight = mirrored && control->parentWidget()->isRightToLeft();
            // In the options dialog, 429 wide, the OK button at 106 with a width of 89 moves to
            // 429 - 106 - 89 = 234, and Cancel moves from 234 to 106. The height in the window
            // stays the same.
            const int x = fromTheRight ? control->parentWidget()->width() - english.x() - control->width()
                                       : english.x();
            if (control->pos() != QPoint(x, english.y()))
                misplaced << it.key();
        }
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QStringLiteral(" | "))));
        if (mirrored) {
            auto* main = &windows.Windows->MainWindow;
            QVERIFY(main->isRightToLeft());
            // The window as a whole is mirrored, but these controls must keep running left to
            // right.
            for (const char* name : { "ResultEdit1", "ResultBin", "ResultHex", "SpeedButton2" })
                QVERIFY2(main->findChild<QWidget*>(QLatin1String(name))->layoutDirection() == Qt::LeftToRight,
                    name);
        }
        // Every window in every language, to look at.
        for (QWidget* window : windows.TopLevels())
            QVERIFY(window->grab().save(
                QStringLiteral(VEXA_SCREENSHOT_DIR "/%1.%2.png").arg(WindowName(window), language)));

        // Checked after the pictures are saved, so a caption reported here can be looked at in its
        // window.
        QVERIFY2(misfits.isEmpty(),
            qPrintable(language + QStringLiteral(": ") + misfits.join(QStringLiteral(" | "))));
    }

    // No container of any window has a window's role: Qt gives a plain frame the role of a
    // window's frame, and Orca then drops the focus of every button in it.
    void ContainersAreNoWindowFrames()
    {
        // The last row of Windows() leaves its language loaded, so English is loaded again before
        // the windows are made.
        QVERIFY(LoadLanguage(QString()));
        const TAllWindows windows;
        QStringList frames;
        int containers = 0;
        for (QWidget* window : windows.TopLevels())
            for (QWidget* widget : window->findChildren<QWidget*>()) {
                // The role is read from the accessible interface, as a screen reader would get it;
                // a widget may have none, and is then skipped.
                QAccessibleInterface* widgetInterface = QAccessible::queryAccessibleInterface(widget);
                if (widget->window() != window || !widgetInterface)
                    continue;
                // The comparison adds 1 for a grouping and 0 for anything else.
                containers += widgetInterface->role() == QAccessible::Grouping;
                if (widgetInterface->role() == QAccessible::Border)
                    frames << WindowName(window) + QLatin1Char('/') + widget->objectName();
            }
        QVERIFY2(frames.isEmpty(), qPrintable(frames.join(QStringLiteral(" | "))));
        // Without this floor the test would also pass if no container had been found at all.
        QVERIFY(containers >= 7); // the four function rows, two panels, the options' bevel
    }
};

// Supplies main() with a QApplication and runs the slots. The .moc include after it is needed
// because a class with Q_OBJECT is defined in a .cpp file, so its meta-object code has to be
// compiled in here.
QTEST_MAIN(TLanguagesTest)
#include "languages_test.moc"
