// TFontComboBox: the installed families, foundry duplicates merged, each in its own font.
#include "platform/fontcombobox.h"

#include "platform/accessible.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

#include <algorithm>

TFontComboBox::TFontComboBox(QWidget* parent)
    : QComboBox(parent)
{
    InstallAccessibleInterfaces();
    Fill();
    connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, &TFontComboBox::Fill);
}

void TFontComboBox::Fill()
{
    QStringList families;
    for (QString family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family))
            continue;
        const qsizetype foundry = family.indexOf(QLatin1String(" ["));
        if (foundry > 0 && family.endsWith(QLatin1Char(']')))
            family.truncate(foundry);
        if (!families.contains(family))
            families << family;
    }
    families.sort(Qt::CaseInsensitive);
    const QString current = currentText();
    const QSignalBlocker quiet(this);
    clear();
    for (const QString& family : families) {
        addItem(family);
        setItemData(count() - 1, QFont(family), Qt::FontRole);
    }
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
