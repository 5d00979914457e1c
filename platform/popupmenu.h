// SPDX-License-Identifier: MIT
// Opens a popup menu so that it stays open where the compositor refuses it.
#pragma once

class QMenu;
class QPoint;

// Shows the menu at pos, as QMenu::popup does. A Wayland compositor closes a popup at once
// when the press it is opened for is not the seat's latest input: the menu is then opened
// from an assistive technology's action, or by a key already released (Qt from 6.11 on asks
// for the popup all the same, where earlier releases showed such a menu as a window). The
// menu's commands then open in a window of their own at that place, which closes when one
// of them is chosen.
void PopUpMenu(QMenu* menu, const QPoint& pos);
// The same, told whether the platform may refuse the popup (on Wayland).
void PopUpMenu(QMenu* menu, const QPoint& pos, bool mayBeRefused);
