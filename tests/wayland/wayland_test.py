# SPDX-License-Identifier: MIT
# The calculator end to end on Wayland: the real program on weston (and on its Xwayland), keys
# through the compositor's seat, its tray over D-Bus against a watcher on the session bus,
# read through the accessibility bus and screenshots.
#   wayland_test.py BIN_DIR SCREENSHOT_DIR [--on weston|sway|mutter|kwin] [unittest arguments]
import os
import re
import shutil
import signal
import subprocess
import sys
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
# This suite's own modules first, then the harness it shares with the X11 suite.
sys.path[:0] = [HERE, os.path.join(os.path.dirname(HERE), "e2e")]

import kwin  # noqa: E402
import mutter  # noqa: E402
import sway  # noqa: E402
from compositor import Desktop, Program, Session  # noqa: E402
from harness import atspi, settings_file, wait_for  # noqa: E402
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
MAIN_TITLE = "Vexa Calculator   Version 1.02"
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

    compositor = Session

    @classmethod
    def setUpClass(cls):
        cls.session = cls.compositor(DESKTOP, cls.shot_dir(), cls.scale, cls.xwayland)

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

    def has_keyboard(self, title):
        """Waits until the compositor has given the keyboard to the window: keys sent before
        that go to whichever window had it."""
        active = self.person.atspi.STATE_ACTIVE
        wait_for("%r to have the keyboard" % title, lambda: any(
            w.getState().contains(active) for w in self.person.windows(title)))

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

    def stop_program(self):
        """Ends the program and waits until weston has taken its window off the screen, so
        that tidying up after it cannot take the keyboard from the next program's window."""
        self.program.stop()
        wait_for("the window to leave the screen", lambda: self.blue_box() is None)

    def keys(self, *keys, into=MAIN_NAME):
        """Key presses through the Xvfb beneath the compositor: they reach the focused window
        as a keyboard's do. A chord such as alt+o is pressed as a person presses it, the
        modifier held a moment before the key: sent in one go, mutter's nested backend can
        read the key before the modifier's state and hand the window a bare "o"."""
        self.has_keyboard(into)
        for key in keys:
            *modifiers, last = key.split("+")
            if modifiers:
                self.session.xdotool("keydown", "+".join(modifiers))
                time.sleep(0.05)
                self.session.xdotool("key", last)
                self.session.xdotool("keyup", "+".join(modifiers))
            else:
                self.session.xdotool("key", key)
            time.sleep(0.02)

    def type(self, text, into=MAIN_NAME):
        self.has_keyboard(into)
        self.session.xdotool("type", "--delay", "20", text)

    def wait_expression(self, expected):
        wait_for("the expression box to read %r" % expected, lambda: self.expression() == expected)

    def open_by_keys(self, keys, title):
        """Keys that open a window, sent once the main window has the keyboard."""
        self.keys(*keys)
        return wait_for("the window %r" % title, lambda: (self.person.windows(title) or [None])[0])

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


class Parents(Case):
    """Every dialog and secondary window tells the compositor the main window is its parent
    (xdg_toplevel.set_parent), so a compositor that centres dialogs over their parent can."""
    program_env = {"WAYLAND_DEBUG": "client"}

    @classmethod
    def shot_dir(cls):
        return "scale1"

    def toplevels(self):
        """Each toplevel's title and the toplevel it named as its parent, from the protocol
        log (titles as the program set them last). An object is logged as xdg_toplevel@12 up
        to libwayland 1.22 and as xdg_toplevel#12 from 1.23 on, so only its number is kept."""
        titles, parents = {}, {}
        for line in self.program.stderr().splitlines():
            found = re.search(r"-> xdg_toplevel[@#](\d+)\.set_(title|parent)\((.*)\)$", line)
            if found:
                target = titles if found.group(2) == "title" else parents
                value = found.group(3).strip('"')
                if found.group(2) == "parent":
                    value = re.sub(r"^xdg_toplevel[@#](\d+)$", r"\1", value)
                target[found.group(1)] = value
        return {title: titles.get(parents.get(top, ""), parents.get(top)) for top, title in titles.items()}

    def test_every_window_names_the_main_window_as_parent(self):
        self.start()
        for shot, keys, button, title in WINDOWS:
            with self.subTest(title):
                if keys:
                    self.open_by_keys(keys, title)
                else:
                    self.press(button)
                    self.person.window(title)
                self.assertEqual(self.toplevels().get(title), MAIN_TITLE)
                self.keys("Escape", into=title)
                self.person.gone(title)
        self.assert_alive()


class Tray:
    """The host's side: the watcher's list, the item's properties, Activate and its menu."""

    def __init__(self, address):
        import dbus
        self.dbus = dbus
        self.bus = dbus.bus.BusConnection(address)

    def items(self):
        """The items the watcher lists; None while no watcher is on the bus."""
        if not self.bus.name_has_owner("org.kde.StatusNotifierWatcher"):
            return None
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
        self.assertEqual(self.prop(item, "Title"), "Vexa Calculator")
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

    def test_context_menu_every_time(self):
        """A host without a menu of its own (swaybar) asks the item for it each time."""
        self.start()
        item = self.hide_in_tray()
        for attempt in range(5):
            with self.subTest(attempt=attempt):
                menu = self.person.popup_after(lambda: item.ContextMenu(
                    40, 30, dbus_interface="org.kde.StatusNotifierItem"))
                self.assertEqual([i.name for i in self.person.menu_items(menu)], TRAY_MENU)
                self.session.xdotool("key", "Escape")
                wait_for("the menu to close", lambda: not menu.getState().contains(
                    self.person.atspi.STATE_SHOWING))
        self.assert_alive()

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


class TrayComesAndGoes(Case):
    """A desktop's watcher, whose hosts (the panels) register with it and end while the
    program runs."""
    hide_in_tray = TrayOverDBus.hide_in_tray

    @classmethod
    def shot_dir(cls):
        return "scale1"

    def setUp(self):
        self.watcher = DESKTOP.start_watcher("--hosts")
        self.addCleanup(DESKTOP.stop_process, self.watcher)
        self.tray = Tray(DESKTOP.env["DBUS_SESSION_BUS_ADDRESS"])

    def start_host(self):
        host = DESKTOP.start_watcher("--host")
        self.addCleanup(DESKTOP.stop_process, host)
        return host

    def menu_labels(self):
        menu = self.person.popup_menu(self.person.find("Menu", atspi.ROLE_PUSH_BUTTON, self.main))
        return {i.name: i for i in self.person.menu_items(menu)}

    def test_host_gone_while_hidden_shows_the_window(self):
        host = self.start_host()
        self.start()
        self.hide_in_tray()
        DESKTOP.stop_process(host)
        self.person.window(MAIN_NAME)
        wait_for("the icon to go", lambda: self.tray.items() == [])
        # The menu follows: nowhere to hide now.
        items = self.menu_labels()
        self.assertNotIn(HIDE_ITEM, items)
        self.person.press(items["Calendar"])  # and the menu is closed
        self.person.window("Vexa Calendar")
        self.assert_alive()

    def test_watcher_gone_while_hidden_shows_the_window(self):
        self.start_host()
        self.start()
        self.hide_in_tray()
        DESKTOP.stop_process(self.watcher)
        self.person.window(MAIN_NAME)
        self.assert_alive()

    def test_host_started_late_offers_hiding(self):
        self.start()
        items = self.menu_labels()
        self.assertNotIn(HIDE_ITEM, items)
        self.person.press(items["Calendar"])
        self.person.window("Vexa Calendar")
        self.start_host()
        # hide_in_tray checks the menu offers it, hides, and finds the icon registered.
        item = self.hide_in_tray()
        item.Activate(0, 0, dbus_interface="org.kde.StatusNotifierItem")
        self.person.window(MAIN_NAME)
        self.assert_alive()


class KeyboardComesBack:
    """For a compositor that offers xdg-activation (weston 10 offers none): the main window
    asks for the keyboard back when a dialog closes, and gets it without a click."""

    def test_keyboard_back_after_a_dialog(self):
        self.start()
        self.open_by_keys(["alt+o"], "Options")
        self.keys("Escape", into="Options")
        self.person.gone("Options")
        active = self.person.atspi.STATE_ACTIVE
        wait_for("the main window to have the keyboard", lambda: any(
            w.getState().contains(active) for w in self.person.windows(MAIN_NAME)))
        self.session.xdotool("type", "--delay", "20", "1+2")
        self.wait_expression("1+2")
        self.assert_alive()


class OnSway(KeyboardComesBack, NativeWayland):
    """What works on weston, on sway."""
    compositor = sway.Session

    @classmethod
    def shot_dir(cls):
        return "sway"


class PanelsOnSway(Case):
    """The tray under sway's panels: waybar, and swaybar, which asks for the menu through
    ContextMenu at the icon."""
    compositor = sway.Session
    hide_in_tray = TrayOverDBus.hide_in_tray
    menu_labels = TrayComesAndGoes.menu_labels

    @classmethod
    def shot_dir(cls):
        return "sway"

    def setUp(self):
        self.tray = Tray(DESKTOP.env["DBUS_SESSION_BUS_ADDRESS"])

    def start_panel(self, start):
        panel = start()
        self.addCleanup(DESKTOP.stop_process, panel)
        wait_for("the panel's watcher", lambda: self.tray.items() is not None)
        return panel

    def test_waybar_ending_while_hidden_shows_the_window(self):
        panel = self.start_panel(self.session.start_waybar)
        self.start()
        self.hide_in_tray()
        self.session.wait_tray_icon()
        self.shot("waybar-icon")
        DESKTOP.stop_process(panel)
        self.person.window(MAIN_NAME)
        self.assertNotIn(HIDE_ITEM, self.menu_labels())
        self.assert_alive()

    def test_waybar_started_late_offers_hiding(self):
        self.start()
        items = self.menu_labels()
        self.assertNotIn(HIDE_ITEM, items)
        self.person.press(items["Calendar"])
        self.person.window("Vexa Calendar")
        self.start_panel(self.session.start_waybar)
        self.hide_in_tray()
        self.assert_alive()

    def test_swaybar_opens_the_menu_every_time(self):
        self.start_panel(self.session.start_swaybar)
        self.start()
        self.hide_in_tray()
        self.session.wait_tray_icon()
        self.shot("swaybar-icon")
        # The window hidden leaves none behind.
        self.assertEqual(self.session.windows(), [])
        x, y = sway.WIDTH - 12, 10
        for attempt in range(6):
            with self.subTest(attempt=attempt):
                menu = self.person.popup_after(lambda: self.session.xdotool(
                    "mousemove", x, y, "click", "3"))
                self.assertEqual([i.name for i in self.person.menu_items(menu)], TRAY_MENU)
                # One window, floating, of the menu's size.
                wait_for("the menu's window", lambda: any(w[2] for w in self.session.windows()))
                self.assertEqual(self.session.windows(), [
                    (sway.APP_ID, MAIN_NAME, True, self.person.size(menu))])
                if attempt == 0:
                    self.session.shot_centre_drawn("swaybar-menu")
                if attempt == 5:
                    break
                if attempt == 4:  # a click outside closes it too
                    self.session.xdotool("mousemove", 100, sway.HEIGHT - 100, "click", "1")
                else:
                    self.session.xdotool("key", "Escape")
                wait_for("the menu's window to close", lambda: self.session.windows() == [])
        # The keyboard is on the first item: Restore.
        self.session.xdotool("key", "Return")
        wait_for("the main window, restored", lambda: [
            w[1] for w in self.session.windows()] == [MAIN_TITLE])
        self.assert_alive()


class OnMutter(KeyboardComesBack, NativeWayland):
    """What works on weston, on mutter."""
    compositor = mutter.Session

    @classmethod
    def shot_dir(cls):
        return "mutter"

    def test_maximise_in_the_title_bar_is_refused(self):
        self.start_in_mode(1, (588, 244))
        self.has_keyboard(MAIN_NAME)
        x, y = wait_for("the main window on the screen", self.blue_box)
        # Qt's own title bar: 30 pixels above the client area, the maximise button the second
        # from the right (18 pixels wide, 5 apart, 8 from the 3-pixel border).
        self.session.xdotool("mousemove", x + 588 + 3 - 40, y - 15, "click", "1")
        # Typed after the click, read once the click has been handled.
        self.type("7")
        self.wait_expression("7")
        wait_for("the window where it was", lambda: self.blue_box() == (x, y))
        self.assertEqual(self.person.size(self.main), (588, 244))
        self.shot("maximise-refused")
        self.assert_alive()


class OnKwin(KeyboardComesBack, NativeWayland):
    """What works on weston, on kwin."""
    compositor = kwin.Session

    @classmethod
    def shot_dir(cls):
        return "kwin"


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


class SmallScaledOutput(Case):
    """A 1280x800 output at scale 2: 640x400 logical pixels, narrower than the maximal
    window, which keeps its fixed size; where weston puts it is recorded."""
    scale = 2

    @classmethod
    def setUpClass(cls):
        cls.session = Session(DESKTOP, cls.shot_dir(), cls.scale, size=(640, 400))

    @classmethod
    def shot_dir(cls):
        return "scale2-1280x800"

    def test_maximal_window_on_a_small_output(self):
        self.start_in_mode(2, (715, 244))
        x, y = wait_for("the main window on the screen", self.blue_box)
        shot = self.shot("main-max")
        with open(os.path.join(self.session.screenshots, "where-it-opened.txt"), "w") as f:
            f.write("client area's top left at %d,%d output pixels on 1280x800 (scale 2)\n"
                    % (x, y))
        sys.stderr.write("\nthe maximal window opened with its client area at %d,%d (%s)\n"
                         % (x, y, shot))
        self.assertEqual(self.person.size(self.main), (715, 244))
        self.assert_alive()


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


def load_tests(loader, tests, pattern):
    """The cases of the compositor chosen with --on (weston unless told)."""
    chosen = unittest.TestSuite()
    for group in tests:
        for case in group:
            if getattr(type(case), "compositor", None) in (None, COMPOSITORS[ON]):
                chosen.addTest(case)
    return chosen


COMPOSITORS = {"weston": Session, "sway": sway.Session, "mutter": mutter.Session,
               "kwin": kwin.Session}
ON = "weston"


def main():
    global BIN_DIR, SCREENSHOT_DIR, ON
    args = sys.argv[1:]
    if "--on" in args:
        at = args.index("--on")
        ON = args[at + 1]
        del args[at:at + 2]
    if len(args) < 2 or ON not in COMPOSITORS:
        sys.exit("usage: wayland_test.py BIN_DIR SCREENSHOT_DIR [--on weston|sway|mutter|kwin] "
                 "[unittest arguments]")
    BIN_DIR = os.path.abspath(args[0])
    SCREENSHOT_DIR = os.path.abspath(args[1])
    unittest.main(argv=[sys.argv[0]] + args[2:], verbosity=2)


if __name__ == "__main__":
    main()
