# SPDX-License-Identifier: MIT
# What a person can do and see on the Wayland session, through the accessibility bus: buttons
# and menu items pressed through their accessible actions (on Wayland a client cannot learn
# where its windows are, so there are no coordinates to click at), and boxes, windows and
# sizes read as a screen reader reads them. Keys go through the compositor's seat (the cases
# send them with xdotool).
import time

import harness
from harness import DEADLINE

MAIN_NAME = "Vexa Calculator"
# The accessibility library's own limits for an answer and for a starting program.
DEFAULT_TIMEOUT_MS, DEFAULT_STARTUP_MS = 800, 15000


class Person(harness.Person):
    def size(self, acc):
        box = acc.queryComponent().getExtents(self.atspi.WINDOW_COORDS)
        return box.width, box.height

    def press(self, acc):
        action = acc.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        from gi.repository import Atspi
        Atspi.set_timeout(300, DEFAULT_STARTUP_MS)
        try:
            action.doAction(names.index("Press") if "Press" in names else 0)
        except Exception as error:
            # Qt answers the call after the button's handler has run, and a modal dialog's
            # handler runs until the dialog closes: the answer is then too late, not missing.
            if "Did not receive a reply" not in str(error):
                raise
        finally:
            Atspi.set_timeout(DEFAULT_TIMEOUT_MS, DEFAULT_STARTUP_MS)

    def press_named(self, name, role=None, root=None):
        self.press(self.find(name, role or self.atspi.ROLE_PUSH_BUTTON, root))

    def popup_menu(self, opener):
        """Presses opener and returns the popup menu it shows. Qt keeps popups out of the
        application's list of windows, so the menu is caught by the event it sends; one the
        compositor closed at once is passed over for the one opened in its place."""
        from gi.repository import GLib
        menus = []

        def listener(event):
            try:
                if event.source.getRole() == self.atspi.ROLE_POPUP_MENU and event.detail1:
                    menus.append(event.source)
            except Exception:
                pass
        self.atspi.Registry.registerEventListener(listener, "object:state-changed:showing")
        try:
            self.press(opener)
            context = GLib.MainContext.default()
            end = time.monotonic() + DEADLINE
            while not self._showing(menus) and time.monotonic() < end:
                while context.iteration(False):
                    pass
                time.sleep(0.02)
        finally:
            self.atspi.Registry.deregisterEventListener(listener, "object:state-changed:showing")
        showing = self._showing(menus)
        if not showing:
            raise AssertionError("no popup menu appeared")
        return showing[0]

    def _showing(self, menus):
        showing = []
        for menu in menus:
            try:
                if menu.getState().contains(self.atspi.STATE_SHOWING):
                    showing.append(menu)
            except Exception:  # gone since
                pass
        return showing

    def menu_items(self, menu):
        """The labels of the items a person sees in menu."""
        items = []
        for index in range(menu.childCount):
            item = menu.getChildAtIndex(index)
            if item is not None and item.getRole() == self.atspi.ROLE_MENU_ITEM \
                    and item.getState().contains(self.atspi.STATE_VISIBLE):
                items.append(item)
        return items
