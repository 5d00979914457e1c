# SPDX-License-Identifier: MIT
# What a person can do and see: keys and clicks through the X server, the clipboard through
# xclip, the boxes read through the accessibility bus as a screen reader reads them.
import subprocess

import harness
from harness import wait_for

MAIN_TITLE = "Vexa Calculator   Version 1.02"
MAIN_NAME = "Vexa Calculator"


_LISTENER = None


def pyatspi_module():
    # The popups are heard from the moment the library connects.
    global _LISTENER
    pyatspi = harness.pyatspi_module()
    if _LISTENER is None:
        _LISTENER = PopupListener(pyatspi)
    return pyatspi


class PopupListener:
    """Popup menus are no children of the program's accessible root; a screen reader learns
    of them from the events they raise when shown or when one of their items takes the
    focus, and so do we."""

    def __init__(self, pyatspi):
        self.atspi = pyatspi
        from gi.repository import GLib
        self.context = GLib.MainContext.default()
        self.sources = []
        self.focused = []  # what took the focus, oldest first: the Tab cycle as it was heard
        # Only kept here: a call back to the program from inside the callback could time out
        # on a loaded machine and lose the event.
        pyatspi.Registry.registerEventListener(
            lambda event: event.detail1 == 1 and self.sources.append(event.source),
            "object:state-changed:showing", "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(
            lambda event: event.detail1 == 1 and self.focused.append(event.source),
            "object:state-changed:focused")
        self.inserted = []  # (source, offset, text) of each text insertion heard, oldest first
        pyatspi.Registry.registerEventListener(
            lambda event: self.inserted.append((event.source, event.detail1, event.any_data)),
            "object:text-changed:insert")
        harness.BEFORE_POLL.append(self.pump)

    def pump(self):
        while self.context.iteration(False):
            pass

    def menus(self):
        found = []
        for source in self.sources:
            try:
                role = source.getRole()
                if role == self.atspi.ROLE_MENU_ITEM:
                    source, role = source.parent, source.parent.getRole()
                if role == self.atspi.ROLE_POPUP_MENU and source not in found:
                    found.append(source)
            except Exception:  # gone since
                pass
        return found


class Person(harness.Person):
    def __init__(self, desktop, program):
        pyatspi_module()  # with the listener that hears the popups
        super().__init__(program)
        self.desktop = desktop

    # --- accessibility tree, beyond what every suite reads --------------------------------

    def popups(self):
        """The popup menus open now, newest first."""
        _LISTENER.pump()
        showing = []
        for menu in reversed(_LISTENER.menus()):
            try:
                if menu.getState().contains(self.atspi.STATE_SHOWING) and menu not in showing:
                    showing.append(menu)
            except Exception:
                pass
        return showing

    def inserted_into(self, acc, since=0):
        """The insertions a screen reader heard in the object, as (offset, text), from the
        since-th insertion heard anywhere on, and how many were heard anywhere."""
        _LISTENER.pump()
        heard = _LISTENER.inserted
        return [(offset, text) for source, offset, text in heard[since:] if source == acc], len(heard)

    def last_focused(self):
        """What a screen reader last heard take the focus, or None."""
        _LISTENER.pump()
        return _LISTENER.focused[-1] if _LISTENER.focused else None

    def focus_moves(self, *keys):
        """Presses the keys one at a time and gives what took the focus after each."""
        taken = []
        for key in keys:
            _LISTENER.pump()
            seen = len(_LISTENER.focused)
            self.key(key)
            wait_for("the focus to move on %s" % key, lambda: len(_LISTENER.focused) > seen)
            taken.append(_LISTENER.focused[-1])
        return taken

    def extents(self, acc):
        box = acc.queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    def visible(self, acc):
        return acc.getState().contains(self.atspi.STATE_VISIBLE)

    # --- input through the server ---------------------------------------------------------

    def click_at(self, x, y, button=1):
        self.desktop.xdotool("mousemove", x, y, "click", button)

    def click(self, acc, button=1, dx=None, dy=None):
        x, y, w, h = self.extents(acc)
        self.click_at(x + (w // 2 if dx is None else dx), y + (h // 2 if dy is None else dy), button)
        return x, y, w, h

    def key(self, *keys):
        """Presses each key ("F1", "ctrl+a") as a person does: the key that carries the symbol
        on its first level, with the modifiers named and no other. Given the symbol, xdotool
        may choose a level it reaches with a modifier more (F1 with Alt, on newer keymaps)."""
        codes = self.desktop.base_keycodes()

        def by_keycode(combo):
            *modifiers, symbol = combo.split("+")
            code = codes.get(symbol, symbol)
            # xdotool reads a number as a keycode, but a single digit as the digit's symbol
            # (Escape is keycode 9): those keys go by their symbols.
            return "+".join(modifiers + [code if len(code) > 1 else symbol])
        self.desktop.xdotool("key", "--delay", "20", *map(by_keycode, keys))

    def type(self, text):
        self.desktop.xdotool("type", "--delay", "15", "--", text)

    def clipboard(self, selection="clipboard"):
        """The text on the clipboard, or on the X "primary" selection, or None."""
        out = subprocess.run(["xclip", "-o", "-selection", selection], env=self.desktop.env,
                             capture_output=True, timeout=10)
        return out.stdout.decode() if out.returncode == 0 else None

    # --- windows as the window manager sees them ------------------------------------------

    def x_window(self, title):
        # Of this program's process: another copy's windows bear the same titles.
        def search():
            out = self.desktop.x(["xdotool", "search", "--all", "--onlyvisible", "--pid",
                                  str(self.program.proc.pid), "--name", "^%s$" % title])
            ids = out.split()
            return int(ids[0]) if ids else None
        return wait_for("the X window %r" % title, search)

    def client_geometry(self, wid):
        out = self.desktop.x(["xwininfo", "-id", str(wid)], check=True).decode()
        values = {}
        for line in out.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))

    def frame_origin(self, wid):
        x, y, _, _ = self.client_geometry(wid)
        out = self.desktop.x(["xprop", "-id", str(wid), "_NET_FRAME_EXTENTS"]).decode()
        left, _, top, _ = [int(v) for v in out.split("=")[1].split(",")]
        return x - left, y - top

    def close_window(self, wid):
        """A click on the close button at the right end of the window manager's title bar."""
        x, y, w, _ = self.client_geometry(wid)
        out = self.desktop.x(["xprop", "-id", str(wid), "_NET_FRAME_EXTENTS"]).decode()
        _, right, top, _ = [int(v) for v in out.split("=")[1].split(",")]
        self.click_at(x + w + right - 11, y - top // 2)

    def mapped(self, wid):
        out = self.desktop.x(["xwininfo", "-id", str(wid)]).decode()
        return "Map State: IsViewable" in out

    def on_task_bar(self, wid):
        out = self.desktop.x(["xprop", "-root", "_NET_CLIENT_LIST"]).decode()
        return ("0x%x" % wid) in out.replace(",", " ").split()

    def iconic(self, wid):
        return "Iconic" in self.desktop.x(["xprop", "-id", str(wid), "WM_STATE"]).decode()

    def tray_icons(self):
        """The program's windows embedded in the notification area, as (x, y, w, h)."""
        out = self.desktop.x(["xwininfo", "-root", "-tree"]).decode()
        icons = []
        inside_panel = None
        for line in out.splitlines():
            indent = len(line) - len(line.lstrip())
            if self.desktop.tray_window in line:
                inside_panel = indent
                continue
            if inside_panel is not None and indent <= inside_panel and line.strip():
                inside_panel = None
            if inside_panel is not None and '("vexa_calc" "vexa_calc")' in line:
                wid = int(line.split()[0], 16)
                if self.mapped(wid):
                    icons.append(self.client_geometry(wid))
        return icons

    def focus_main(self):
        wid = self.x_window(MAIN_TITLE)
        wait_for("the main window to have the focus",
                 lambda: self.desktop.x(["xdotool", "getactivewindow"]).strip() == str(wid).encode())
        return wid
