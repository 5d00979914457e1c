// SPDX-License-Identifier: MIT
// TFontComboBox: the installed families, foundry duplicates merged, each in its own font.
#include "platform/fontcombobox.h"

#include "platform/accessible.h"
#include "platform/fonts.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QSet>
#include <QStyle>

#include <algorithm>

#include <fontconfig/fontconfig.h>

TFontComboBox::TFontComboBox(QWidget* parent)
    : QComboBox(parent)
{
    InstallAccessibleInterfaces();
    Fill();
    connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, &TFontComboBox::Fill);
    connect(this, &QComboBox::currentTextChanged, this, &TFontComboBox::TellChoice);
}

TFontComboBox::~TFontComboBox() = default;

// A font chosen with the arrows in the closed box: Qt 6.4 tells assistive technology only of
// a selection it cannot report, and Orca says nothing, so the font's name is said here. In
// the open list the screen reader follows the items itself.
void TFontComboBox::TellChoice(const QString& family)
{
    if (!hasFocus() || view()->isVisible() || family.isEmpty())
        return;
    if (!FAnnouncer)
        FAnnouncer = std::make_unique<TAnnouncer>(window());
    FAnnouncer->Announce(family);
}

namespace {

// The families, each by every name fontconfig gives it, whose faces between them lack a
// character of the name: fontconfig's own coverage sets, read in one pass from its cache
// (opening each of some 1,800 fonts instead took seconds).
QSet<QString> FamiliesWithoutTheirLetters()
{
    QSet<QString> lacking;
    QHash<QString, bool> drawn; // whether some face of the family has every letter
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_CHARSET, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcCharSet* charset = nullptr;
        if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &charset) != FcResultMatch)
            continue;
        FcChar8* name = nullptr;
        for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &name) == FcResultMatch; ++n) {
            const QString family = QString::fromUtf8(reinterpret_cast<const char*>(name));
            const QList<uint> letters = family.toUcs4();
            const bool all = std::all_of(letters.begin(), letters.end(),
                [charset](uint c) { return QChar::isSpace(c) || FcCharSetHasChar(charset, c); });
            drawn[family] = drawn.value(family) || all;
        }
    }
    for (auto it = drawn.cbegin(); it != drawn.cend(); ++it)
        if (!it.value())
            lacking.insert(it.key());
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return lacking;
}

} // namespace

// A symbol font would draw its own name as symbols, and a font without the letters of its
// name (an Arabic or a Lao one, or one that claims Latin and lacks them) as nothing: those
// are listed in the box's font.
bool TFontComboBox::DrawsOwnName(const QString& family)
{
    static const QSet<QString> lacking = FamiliesWithoutTheirLetters();
    return !lacking.contains(family)
        && !QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol);
}

void TFontComboBox::Fill()
{
    QStringList families;
    for (const QString& listed : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(listed))
            continue;
        const QString family = FamilyName(listed);
        if (!families.contains(family))
            families << family;
    }
    families.sort(Qt::CaseInsensitive);
    const QString current = currentText();
    const QSignalBlocker quiet(this);
    clear();
    int widest = 0;
    for (const QString& family : families) {
        addItem(family);
        const QFont font = DrawsOwnName(family) ? QFont(family) : this->font();
        setItemData(count() - 1, font, Qt::FontRole);
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance(family));
    }
    // The list opens wide enough for every name, however narrow the box.
    view()->setMinimumWidth(widest + 2 * style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    setCurrentIndex(std::max(0, findText(current)));
}

void TFontComboBox::SetCurrentFont(const QFont& font)
{
    int index = findText(font.family());
    if (index < 0)
        index = findText(QFontInfo(font).family());
    if (index >= 0)
        setCurrentIndex(index);
}
