// SPDX-License-Identifier: MIT
// Windows laid out at fixed places, mirrored under a right-to-left language: each control
// whose parent reads from the right stands at the parent's width less its laid-out right
// edge, as the desktops of Arabic and Hebrew place them. The windows' code keeps working in
// the places laid out from the left; these translate.
#pragma once

#include <QRect>

class QWidget;

namespace Mirror {

// The place about a parent of the width, mirrored; the same mapping leads back.
QRect Mirrored(const QRect& place, int parentWidth);

// Mirrors every control the window's code placed (in a parent without a layout, reading from
// the right) and keeps them mirrored whenever such a parent changes its width.
// Nothing happens in a left-to-right window.
void MirrorPlaces(QWidget* window);

// Brings the mirrored children of the parent to its present width at once, where its resize
// event is still to come (a hidden window's).
void Follow(QWidget* parent);

// The control's place as laid out from the left, and a new place given that way.
QRect LaidOut(const QWidget* control);
void Place(QWidget* control, const QRect& place);

} // namespace Mirror
