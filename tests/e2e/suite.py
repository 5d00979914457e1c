# SPDX-License-Identifier: MIT
# What the end-to-end topic files share: one private X desktop per run, the program started
# afresh for each case, and the ways a case reads the main window. Each topic file runs as
#   topic_test.py BIN_DIR SCREENSHOT_DIR [unittest arguments]
import os
import re
import sys
import unittest

from desktop import Desktop, Program
from harness import atspi, settings_file, wait_for
from person import MAIN_NAME, Person

BIN_DIR, SCREENSHOT_DIR = sys.argv[1], sys.argv[2]
DESKTOP = None

BOXES = ("Result", "Binary", "Octal", "Decimal", "Hexadecimal", "Currency", "Custom")
FORMAT_ITEMS = {
    "Bin": "Result format Binary", "Oct": "Result format Octal",
    "Dec": "Result format Decimal (Float)", "Hex": "Result format Hexadecimal",
    "Curr": "Result format Currency", "Cust": "Result format Custom",
}


def settings_of(data):
    """The keys and values of a settings file, an empty dict for a missing one."""
    return {k.decode(): int(v) for k, v in re.findall(rb"^(\w+)=(-?\d+)\r?$", data or b"", re.M)}


def start_desktop():
    global DESKTOP
    DESKTOP = Desktop(SCREENSHOT_DIR).start()
    # pyatspi connects to the buses named here when it is first imported.
    for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
        os.environ[key] = DESKTOP.env[key]
    return DESKTOP


def stop_desktop():
    if DESKTOP is not None:
        DESKTOP.stop()


class Case(unittest.TestCase):
    settings = None  # the settings file to start with, when not the program's defaults
    history = None  # the history file to start with
    environment = None  # settings of the program's environment over the desktop's
    ends_program = False  # set by a case that ends the program on purpose

    def setUp(self):
        files = {"vexa_calc.ini": settings_file(**self.settings)} if self.settings else {}
        if self.history is not None:
            files["vexa_calc.hst"] = self.history
        self.program = Program(DESKTOP, BIN_DIR, files, self.environment)
        self.addCleanup(self.program.stop)
        self.person = Person(DESKTOP, self.program)
        self.started()

    def started(self):
        self.main = self.person.window(MAIN_NAME)
        self.wid = self.person.focus_main()
        # The editable part of the expression box.
        combo = self.person.find("Expression", atspi.ROLE_COMBO_BOX, self.main)
        self.expression = self.person.find("", atspi.ROLE_TEXT, combo)
        self.result_boxes = [self.person.find(name, atspi.ROLE_TEXT, self.main) for name in BOXES]

    def tearDown(self):
        if not self.ends_program:
            self.assertTrue(self.program.alive(), "the program ended:\n" + self.program.stderr())

    def shot(self, name):
        DESKTOP.screenshot(name)

    def boxes(self):
        return [self.person.text(box) for box in self.result_boxes]

    def wait_boxes(self, expected):
        wait_for("the boxes to read %r" % (expected,), lambda: self.boxes() == list(expected))

    def wait_expression(self, expected):
        wait_for("the expression box to read %r" % expected,
                 lambda: self.person.text(self.expression) == expected)

    def choose_format(self, item):
        self.person.click(self.person.find(FORMAT_ITEMS[item], atspi.ROLE_RADIO_BUTTON, self.main))

    def type_expression(self, text):
        self.person.click(self.expression)
        self.person.key("ctrl+a", "BackSpace")
        self.wait_expression("")
        self.person.type(text)
        self.wait_expression(text)

    def button(self, name, root=None):
        return self.person.find(name, atspi.ROLE_PUSH_BUTTON, root or self.main)

    def menu_items(self, menu):
        return [c.name for c in menu
                if c is not None and c.getRole() == atspi.ROLE_MENU_ITEM and self.person.visible(c)]

    def popup(self, item):
        """The open popup menu that holds the command item."""
        def open_menu():
            for menu in self.person.popups():
                if self.person.find_all(item, atspi.ROLE_MENU_ITEM, menu, first=True):
                    return menu
            return None
        return wait_for("a menu with %r" % item, open_menu)

    def choose(self, menu, item):
        self.person.click(self.person.find(item, atspi.ROLE_MENU_ITEM, menu))

    def settings_now(self):
        return settings_of(self.program.read("vexa_calc.ini"))


def history_bytes(entries):
    return "".join(entry + "\r\n" for entry in entries).encode()


def main():
    # The accessibility bindings warn of their own deprecated calls.
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2, warnings="ignore")
