// SPDX-License-Identifier: MIT
// Opens a popup menu so that it stays open where the compositor refuses it.
#pragma once

class QMenu;
class QPoint;

// Shows the menu at pos, as QMenu::popup does. A Wayland compositor closes a popup at once
// when the input it is opened for is not the seat's latest press, as when an assistive
// technology presses the opener, or when a key opens it once released (Qt from 6.11 on asks
// for the popup all the same, where Qt 6.8 showed such a menu as a window). The menu's
// commands then open in a window of their own, placed by the desktop, which closes when one
// of them is chosen, with Esc or when another window takes the keyboard. Where no window of
// the program is shown for a popup to belong to (the main window hidden in the tray), the
// menu opens as that window at once.
void PopUpMenu(QMenu* menu, const QPoint& pos);
// The same, told whether the platform may refuse the popup (on Wayland).
void PopUpMenu(QMenu* menu, const QPoint& pos, bool mayBeRefused);
