# The calculator end to end: the real program on a private X server, driven through the server
# as a person drives it, and read through the accessibility bus and screenshots.
#   e2e_test.py BIN_DIR SCREENSHOT_DIR [unittest arguments]
import os
import re
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import Desktop, Program, wait_for  # noqa: E402
from person import MAIN_NAME, Person  # noqa: E402

BIN_DIR = None
DESKTOP = None

BOXES = ("Result", "Binary", "Octal", "Decimal", "Hexadecimal", "Currency", "Custom")
FORMAT_ITEMS = {
    "Bin": "Result format Binary", "Oct": "Result format Octal",
    "Dec": "Result format Decimal (Float)", "Hex": "Result format Hexadecimal",
    "Curr": "Result format Currency", "Cust": "Result format Custom",
}
DEFAULT_SETTINGS = {"CustomBase": 32, "WeekStart": 1, "MaxHistorySize": 32, "AutoSave": 1,
                    "MinToTray": 1, "AlwaysRecalc": 1, "CalculatorSize": 1}


def settings_file(**changes):
    values = dict(DEFAULT_SETTINGS, **changes)
    lines = ["[Environ]"] + ["%s=%d" % item for item in values.items()]
    return ("\r\n".join(lines) + "\r\n").encode()


def settings_of(data):
    return {k: int(v) for k, v in re.findall(rb"^(\w+)=(-?\d+)\r?$", data or b"", re.M)} \
        and {k.decode(): int(v) for k, v in re.findall(rb"^(\w+)=(-?\d+)\r?$", data, re.M)}


def setUpModule():
    global DESKTOP
    DESKTOP = Desktop(SCREENSHOT_DIR).start()
    # pyatspi connects to the buses named here when it is first imported.
    for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
        os.environ[key] = DESKTOP.env[key]


def tearDownModule():
    if DESKTOP is not None:
        DESKTOP.stop()


class Case(unittest.TestCase):
    settings = None  # the settings file to start with, when not the program's defaults

    def setUp(self):
        files = {"vexa_calc.ini": settings_file(**self.settings)} if self.settings else {}
        self.program = Program(DESKTOP, BIN_DIR, files)
        self.addCleanup(self.program.stop)
        self.person = Person(DESKTOP, self.program)
        self.main = self.person.window(MAIN_NAME)
        self.wid = self.person.focus_main()
        # The editable part of the expression box.
        self.expression = self.person.find("", "text", self.person.find("Expression", "combo box", self.main))
        self.result_boxes = [self.person.find(name, "text", self.main) for name in BOXES]

    def tearDown(self):
        self.assertTrue(self.program.alive(), "the program ended on its own:\n" + self.program.stderr())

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
        self.person.click(self.person.find(FORMAT_ITEMS[item], "radio button", self.main))

    def type_expression(self, text):
        self.person.click(self.expression)
        self.person.key("ctrl+a", "BackSpace")
        self.wait_expression("")
        self.person.type(text)
        self.wait_expression(text)

    def button(self, name, root=None):
        return self.person.find(name, "push button", root or self.main)

    def menu_items(self, menu):
        return [c.name for c in menu
                if c is not None and c.getRoleName() == "menu item" and self.person.visible(c)]

    def popup(self, first_item):
        """The open popup menu whose first command is first_item."""
        def open_menu():
            for menu in self.person.popups():
                items = self.person.find_all(first_item, "menu item", menu)
                if items:
                    return menu
            return None
        return wait_for("a menu with %r" % first_item, open_menu)

    def choose(self, menu, item):
        self.person.click(self.person.find(item, "menu item", menu))

    def settings_now(self):
        return settings_of(self.program.read("vexa_calc.ini"))


class Typing(Case):
    def test_the_seven_boxes_in_every_format(self):
        # What the boxes read while each format is chosen: the main box follows the format.
        small = ["11111111", "377", "255", "FF", "$255.00", "7V"]
        rows = [("Dec", "255"), ("Bin", "11111111"), ("Oct", "377"), ("Hex", "FF"),
                ("Curr", "$255.00"), ("Cust", "7V")]
        self.type_expression("255")
        for item, main in rows:
            with self.subTest(format=item):
                self.choose_format(item)
                self.wait_boxes([main] + small)
        self.shot("typing-format-cust")

    def test_expressions_in_the_decimal_format(self):
        rows = [
            ("1+2", ["3", "11", "3", "3", "3", "$3.00", "3"]),
            ("-2.5", ["-2.5", "-10", "-2", "-2", "-2", "($2.50)", "-2"]),
            ("0.1", ["0.100000000000023", "0", "0", "0", "0", "$0.10", "0"]),
            ("3E9", ["3000000000"] + ["Error"] * 6),
            ("1/0", ["Division by 0"] + ["Error"] * 6),
            ("2*(3", ['Need ")" or "("'] + ["Error"] * 6),
        ]
        for text, expected in rows:
            with self.subTest(expression=text):
                self.type_expression(text)
                self.wait_boxes(expected)
        self.shot("typing-error")

    def test_keypad_and_function_buttons(self):
        self.person.click(self.person.find("Additional Panel", "check box", self.main))
        for caption in ("7", "*", "6"):
            self.person.click(self.button(caption))
        self.wait_expression("7*6")
        self.wait_boxes(["42", "101010", "52", "42", "2A", "$42.00", "1A"])
        self.person.click(self.button("Sqrt"))
        self.wait_expression("Sqrt(7*6)")
        # The keypad never takes the focus: typing goes on into the expression.
        self.person.key("End", "BackSpace")
        self.wait_expression("Sqrt(7*6")
        self.wait_boxes(['Need ")" or "("'] + ["Error"] * 6)


class Commit(Case):
    def test_enter_takes_the_result_and_writes_the_history(self):
        rows = [
            # format, typed, expression box after Enter, history file after it
            ("Dec", "1+2", "3", b"1+2\r\n"),
            ("Hex", "255", "0xFF", b"1+2\r\n255\r\n"),
            ("Bin", "5", "0b101", b"1+2\r\n255\r\n5\r\n"),
        ]
        for item, typed, taken, history in rows:
            with self.subTest(format=item, expression=typed):
                self.choose_format(item)
                self.type_expression(typed)
                self.person.key("Return")
                self.wait_expression(taken)
                wait_for("the history file", lambda: self.program.read("vexa_calc.hst") == history)
        # A failed evaluation commits nothing.
        self.type_expression("1/0")
        self.person.key("Return")
        self.wait_boxes(["Division by 0"] + ["Error"] * 6)
        self.assertEqual(self.person.text(self.expression), "1/0")
        self.assertEqual(self.program.read("vexa_calc.hst"), rows[-1][3])
        # Up brings back the newest entry.
        self.person.key("ctrl+a", "BackSpace", "Up")
        self.wait_expression("5")


class Menus(Case):
    RESULT_MENU = ["ResultFormat :", "Binary", "Octal", "Decimal (Float)", "Hexadecimal",
                   "Currency", "Custom", "Copy Result", "Copy Expression"]
    MAIN_MENU = ["About", "Calendar", "Chars Map", "Exit"]

    def open_at(self, target, first_item, dx=None, dy=None):
        x, y, w, h = self.person.extents(target)
        px, py = x + (w // 2 if dx is None else dx), y + (h // 2 if dy is None else dy)
        self.person.click_at(px, py, button=3)
        menu = self.popup(first_item)
        mx, my, _, _ = self.person.extents(menu)
        return menu, (px, py), (mx, my)

    def test_right_clicks_open_their_menu_at_the_mouse(self):
        result_label = self.person.find("Result", "label", self.main)
        result_box = self.person.find("Result", "text", self.main)
        menu_button = self.button("Menu")
        rows = [
            ("result box", result_box, None, None, self.RESULT_MENU),
            ("Result label", result_label, None, None, self.RESULT_MENU),
            # The gradient between the button rows and the Menu button.
            ("window background", menu_button, 10, -8, self.MAIN_MENU),
        ]
        for where, target, dx, dy, items in rows:
            with self.subTest(where=where):
                menu, mouse, corner = self.open_at(target, items[-1], dx, dy)
                self.assertEqual([i for i in self.menu_items(menu) if i], items)
                self.assertLessEqual(abs(corner[0] - mouse[0]) + abs(corner[1] - mouse[1]), 2,
                                     "menu at %r, mouse at %r" % (corner, mouse))
                if where == "window background":
                    self.shot("menu-main")
                self.person.key("Escape")
                wait_for("the menu to close", lambda: not self.person.popups())

    def test_result_menu_chooses_the_format(self):
        self.type_expression("255")
        menu, _, _ = self.open_at(self.person.find("Result", "text", self.main), "Hexadecimal")
        self.shot("menu-result")
        self.choose(menu, "Hexadecimal")
        self.wait_boxes(["FF", "11111111", "377", "255", "FF", "$255.00", "7V"])
        hex_item = self.person.find(FORMAT_ITEMS["Hex"], "radio button", self.main)
        self.assertTrue(hex_item.getState().contains(self.person.atspi.STATE_CHECKED))

    def test_copy_and_copy_expression(self):
        self.type_expression("1+2")
        self.wait_boxes(["3", "11", "3", "3", "3", "$3.00", "3"])
        self.person.click(self.button("Copy"))
        wait_for("the result on the clipboard", lambda: self.person.clipboard() == "3")
        menu, _, _ = self.open_at(self.person.find("Result", "label", self.main), "Copy Expression")
        self.choose(menu, "Copy Expression")
        wait_for("the expression on the clipboard", lambda: self.person.clipboard() == "1+2 = 3")
        # An error message is copied as it stands.
        self.type_expression("1/0")
        self.wait_boxes(["Division by 0"] + ["Error"] * 6)
        menu, _, _ = self.open_at(self.person.find("Result", "text", self.main), "Copy Result")
        self.choose(menu, "Copy Result")
        wait_for("the message on the clipboard", lambda: self.person.clipboard() == "Division by 0")


def main():
    global BIN_DIR, SCREENSHOT_DIR
    BIN_DIR, SCREENSHOT_DIR = sys.argv[1], sys.argv[2]
    # The accessibility bindings warn of their own deprecated calls.
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2, warnings="ignore")


if __name__ == "__main__":
    main()
