// SPDX-License-Identifier: MIT
// The choice of the language from the environment, and the translation files: complete,
// finished and true to the placeholders and accelerators of the English texts.
#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// (context, source) -> translation, its plural forms one a line, and the sources left
// unfinished, of one .ts file.
struct TTsFile {
    // Keyed by context as well as source, because one English text may be translated differently
    // in two contexts. Inserting the same pair again replaces the earlier translation.
    QMap<QPair<QString, QString>, QString> Messages;
    // Entries have the form "context: source", ready to be joined into a failure message. A text
    // listed here still has its entry in Messages.
    QStringList Unfinished;
};

// Streams through the XML, remembering the latest context name, source and numerus flag, and
// stores an entry when it comes to the translation element, so it relies on name and source
// standing before it. A file that cannot be opened gives an empty result, and malformed XML ends
// the loop with what was read so far; neither is reported, so a caller has to notice that texts
// are lacking.
TTsFile ReadTs(const QString& fileName)
{
    TTsFile ts;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return ts;
    QXmlStreamReader xml(&file);
    QString context, source;
    bool numerus = false;
    // readNextStartElement() also returns false at a closing tag, which happens after each message
    // and context. Only together with atEnd() does false mean that the document is over, so the
    // loop skips closing tags and goes on.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            // Two things make a text unfinished: the type attribute, or an empty translation. For
            // plurals one empty form is enough, even when the others are filled in.
            bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            QStringList forms;
            if (numerus) {
                // A plural translation holds its forms as child elements. readElementText()
                // consumes a child up to its closing tag, so the next false from
                // readNextStartElement() is the end of the translation itself and the outer loop
                // resumes there.
                while (xml.readNextStartElement()) {
                    forms << xml.readElementText();
                    unfinished = unfinished || forms.back().isEmpty();
                }
            } else {
                forms << xml.readElementText();
            }
            const QString text = forms.join(QLatin1Char('\n'));
            if (unfinished || text.isEmpty())
                ts.Unfinished << context + QStringLiteral(": ") + source;
            ts.Messages.insert({ context, source }, text);
        }
    }
    return ts;
}

// Gives the markers of a text, a percent sign with one digit or n, in sorted order. Sorting lets a
// translation change the word order: "%1 of %2" and "%2: %1" both give %1, %2. Repeats are kept,
// so a marker used twice must appear twice in the translation as well.
QStringList Placeholders(const QString& text)
{
    QStringList found;
    auto matches = QRegularExpression(QStringLiteral("%[\\dn]")).globalMatch(text);
    while (matches.hasNext())
        found << matches.next().captured();
    found.sort();
    return found;
}

} // namespace

// Checks the choice of a language with made-up variables and a made-up list of files, then the
// real .ts and help files of the source tree, then loading at run time. The loaded language is
// state of the whole process that outlives a test function, so the tests that load one go back to
// the empty name, English, as their last step.
class TTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    // The four variable columns stand in their order of precedence, LANGUAGE, LC_ALL, LC_MESSAGES,
    // LANG, and an empty string stands for a variable that is not set. An empty result means the
    // English texts of the program.
    void PicksFromTheEnvironment_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("picked");
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << ""
                                     << ""
                                     << "";
        // The list has de but no de_DE, so the codeset and then the country have to be dropped to
        // find the file.
        QTest::newRow("LANG alone") << ""
                                    << ""
                                    << ""
                                    << "de_DE.UTF-8"
                                    << "de";
        QTest::newRow("LC_MESSAGES before LANG") << ""
                                                 << ""
                                                 << "fr_FR.UTF-8"
                                                 << "de_DE.UTF-8"
                                                 << "fr";
        QTest::newRow("LC_ALL before LC_MESSAGES") << ""
                                                   << "it_IT"
                                                   << "fr_FR.UTF-8"
                                                   << "de_DE.UTF-8"
                                                   << "it";
        QTest::newRow("LANGUAGE first") << "ja"
                                        << "it_IT"
                                        << ""
                                        << "de_DE.UTF-8"
                                        << "ja";
        // The first variable set decides, though no file has its language.
        QTest::newRow("LANGUAGE without a file") << "fi"
                                                 << ""
                                                 << ""
                                                 << "de_DE.UTF-8"
                                                 << "";
        // LANGUAGE may hold several names parted by colons. Neither eo nor xx_YY has a file, so
        // pl_PL is reached and falls back to pl; LANG is not consulted.
        QTest::newRow("list, first known wins") << "eo:xx_YY:pl_PL"
                                                << ""
                                                << ""
                                                << "de_DE"
                                                << "pl";
        // English needs no file, as it is the language of the sources. It must count as a match
        // and end the search, or a reader who prefers English would get German from the second
        // entry.
        QTest::newRow("list with English first") << "en_GB:de"
                                                 << ""
                                                 << ""
                                                 << ""
                                                 << "";
        // Both the codeset after the dot and the modifier after the @ have to go before the name
        // can be compared; de_AT then falls back to de.
        QTest::newRow("country and modifier") << ""
                                              << ""
                                              << ""
                                              << "de_AT.ISO-8859-15@euro"
                                              << "de";
        QTest::newRow("exact country") << ""
                                       << ""
                                       << ""
                                       << "pt_BR.UTF-8"
                                       << "pt_BR";
        // No file is named plain pt, and two have a country. The one whose country repeats the
        // language, pt_PT, is expected, although pt_BR stands before it in the list.
        QTest::newRow("bare language, its own country") << "pt"
                                                        << ""
                                                        << ""
                                                        << ""
                                                        << "pt_PT";
        // Here no country repeats the language, and of zh_CN and zh_TW the bare name must give
        // zh_CN.
        QTest::newRow("bare language, the one country") << "zh"
                                                        << ""
                                                        << ""
                                                        << ""
                                                        << "zh_CN";
        // A named country without a file is not given the file of another country: pt_AO gets
        // neither pt_BR nor pt_PT. This differs from de_AT, which finds a file without a country.
        QTest::newRow("other country, no file") << ""
                                                << ""
                                                << ""
                                                << "pt_AO.UTF-8"
                                                << "";
        QTest::newRow("zh_CN") << ""
                               << ""
                               << ""
                               << "zh_CN.UTF-8"
                               << "zh_CN";
        QTest::newRow("zh_TW is not simplified") << ""
                                                 << ""
                                                 << ""
                                                 << "zh_TW.UTF-8"
                                                 << "zh_TW";
        QTest::newRow("zh_HK has no file of its own") << ""
                                                      << ""
                                                      << ""
                                                      << "zh_HK.UTF-8"
                                                      << "";
        // The C locale asks for untranslated texts. As LC_ALL is set it decides, and the German in
        // LANG must not show through.
        QTest::newRow("C") << ""
                           << "C.UTF-8"
                           << ""
                           << "de_DE"
                           << "";
        QTest::newRow("unknown language") << ""
                                          << ""
                                          << ""
                                          << "nl_NL.UTF-8"
                                          << "";
    }
    void PicksFromTheEnvironment()
    {
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(QString, picked);
        // PickLanguage reads variables through the function it is given, so the test passes this
        // table and leaves the environment of the process alone. A name that is not in the table
        // reads as empty, like an unset one.
        const QHash<QByteArray, QString> environment = { { "LANGUAGE", language }, { "LC_ALL", lcAll },
            { "LC_MESSAGES", lcMessages }, { "LANG", lang } };
        // A fixed list, so the rows do not depend on which translations are built. The rows on
        // bare and foreign countries need both pt files and both zh files here, and no plain pt or
        // zh.
        const QStringList available = { "de", "fr", "it", "ja", "pl", "pt_BR", "pt_PT", "zh_CN", "zh_TW" };
        QCOMPARE(
            PickLanguage(available, [&](const char* name) { return environment.value(name).toLocal8Bit(); }),
            picked);
    }

    // Every .ts file holds every text of the sources, translated, with the same placeholders
    // and no more than one accelerator; each compiled file is found beside the program.
    void FilesAreComplete()
    {
        // The path of lupdate is compiled in. The test is skipped, not failed, where the tool is
        // absent, since the texts of the sources cannot be gathered without it.
        const QString lupdate = QStringLiteral(VEXA_LUPDATE);
        if (lupdate.isEmpty() || !QFile::exists(lupdate))
            QSKIP("lupdate is not installed");
        QTemporaryDir dir;
        const QString templateFile = dir.filePath(QStringLiteral("template.ts"));
        QProcess run;
        run.setWorkingDirectory(QStringLiteral(VEXA_SOURCE_DIR));
        // Gathers the texts afresh into a temporary file, so the .ts files of the source tree are
        // only read. The folders are relative to the working directory set above; a new folder
        // with translatable texts must be added here, or its texts go unchecked.
        run.start(lupdate,
            { QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                QStringLiteral("app"), QStringLiteral("calculator/ui"), QStringLiteral("platform"),
                QStringLiteral("settings/ui"), QStringLiteral("tools"), QStringLiteral("-ts"),
                templateFile });
        QVERIFY(run.waitForFinished(60000));
        QCOMPARE(run.exitCode(), 0);
        const TTsFile sources = ReadTs(templateFile);
        // A nearly empty template would let the comparison below pass with nothing to compare. Of
        // this result only the keys matter, as a fresh template has no translations.
        QVERIFY(sources.Messages.size() > 100);

        const QStringList languages = QString::fromLatin1(VEXA_LANGUAGES).split(QLatin1Char(';'));
        // Compares the lists in order too, so the build's list must be in the order that
        // AvailableLanguages gives.
        QCOMPARE(AvailableLanguages(TranslationsDirectory()), languages);
        for (const QString& language : languages) {
            // A .ts file that cannot be opened has nothing unfinished and passes the next check,
            // but then each text of the sources is reported as missing.
            const TTsFile ts
                = ReadTs(QStringLiteral(VEXA_SOURCE_DIR "/translations/vexa_calc_%1.ts").arg(language));
            QVERIFY2(ts.Unfinished.isEmpty(),
                qPrintable(
                    language + QStringLiteral(" unfinished: ") + ts.Unfinished.join(QStringLiteral(" | "))));
            // Faults are collected over the whole language, so one run names them together instead
            // of stopping at the first.
            QStringList faults;
            for (auto it = sources.Messages.cbegin(); it != sources.Messages.cend(); ++it) {
                const QString name = it.key().first + QStringLiteral(": ") + it.key().second;
                if (!ts.Messages.contains(it.key())) {
                    faults << QStringLiteral("missing ") + name;
                    continue;
                }
                const QString& source = it.key().second;
                // value() returns a temporary; binding it to a const reference keeps it alive to
                // the end of this pass.
                const QString& translation = ts.Messages.value(it.key());
                // Each plural form keeps the placeholders, %n among them.
                for (const QString& form : translation.split(QLatin1Char('\n')))
                    if (Placeholders(source) != Placeholders(form))
                        faults << QStringLiteral("placeholders of ") + name;
                // Compares the number of ampersands, not the letters they mark: "&Copy" and
                // "&Kopieren" have one each.
                if (translation.count(QLatin1Char('&')) != source.count(QLatin1Char('&')))
                    faults << QStringLiteral("accelerator of ") + name;
            }
            QVERIFY2(faults.isEmpty(),
                qPrintable(language + QStringLiteral(": ") + faults.join(QStringLiteral(" | "))));
        }
    }

    // A document's translation lies beside it, named by the language or its first part.
    void FindsTranslatedFiles()
    {
        QTemporaryDir dir;
        const QString english = dir.filePath(QStringLiteral("vexa_calc.hlp"));
        // The files stay empty, as the lookup is tested by name alone. There is one for pt and
        // none for pt_BR or de, so the first must fall back to its language part and the second to
        // the English document.
        for (const QString& name : { english, dir.filePath(QStringLiteral("vexa_calc_pt.hlp")) }) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(LoadLanguage(QString()));
        QCOMPARE(TranslatedFile(english), english);
        QVERIFY(LoadLanguage(QStringLiteral("pt_BR")));
        QCOMPARE(TranslatedFile(english), dir.filePath(QStringLiteral("vexa_calc_pt.hlp")));
        QVERIFY(LoadLanguage(QStringLiteral("de")));
        QCOMPARE(TranslatedFile(english), english);
        QVERIFY(LoadLanguage(QString()));
    }

    // Each translated help document holds every topic the program opens by number, and
    // links only to topics it holds.
    void HelpTranslationsHoldEveryTopic()
    {
        // Returns the first capture group of the matches, sorted and without repeats, so two
        // documents can be compared whatever the order of their topics. An unreadable file gives a
        // single word that is no topic, which makes the checks below fail instead of passing on an
        // empty list.
        const auto anchors = [](const QString& fileName, const QString& pattern) {
            QFile file(fileName);
            if (!file.open(QIODevice::ReadOnly))
                return QStringList { QStringLiteral("unreadable") };
            QStringList found;
            auto matches = QRegularExpression(pattern).globalMatch(QString::fromUtf8(file.readAll()));
            while (matches.hasNext())
                found << matches.next().captured(1);
            found.sort();
            found.removeDuplicates();
            return found;
        };
        const QString names = QStringLiteral("name=\"(context-\\d+)\"");
        const QString links = QStringLiteral("href=\"#(context-\\d+)\"");
        const QStringList topics = anchors(QStringLiteral(VEXA_SOURCE_DIR "/help/vexa_calc.hlp"), names);
        QVERIFY(topics.size() > 10);
        // The underscore in the pattern keeps the English document itself out of the list.
        const QStringList files = QDir(QStringLiteral(VEXA_SOURCE_DIR "/help"))
                                      .entryList({ QStringLiteral("vexa_calc_*.hlp") }, QDir::Files);
        for (const QString& name : files) {
            const QString path = QStringLiteral(VEXA_SOURCE_DIR "/help/") + name;
            // Equality works both ways: a topic that the English document lacks fails as well as a
            // missing one.
            QCOMPARE(anchors(path, names), topics);
            for (const QString& link : anchors(path, links))
                QVERIFY2(topics.contains(link), qPrintable(name + QStringLiteral(": ") + link));
        }
    }

    // Loading a language replaces the one before; the empty name goes back to English.
    void LoadsAndUnloads()
    {
        // The number formats stay with the locale: a language never becomes the default locale.
        const QString numbers = QLocale().name();
        QVERIFY(LoadLanguage(QStringLiteral("de")));
        QCOMPARE(QLocale().name(), numbers);
        QCOMPARE(QCoreApplication::translate("TMathCalcDlg", "&Copy"), QStringLiteral("&Kopieren"));
        QCOMPARE(LanguageLocale().language(), QLocale::German);
        QVERIFY(LoadLanguage(QStringLiteral("fr")));
        QCOMPARE(QCoreApplication::translate("TMathCalcDlg", "&Copy"), QStringLiteral("&Copier"));
        // A failed load must also remove the language before it: the text is back to English, not
        // still French.
        QVERIFY(!LoadLanguage(QStringLiteral("xx")));
        QCOMPARE(QCoreApplication::translate("TMathCalcDlg", "&Copy"), QStringLiteral("&Copy"));
        QVERIFY(LoadLanguage(QString()));
        QCOMPARE(QCoreApplication::translate("TMathCalcDlg", "&Copy"), QStringLiteral("&Copy"));
        QCOMPARE(LanguageLocale().language(), QLocale::English);
    }
};

// Translators are installed on the application object, so one is needed, but a QCoreApplication is
// enough and no display is required.
QTEST_GUILESS_MAIN(TTranslationsTest)
#include "translations_test.moc"
