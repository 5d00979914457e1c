// SPDX-License-Identifier: MIT
// The environment's language, and the translators that carry it.
#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

// Picks a display language from the environment and the catalogues on disk, and installs the
// translators for it. At startup the directory listing feeds the choice, and the choice feeds the
// loader, which fills one static record. File lookup and the locale read that record, so they give
// English answers until a load has succeeded. An empty language stands for English throughout: it
// needs no catalogue and counts as a successful load.
const QString FilePrefix = QStringLiteral("vexa_calc_");

struct TLoaded {
    QString Language;
    std::unique_ptr<QTranslator> Ours;
    std::unique_ptr<QTranslator> Qts;
};

// Owns the installed translators, since Qt keeps only plain pointers to them.
TLoaded& Loaded()
{
    static TLoaded loaded;
    return loaded;
}

// "de_DE.UTF-8@euro" -> "de_DE"; "C" and "POSIX" stand for English.
QString Stripped(QString name)
{
    name = name.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0).trimmed();
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return QStringLiteral("en");
    return name;
}

} // namespace

QStringList AvailableLanguages(const QString& directory)
{
    QStringList languages;
    const QStringList files
        = QDir(directory).entryList({ FilePrefix + QStringLiteral("*.qm") }, QDir::Files, QDir::Name);
    for (const QString& file : files)
        languages << file.mid(FilePrefix.size()).chopped(3);
    return languages;
}

// The first variable that isn't blank decides alone. With LANGUAGE="fr:de" and only "de" available
// the result is "de"; with only "it" available it is empty, and LANG is not consulted.
QString PickLanguage(const QStringList& available, const std::function<QByteArray(const char*)>& environment)
{
    for (const char* variable : { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" }) {
        const QString value = QString::fromLocal8Bit(environment(variable)).trimmed();
        if (value.isEmpty())
            continue;
        for (const QString& entry : value.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            const QString name = Stripped(entry);
            const QString language = name.section(QLatin1Char('_'), 0, 0);
            // English ends the search even when later entries have a catalogue: "en_US:de" gives
            // the empty result.
            if (language == QLatin1String("en"))
                return {};
            if (available.contains(name))
                return name;
            if (available.contains(language))
                return language;
            // Only a bare language may take a regional catalogue. "pt" can get "pt_BR", but
            // "pt_PT" never does, as the user named another region.
            if (name == language) {
                // As the desktops' own catalogues do, a bare "pt" is the Portuguese of Portugal
                // where there is one.
                const QString home = language + QLatin1Char('_') + language.toUpper();
                if (available.contains(home))
                    return home;
                for (const QString& candidate : available)
                    if (candidate.section(QLatin1Char('_'), 0, 0) == language)
                        return candidate;
            }
        }
        return {};
    }
    return {};
}

QString TranslationsDirectory()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}

bool LoadLanguage(const QString& language)
{
    TLoaded& loaded = Loaded();
    for (auto* translator : { loaded.Ours.get(), loaded.Qts.get() })
        if (translator)
            QCoreApplication::removeTranslator(translator);
    // The old state is cleared before the new catalogue is tried, so a failed load leaves English,
    // left to right, rather than the previous language.
    loaded = {};
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    if (language.isEmpty())
        return true;
    auto ours = std::make_unique<QTranslator>();
    if (!ours->load(FilePrefix + language, TranslationsDirectory()))
        return false;
    QCoreApplication::installTranslator(ours.get());
    // Moving the pointer leaves the translator at the address Qt was given.
    loaded.Ours = std::move(ours);
    loaded.Language = language;
    // Arabic and Hebrew windows read from the right, whether or not Qt's own translation,
    // which would say so too, is installed.
    QGuiApplication::setLayoutDirection(QLocale(language).textDirection());
    // Qt's own texts (the buttons of the standard dialogs, the edit boxes' menus), where installed.
    auto qts = std::make_unique<QTranslator>();
    // Tries the full name, then the language alone. Finding neither is no failure: the program's
    // own texts are already translated.
    if (qts->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || qts->load(QStringLiteral("qtbase_") + language.section(QLatin1Char('_'), 0, 0),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qts.get());
        loaded.Qts = std::move(qts);
    }
    return true;
}

bool LoadUserLanguage()
{
    return LoadLanguage(PickLanguage(
        AvailableLanguages(TranslationsDirectory()), [](const char* name) { return qgetenv(name); }));
}

QString TranslatedFile(const QString& fileName)
{
    const QString& language = Loaded().Language;
    if (language.isEmpty())
        return fileName;
    const QFileInfo file(fileName);
    // For "docs/help.html" and "pt_BR" this tries "docs/help_pt_BR.html", then
    // "docs/help_pt.html", then falls back to the name given.
    const QString stem = file.path() + QLatin1Char('/') + file.completeBaseName() + QLatin1Char('_');
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    for (const QString& tag : { language, language.section(QLatin1Char('_'), 0, 0) })
        if (QFileInfo::exists(stem + tag + suffix))
            return stem + tag + suffix;
    return fileName;
}

QString LoadedLanguage()
{
    return Loaded().Language;
}

QLocale LanguageLocale()
{
    const QString& language = Loaded().Language;
    return language.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(language);
}
