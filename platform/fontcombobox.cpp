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
#include <QStyle>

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
        // A symbol font would draw its own name as symbols: it is listed in the box's font.
        const auto systems = QFontDatabase::writingSystems(family);
        const bool letters
            = systems.contains(QFontDatabase::Latin) && !systems.contains(QFontDatabase::Symbol);
        const QFont font = letters ? QFont(family) : this->font();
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
