// SPDX-License-Identifier: MIT
// Picks installed families for the fonts the windows were laid out in.
#include "platform/fonts.h"
#include "platform/translations.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace {

constexpr int SmallestFitted = 6;

// Families of the same kind, best first: for the serif captions the Times-metric clones,
// whose spacing matches the captions' blanks, then DejaVu.
QStringList PreferredFamilies(TLayoutFont layoutFont)
{
    switch (layoutFont) {
    case lfTerminal:
        return { QStringLiteral("DejaVu Sans Mono") };
    case lfTimesNewRoman:
        return { QStringLiteral("Liberation Serif"), QStringLiteral("Nimbus Roman"), QStringLiteral("Tinos"),
            QStringLiteral("DejaVu Serif") };
    case lfSansSerif:
    case lfSystem:
        break;
    }
    return { QStringLiteral("DejaVu Sans") };
}

QFont::StyleHint Kind(TLayoutFont layoutFont)
{
    switch (layoutFont) {
    case lfTerminal:
        return QFont::Monospace;
    case lfTimesNewRoman:
        return QFont::Serif;
    case lfSansSerif:
    case lfSystem:
        break;
    }
    return QFont::SansSerif;
}

// The installed families, read once for the run: asking the font database whether it has a
// family also has fontconfig rewrite the name by its alias rules first, close to 1 M
// instructions a name.
bool IsInstalled(const QString& family)
{
    static const QSet<QString> installed = [] {
        QSet<QString> names;
        for (const QString& name : QFontDatabase::families())
            names.insert(FamilyName(name).toCaseFolded());
        return names;
    }();
    return installed.contains(family.toCaseFolded());
}

// The family fontconfig prefers for the language ("Noto Sans CJK JP" for ja), behind the
// stand-in for the characters it lacks. The toolkit's own fallback follows the system's
// locale, which need not be the language of the windows, and would draw Japanese kanji in a
// Chinese font. Empty for English.
QString LanguageFamily()
{
    const QString language = LoadedLanguage();
    static QHash<QString, QString> families;
    const auto known = families.constFind(language);
    if (known != families.constEnd())
        return *known;
    QString family;
    if (!language.isEmpty()) {
        // fontconfig names languages as RFC 3066 does: "zh-tw".
        const QByteArray tag = language.toLower().replace(QLatin1Char('_'), QLatin1Char('-')).toLatin1();
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(tag.constData()));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
            FcChar8* name = nullptr;
            if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
                family = QString::fromUtf8(reinterpret_cast<const char*>(name));
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    families.insert(language, family);
    return family;
}

} // namespace

QString FamilyName(QString listed)
{
    const qsizetype foundry = listed.indexOf(QLatin1String(" ["));
    if (foundry > 0 && listed.endsWith(QLatin1Char(']')))
        listed.truncate(foundry);
    return listed;
}

QFont StandInFont(TLayoutFont layoutFont, int pixelSize)
{
    const QStringList families = PreferredFamilies(layoutFont);
    const auto installed = std::find_if(families.begin(), families.end(), IsInstalled);
    QFont font;
    const QString languageFamily = LanguageFamily();
    if (installed != families.end()) {
        font.setFamily(*installed);
        if (!languageFamily.isEmpty() && languageFamily != *installed)
            font.setFamilies({ *installed, languageFamily });
    } else {
        // Without DejaVu the font matcher picks the system's own family of the same kind.
        font = layoutFont == lfTerminal ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont();
        font.setStyleHint(Kind(layoutFont));
    }
    font.setPixelSize(pixelSize);
    return font;
}

QFont FitFont(QFont font, const QString& text, int width, int height)
{
    int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontMetrics(font).height();
    font.setPixelSize(pixels);
    const auto fits = [&] {
        const QFontMetrics metrics(font);
        return metrics.horizontalAdvance(text) <= width && metrics.height() <= height;
    };
    while (pixels > SmallestFitted && !fits())
        font.setPixelSize(--pixels);
    return font;
}

QFont NarrowedFont(QFont font, const QString& text, int width)
{
    int stretch = font.stretch() > 0 ? font.stretch() : int(QFont::Unstretched);
    while (stretch > QFont::ExtraCondensed && QFontMetrics(font).horizontalAdvance(text) > width) {
        stretch = std::max(int(QFont::ExtraCondensed), stretch - 6);
        font.setStretch(stretch);
    }
    return FitFont(font, text, width);
}
