// SPDX-License-Identifier: MIT
// Helpers of the window tests: screenshots and the check that every caption fits its control.
#pragma once

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>

// build/screenshots/<name>.png, or <name>@2x.png under QT_SCALE_FACTOR=2.
inline QString ScreenshotPath(const QString& name)
{
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR");
    return QStringLiteral(VEXA_SCREENSHOT_DIR "/") + name
        + (scale.isEmpty() ? QString() : QStringLiteral("@") + scale + QStringLiteral("x"))
        + QStringLiteral(".png");
}

// The labels and buttons of a window whose caption is wider or taller than the control.
inline QStringList ClippedCaptions(const QWidget* window)
{
    QStringList clipped;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(window))
            continue;
        const QFontMetrics metrics(label->font());
        const QRect area = label->contentsRect();
        if (metrics.horizontalAdvance(label->text()) > area.width() || metrics.height() > area.height() + 1)
            clipped << label->objectName();
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const QFontMetrics metrics(button->font());
        const int iconRoom = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        if (metrics.horizontalAdvance(button->text()) + iconRoom > button->width() - 2
            || metrics.height() > button->height())
            clipped << button->objectName();
    }
    return clipped;
}
