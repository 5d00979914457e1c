// SPDX-License-Identifier: MIT
// The named colours the windows are painted in, and the one way a widget gets one of them.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace Colours {

inline const QColor Blue(0, 0, 255);
inline const QColor Navy(0, 0, 128);
inline const QColor Aqua(0, 255, 255);
inline const QColor Lime(0, 255, 0);
// The light blue of the edit boxes and the month grids.
inline const QColor Sky(170, 221, 255);

} // namespace Colours

inline void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}
