# SPDX-License-Identifier: MIT
# The calculator end to end on Wayland: the real program on weston (and on its Xwayland), keys
# through the compositor's seat, its tray over D-Bus against a watcher on the session bus,
# read through the accessibility bus and screenshots.
#   wayland_test.py BIN_DIR SCREENSHOT_DIR [unittest arguments]
import os
import re
import shutil
import signal
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
# This suite's own modules first, then the harness it shares with the X11 suite.
sys.path[:0] = [HERE, os.path.join(os.path.dirname(HERE), "e2e")]

from compositor import Desktop, Program, Session  # noqa: E402
from harness import DEADLINE, Timeout, atspi, settings_file, wait_for  # noqa: E402
from person import MAIN_NAME, Person  # noqa: E402

BIN_DIR = None
SCREENSHOT_DIR = None
DESKTOP = None

BOXES = ("Result", "Binary", "Octal", "Decimal", "Hexadecimal", "Currency", "Custom")
# The client size of each mode, in logical pixels whatever the output scale.
SIZES = (("Minimal Size", (588, 66), 0), ("Medium Size", (588, 244), 1), ("Max Size", (715, 244), 2))
# Every window but the main one: how a person opens it (keys, or a button pressed through the
# accessibility bus) and its title. The modal ones open by keys: Qt runs an accessible
# action inside its bus handler, and a modal dialog opened there stalls the bus until it closes.
# Each opens from a fresh start: on weston the keyboard does not come back to the main window
# when a dialog closes (Qt asks to activate it, and Wayland lets the compositor refuse).
WINDOWS = (
    ("options", ["alt+o"], None, "Options"),
    ("calendar", None, "Calendar", "Vexa Calendar"),
    ("chars-map", None, "Chars Map", "Chars Map"),
    ("about", ["alt+v"], None, "Vexa Calculator  Version 1.02"),
    ("help", ["alt+h"], None, "Vexa Calculator Help"),
)
# The item the program adds to the menus only while it can hide in the tray.
HIDE_ITEM = "Hide in Tray"
TRAY_MENU = ["Restore", "About", "Calendar", "Chars Map", "Exit"]


def saved_size(program):
    found = re.search(rb"^CalculatorSize=(\d+)", program.read("vexa_calc.ini") or b"", re.M)
    return int(found.group(1)) if found else None


def setUpModule():
    global DESKTOP
    DESKTOP = Desktop(SCREENSHOT_DIR).start()
    # pyatspi and dbus connect to the bus named here when they first connect.
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = DESKTOP.env["DBUS_SESSION_BUS_ADDRESS"]


def tearDownModule():
    if DESKTOP is not None:
        DESKTOP.stop()


class Case(unittest.TestCase):
    """One program per case on the session of its class."""
    scale = 1
    xwayland = False
    program_env = None
    session = None

    @classmethod
    def setUpClass(cls):
        cls.session = Session(DESKTOP, cls.shot_dir(), cls.scale, cls.xwayland)

    @classmethod
    def tearDownClass(cls):
        cls.session.stop()

    @classmethod
    def shot_dir(cls):
        return ""

    def start(self, settings=None, files=None):
        # A subtest that failed before its stop_program left its program running, whose window
        # would keep the keyboard from this one's.
        previous = getattr(self, "program", None)
        if previous is not None and previous.alive():
            self.stop_program()
        files = dict(files or {})
        files.setdefault("vexa_calc.ini", settings_file(**(settings or {})))
        self.program = Program(self.session, BIN_DIR, files, self.program_env)
        self.addCleanup(self.program.stop)
        self.addCleanup(self.report_ending, self.program)
        self.person = Person(self.program)
        self.main = self.person.window(MAIN_NAME)
        self.found = {}

    def shot(self, name):
        return self.session.screenshot(name)

    def report_ending(self, program):
        # A program that crashed leaves its exit status and its messages in the log.
        if program.proc.poll() not in (None, 0, -signal.SIGTERM):
            sys.stderr.write("\nvexa_calc ended with %s:\n%s\n" % (program.proc.returncode,
                                                                   program.stderr()))

    def control(self, name, role):
        """A control of the main window, looked up once: each walk of the tree costs a few
        hundred calls over the bus."""
        if (name, role) not in self.found:
            self.found[name, role] = self.person.find(name, role, self.main)
        return self.found[name, role]

    def boxes(self):
        return [self.person.text(self.control(n, atspi.ROLE_TEXT)) for n in BOXES]

    def wait_boxes(self, expected):
        wait_for("the boxes to read %r" % (expected,), lambda: self.boxes() == list(expected))

    def expression(self):
        if "expression" not in self.found:
            box = self.person.find(role=atspi.ROLE_COMBO_BOX, root=self.main)  # named after its entry
            self.found["expression"] = self.person.find("", atspi.ROLE_TEXT, box)
        return self.person.text(self.found["expression"])

    def press(self, name, role=None):
        self.person.press(self.control(name, role or atspi.ROLE_PUSH_BUTTON))

    def has_keyboard(self, title, done=lambda: False):
        """Waits until the compositor has given the keyboard to the window (keys sent before
        that go to whichever window had it), or until done() holds. weston does not always
        give it to a new window on a loaded machine; a person then clicks into the window,
        and so does this, at the top left of its blue background found on a screenshot."""
        active = self.person.atspi.STATE_ACTIVE

        def ready():
            return done() or any(w.getState().contains(active) for w in self.person.windows(title))
        try:
            wait_for("%r to have the keyboard" % title, ready, deadline=DEADLINE / 5)
        except Timeout:
            if title != MAIN_NAME:
                raise

            def clicked():
                # Clicked again while it has not come: a click can land while weston is still
                # tidying up after the last program, which then takes the keyboard away.
                if ready():
                    return True
                self.click_main_window()
                return False
            wait_for("%r to have the keyboard after a click" % title, clicked, interval=1)
        self.session.xdotool("windowfocus", "--sync", self.session.output)

    def blue_box(self):
        """The top left corner of the pure blue of the gradient's first band on the screen
        (the main window's client area, as the only window shown), or None."""
        shot = self.session.screenshot("probe")
        out = subprocess.run(["convert", shot, "-fill", "black", "+opaque", "rgb(0,0,255)", "-trim",
                              "info:-"], capture_output=True, timeout=20).stdout.decode()
        os.remove(shot)
        # Nothing left after the trim shows as a 1x1 page offset by -1-1.
        found = re.search(r" (\d+)x(\d+) \d+x\d+\+(\d+)\+(\d+) ", out)
        if not found or found.group(1, 2) == ("1", "1"):
            return None
        return int(found.group(3)), int(found.group(4))

    def click_main_window(self):
        x, y = wait_for("the main window on the screen", self.blue_box)
        # One call, the move before the click; no --sync: xdotool then waits for the pointer
        # to move, forever where it already stands there from the click before.
        self.session.xdotool("mousemove", x + 4, y + 4, "click", "1")

    def stop_program(self):
        """Ends the program and waits until weston has taken its window off the screen, so
        that tidying up after it cannot take the keyboard from the next program's window."""
        self.program.stop()
        wait_for("the window to leave the screen", lambda: self.blue_box() is None)

    def keys(self, *keys, into=MAIN_NAME):
        """Key presses through the Xvfb beneath weston: they reach the focused window as a
        keyboard's do."""
        self.has_keyboard(into)
        self.session.xdotool("key", "--delay", "20", *keys)

    def type(self, text, into=MAIN_NAME):
        self.has_keyboard(into)
        self.session.xdotool("type", "--delay", "20", text)

    def wait_expression(self, expected):
        wait_for("the expression box to read %r" % expected, lambda: self.expression() == expected)

    def open_by_keys(self, keys, title, attempts=3):
        """Keys that open a window, sent again while it has not come: a loaded machine can
        still lose the first press to a window that has just been given the keyboard."""
        def opened():
            return (self.person.windows(title) or [None])[0]
        for attempt in range(attempts):
            # The window may also have come, late, from the last press.
            self.has_keyboard(MAIN_NAME, opened)
            if opened():
                return opened()
            self.session.xdotool("windowfocus", "--sync", self.session.output)
            self.session.xdotool("key", "--delay", "20", *keys)
            try:
                return wait_for("the window %r" % title, opened, deadline=DEADLINE / attempts)
            except Timeout:
                if attempt == attempts - 1:
                    raise

    def open_every_window(self):
        """Opens each window, takes its screenshot, and closes it with Esc where it has one."""
        for shot, keys, button, title in WINDOWS:
            with self.subTest(title):
                self.start_in_mode(2, (715, 244))
                if keys:
                    self.open_by_keys(keys, title)
                else:
                    self.press(button)
                    self.person.window(title)
                self.shot("window-" + shot)
                if shot != "help":
                    self.keys("Escape", into=title)
                    self.person.gone(title)
                self.assert_alive()
                self.stop_program()

    def start_in_mode(self, mode, size):
        """The stored mode, applied at start by the mode's own handler."""
        self.start(settings={"CalculatorSize": mode})
        wait_for("the window at %r" % (size,), lambda: self.person.size(self.main) == size)

    def assert_alive(self):
        self.assertTrue(self.program.alive(), "the program ended:\n" + self.program.stderr())


class NativeWayland(Case):
    """QT_QPA_PLATFORM=wayland at output scale 1."""

    @classmethod
    def shot_dir(cls):
        return "scale1"

    def test_typing_buttons_enter_and_clipboard(self):
        self.start(settings={"CalculatorSize": 2})
        self.type("1+2")
        self.wait_boxes(["3", "11", "3", "3", "3", "$3.00", "3"])
        # Copy (Alt+C) puts the result on the compositor's clipboard; the paste below reads
        # it back from there. (A paste within moments of the copy still finds the old
        # selection, as the compositor has not handed the new one back yet.)
        self.keys("alt+c")
        self.keys("Return")
        self.wait_expression("3")
        self.assertIn(b"1+2", self.program.read("vexa_calc.hst") or b"")
        self.press("Sqr")
        self.wait_expression("Sqr(3)")
        self.wait_boxes(["9", "1001", "11", "9", "9", "$9.00", "9"])
        self.keys("ctrl+a", "ctrl+v", "plus", "4")
        self.wait_expression("3+4")
        self.wait_boxes(["7", "111", "7", "7", "7", "$7.00", "7"])
        for key in ("Backspace", "Backspace", "/", "0"):
            self.press(key)
        self.wait_expression("3/0")
        self.wait_boxes(["Division by 0"] + ["Error"] * 6)
        self.shot("error-in-result")

    def test_sizes_are_logical(self):
        for button, size, mode in SIZES:
            with self.subTest(button):
                self.start_in_mode(mode, size)
                self.assertEqual(saved_size(self.program), mode)
                self.stop_program()

    def test_every_window_opens_and_closes(self):
        self.open_every_window()

    def test_unwritable_settings_show_the_error_box(self):
        self.start(files={"vexa_calc.ini": None})
        box = self.person.find(role=atspi.ROLE_ALERT)
        self.assertIn("Unable to write to", self.person.find_all(role=atspi.ROLE_LABEL, root=box)[0].name
                      + " ".join(a.name for a in self.person.find_all(root=box)))
        self.shot("error-box")
        self.person.press_named("OK", root=box)
        wait_for("the box to close", lambda: not self.person.find_all(role=atspi.ROLE_ALERT))
        self.assert_alive()

    def test_no_tray_host_no_hiding(self):
        self.start()
        menu = self.person.popup_menu(self.person.find("Menu", atspi.ROLE_PUSH_BUTTON, self.main))
        labels = [i.name for i in self.person.menu_items(menu)]
        self.assertEqual(labels, ["About", "Calendar", "Chars Map", "Exit"])
        self.assert_alive()


class Tray:
    """The host's side: the watcher's list, the item's properties, Activate and its menu."""

    def __init__(self, address):
        import dbus
        self.dbus = dbus
        self.bus = dbus.bus.BusConnection(address)

    def items(self):
        watcher = self.bus.get_object("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher")
        return list(watcher.Get("org.kde.StatusNotifierWatcher", "RegisteredStatusNotifierItems",
                                dbus_interface="org.freedesktop.DBus.Properties"))

    def item(self):
        found = wait_for("an item in the tray", self.items)
        name, path = found[0].split("/", 1)
        return self.bus.get_object(name, "/" + path)

    def prop(self, item, name):
        return item.Get("org.kde.StatusNotifierItem", name,
                        dbus_interface="org.freedesktop.DBus.Properties")

    def menu(self, item):
        """The visible items of the item's menu: label (mnemonic marks dropped) -> id."""
        menu = self.bus.get_object(item.bus_name, self.prop(item, "Menu"))
        _, layout = menu.GetLayout(0, -1, [], dbus_interface="com.canonical.dbusmenu")
        entries = {}
        for child in layout[2]:
            ident, props = int(child[0]), child[1]
            if props.get("type") == "separator" or not props.get("visible", True):
                continue
            entries[str(props.get("label", "")).replace("_", "")] = ident
        return menu, entries

    def click(self, menu, ident):
        menu.Event(ident, "clicked", self.dbus.Int32(0, variant_level=1), 0,
                   dbus_interface="com.canonical.dbusmenu")


class TrayOverDBus(Case):
    """A StatusNotifierWatcher with a host on the session bus, as a panel with a tray offers."""

    @classmethod
    def shot_dir(cls):
        return "scale1"

    def setUp(self):
        self.watcher = DESKTOP.start_watcher()
        self.addCleanup(DESKTOP.stop_process, self.watcher)
        self.tray = Tray(DESKTOP.env["DBUS_SESSION_BUS_ADDRESS"])

    def hide_in_tray(self):
        menu = self.person.popup_menu(self.person.find("Menu", atspi.ROLE_PUSH_BUTTON, self.main))
        items = {i.name: i for i in self.person.menu_items(menu)}
        self.assertEqual(list(items), [HIDE_ITEM, "About", "Calendar", "Chars Map", "Exit"])
        self.person.press(items[HIDE_ITEM])
        wait_for("the window to hide", lambda: not self.person.windows(MAIN_NAME))
        return self.tray.item()

    def test_hide_activate_and_menu(self):
        self.start()
        self.assertEqual(self.tray.items(), [])
        item = self.hide_in_tray()
        self.assertEqual(self.prop(item, "ToolTip")[2], "Vexa Calculator")
        _, entries = self.tray.menu(item)
        self.assertEqual(list(entries), TRAY_MENU)
        item.Activate(0, 0, dbus_interface="org.kde.StatusNotifierItem")
        self.person.window(MAIN_NAME)
        wait_for("the icon to go", lambda: self.tray.items() == [])
        # The same way in again, and the tray menu's Restore brings it back.
        item = self.hide_in_tray()
        menu, entries = self.tray.menu(item)
        self.tray.click(menu, entries["Restore"])
        self.person.window(MAIN_NAME)
        wait_for("the icon to go", lambda: self.tray.items() == [])
        self.assert_alive()

    def prop(self, item, name):
        return self.tray.prop(item, name)

    def test_tray_menu_opens_windows_and_exits_while_hidden(self):
        self.start()
        item = self.hide_in_tray()
        menu, entries = self.tray.menu(item)
        self.tray.click(menu, entries["Calendar"])
        self.person.window("Vexa Calendar")
        self.shot("tray-calendar-while-hidden")
        self.tray.click(menu, entries["Exit"])
        self.assertEqual(self.program.proc.wait(timeout=10), 0)
        # Wayland gives no position, so none is saved over a real one.
        self.assertFalse(os.path.exists(os.path.join(
            DESKTOP.env["XDG_CONFIG_HOME"], "vexa_calc", "placement.ini")))

    def test_min_to_tray_off_offers_no_hiding(self):
        self.start(settings={"MinToTray": 0})
        menu = self.person.popup_menu(self.person.find("Menu", atspi.ROLE_PUSH_BUTTON, self.main))
        self.assertNotIn(HIDE_ITEM, [i.name for i in self.person.menu_items(menu)])


class Scaled(Case):
    """Every window at a higher output scale: sizes stay logical, screenshots show the rest."""
    scale = 2

    @classmethod
    def shot_dir(cls):
        return "scale%g" % cls.factor()

    @classmethod
    def factor(cls):
        return cls.scale * float((cls.program_env or {}).get("QT_SCALE_FACTOR", 1))

    def test_sizes_and_windows(self):
        for button, size, mode in SIZES:
            self.start_in_mode(mode, size)
            self.shot("main-" + button.split()[0].lower())
            if mode < 2:
                self.stop_program()
        for key in ("7", "*", "6"):
            self.press(key)
        self.wait_boxes(["42", "101010", "52", "42", "2A", "$42.00", "1A"])
        self.shot("main-max-42")
        self.stop_program()
        self.open_every_window()


class ScaledFractional(Scaled):
    """weston 10 offers integer output scales only; Qt's own factor of 1.5 on a scale 1 output
    stands in for a fractional output: the same device pixel ratio reaches the widgets."""
    scale = 1
    program_env = {"QT_SCALE_FACTOR": "1.5"}


@unittest.skipUnless(shutil.which("Xwayland"), "Xwayland is not installed")
class XWayland(Case):
    """QT_QPA_PLATFORM=xcb on weston's Xwayland: keys through the compositor's seat, the
    clipboard read by an X client on the same Xwayland."""
    xwayland = True
    program_env = {"QT_QPA_PLATFORM": "xcb"}

    @classmethod
    def shot_dir(cls):
        return "xwayland"

    def x(self, *argv):
        return subprocess.run(argv, env=self.session.env, capture_output=True, timeout=10)

    def test_typing_and_clipboard(self):
        self.start_in_mode(2, (715, 244))
        self.type("7*6")
        self.wait_boxes(["42", "101010", "52", "42", "2A", "$42.00", "1A"])
        self.press("Copy")
        wait_for("the result on the clipboard", lambda: self.x(
            "xclip", "-o", "-selection", "clipboard").stdout == b"42")
        self.shot("main-max-42")
        self.press("Calendar")
        self.person.window("Vexa Calendar")
        self.shot("calendar")
        self.assert_alive()


def main():
    global BIN_DIR, SCREENSHOT_DIR
    if len(sys.argv) < 3:
        sys.exit("usage: wayland_test.py BIN_DIR SCREENSHOT_DIR [unittest arguments]")
    BIN_DIR = os.path.abspath(sys.argv[1])
    SCREENSHOT_DIR = os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)


if __name__ == "__main__":
    main()
