// SPDX-License-Identifier: MIT
// The language of the windows: picked from the environment and loaded from the .qm files
// beside the program. The number formats keep following the locale on their own.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

// The languages whose files lie in the directory, as "de", "pt_BR", ... (English is built in).
QStringList AvailableLanguages(const QString& directory);

// The language the user asked for, among the available ones; empty for English. The first
// of LANGUAGE (a colon-separated list), LC_ALL, LC_MESSAGES and LANG that is set decides;
// "de_AT.UTF-8" matches "de", a bare "pt" matches "pt_PT" where there is one, else the one
// "pt_BR".
QString PickLanguage(const QStringList& available, const std::function<QByteArray(const char*)>& environment);

// Where the .qm files are: "translations" beside the program.
QString TranslationsDirectory();

// Replaces the loaded translations with those of the language (empty: English), ours and
// Qt's own for the standard dialogs; false when our file could not be loaded.
bool LoadLanguage(const QString& language);

// The environment's language, from TranslationsDirectory(); returns what LoadLanguage did.
bool LoadUserLanguage();

// The translation of a document beside it, "vexa_calc_de.hlp" for "vexa_calc.hlp" in German
// ("_pt_BR", then "_pt"), where there is one; else the file itself.
QString TranslatedFile(const QString& fileName);

// The loaded language, as "de" or "zh_TW"; empty for English.
QString LoadedLanguage();

// The locale of the loaded language, for texts such as day names (English when none).
QLocale LanguageLocale();
