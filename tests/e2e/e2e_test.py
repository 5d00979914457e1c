# SPDX-License-Identifier: MIT
# The calculator end to end: the real program on a private X server, driven through the server
# as a person drives it, and read through the accessibility bus and screenshots.
#   e2e_test.py BIN_DIR SCREENSHOT_DIR [unittest arguments]
import datetime
import os
import re
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import Desktop, Program, comma_locale  # noqa: E402
from harness import DEFAULT_SETTINGS, atspi, settings_file, wait_for  # noqa: E402
from person import MAIN_NAME, Person  # noqa: E402

BIN_DIR = None
SCREENSHOT_DIR = None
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


class Typing(Case):
    def test_the_seven_boxes_in_every_format(self):
        # What the boxes read while each format is chosen: the main box follows the format.
        small = ["11111111", "377", "255", "FF", "$255.00", "7V"]
        rows = [("Dec", "255"), ("Bin", "11111111"), ("Oct", "377"), ("Hex", "FF"),
                ("Curr", "$255.00"), ("Cust", "7V")]
        # The expression box has the focus from the start.
        self.person.type("255")
        self.wait_expression("255")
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
        self.person.click(self.person.find("Additional Panel", atspi.ROLE_CHECK_BOX, self.main))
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


class LongExpression(Case):
    def test_the_end_stays_in_view_and_clicks_reach_the_character_under_the_pointer(self):
        term = "12+sin(3)*"
        text = term * 15 + "2"
        self.person.type(text)
        self.wait_expression(text)
        wait_for("the result of the whole text", lambda: self.boxes()[0] == "35.9904013701598")
        edit = self.expression.queryText()
        self.assertEqual(edit.caretOffset, len(text))
        self.shot("long-expression-end")

        def click_character(offset):
            self.person.click_at(*self.on_character(edit, offset))
            wait_for("the caret at %d" % offset, lambda: edit.caretOffset == offset)

        # The end is in view: its characters are where the box says, and a click lands there.
        click_character(len(text) - 8)
        self.person.type("9")
        self.wait_expression(text[:-8] + "9" + text[-8:])
        self.person.key("Home")
        wait_for("the caret at the start", lambda: edit.caretOffset == 0)
        click_character(3)
        self.shot("long-expression-start")

    def test_drag_double_click_shift_click_and_middle_click_paste(self):
        text = "12+sin(3)*4"
        self.person.type(text)
        self.wait_expression(text)
        edit = self.expression.queryText()

        def at(offset):
            return self.on_character(edit, offset)

        def selection():
            return edit.getSelection(0)[:2] if edit.getNSelections() else None

        # A drag from "s" to "4" selects "sin(3)*"; the selection is the X primary selection.
        (x0, y), (x1, _) = at(3), at(10)
        self.desktop_mouse("mousemove", x0, y, "mousedown", "1", "mousemove", x1, y, "mouseup", "1")
        wait_for("the drag's selection", lambda: selection() == (3, 10))
        wait_for("the primary selection", lambda: self.person.clipboard("primary") == "sin(3)*")
        # Shift and a click on "+" extends it from where the drag began.
        self.desktop_mouse("mousemove", *at(2), "keydown", "shift", "click", "1", "keyup", "shift")
        wait_for("the extended selection", lambda: selection() == (2, 3))
        # A double click selects the word under the pointer.
        self.desktop_mouse("mousemove", *at(4), "click", "--repeat", "2", "--delay", "80", "1")
        wait_for("the word selected", lambda: selection() == (3, 6))
        self.shot("long-expression-word")
        # The middle button pastes the primary selection where it is clicked.
        self.person.key("End")
        self.desktop_mouse("mousemove", *at(10), "click", "2")
        self.wait_expression("12+sin(3)*sin4")

    def test_text_of_both_directions_keeps_left_to_right(self):
        text = "12+\u05e9\u05dc\u05d5\u05dd+" * 80
        self.assertTrue(self.expression.queryEditableText().setTextContents(text))
        self.wait_expression(text)
        edit = self.expression.queryText()
        self.person.key("End")
        wait_for("the caret at the end", lambda: edit.caretOffset == len(text))
        self.person.key(*["Left"] * 60)
        wait_for("the caret 60 characters back", lambda: edit.caretOffset == len(text) - 60)
        # The character before the caret is in view.
        self.on_character(edit, len(text) - 61)
        self.shot("long-expression-hebrew")

    def on_character(self, edit, offset):
        """A point on the character at the offset, where the box says it is drawn."""
        box = edit.getCharacterExtents(offset, self.person.atspi.DESKTOP_COORDS)
        self.assertGreater(box[2], 0, "character %d is in view" % offset)
        return box[0] + 1, box[1] + box[3] // 2

    def desktop_mouse(self, *args):
        self.person.desktop.xdotool(*[str(a) for a in args])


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

    def open_at(self, target, item, dx=None, dy=None):
        x, y, w, h = self.person.extents(target)
        px, py = x + (w // 2 if dx is None else dx), y + (h // 2 if dy is None else dy)
        self.person.click_at(px, py, button=3)
        menu = self.popup(item)
        mx, my, _, _ = self.person.extents(menu)
        return menu, (px, py), (mx, my)

    def test_right_clicks_open_their_menu_at_the_mouse(self):
        result_label = self.person.find("Result", atspi.ROLE_LABEL, self.main)
        result_box = self.person.find("Result", atspi.ROLE_TEXT, self.main)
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

    def test_left_clicks_open_their_menu_beside_the_control(self):
        # Placed from the window's outer corner plus the control's place in the client area.
        rows = [
            ("Menu", self.button("Menu"), (42 + 20, 207 + 40), self.MAIN_MENU),
            ("Result label", self.person.find("Result", atspi.ROLE_LABEL, self.main), (471 + 20, 12 + 20),
             self.RESULT_MENU),
        ]
        for where, target, offset, items in rows:
            with self.subTest(where=where):
                self.person.click(target)
                menu = self.popup(items[-1])
                self.assertEqual([i for i in self.menu_items(menu) if i], items)
                fx, fy = self.person.frame_origin(self.wid)
                self.assertEqual(self.person.extents(menu)[:2], (fx + offset[0], fy + offset[1]))
                self.person.key("Escape")
                wait_for("the menu to close", lambda: not self.person.popups())

    def test_exit_in_the_main_menu_ends_the_program(self):
        self.person.click(self.button("Menu"))
        self.ends_program = True
        self.choose(self.popup("Exit"), "Exit")
        self.assertEqual(self.program.proc.wait(timeout=10), 0)

    def test_result_menu_chooses_the_format(self):
        self.type_expression("255")
        menu, _, _ = self.open_at(self.person.find("Result", atspi.ROLE_TEXT, self.main), "Hexadecimal")
        self.shot("menu-result")
        self.choose(menu, "Hexadecimal")
        self.wait_boxes(["FF", "11111111", "377", "255", "FF", "$255.00", "7V"])
        hex_item = self.person.find(FORMAT_ITEMS["Hex"], atspi.ROLE_RADIO_BUTTON, self.main)
        self.assertTrue(hex_item.getState().contains(self.person.atspi.STATE_CHECKED))

    def test_copy_and_copy_expression(self):
        self.type_expression("1+2")
        self.wait_boxes(["3", "11", "3", "3", "3", "$3.00", "3"])
        self.person.click(self.button("Copy"))
        wait_for("the result on the clipboard", lambda: self.person.clipboard() == "3")
        menu, _, _ = self.open_at(self.person.find("Result", atspi.ROLE_LABEL, self.main), "Copy Expression")
        self.choose(menu, "Copy Expression")
        wait_for("the expression on the clipboard", lambda: self.person.clipboard() == "1+2 = 3")
        # An error message is copied as it stands.
        self.type_expression("1/0")
        self.wait_boxes(["Division by 0"] + ["Error"] * 6)
        menu, _, _ = self.open_at(self.person.find("Result", atspi.ROLE_TEXT, self.main), "Copy Result")
        self.choose(menu, "Copy Result")
        wait_for("the message on the clipboard", lambda: self.person.clipboard() == "Division by 0")


class Sizes(Case):
    def size(self):
        _, _, w, h = self.person.client_geometry(self.wid)
        return w, h

    def test_size_buttons_and_the_wide_toggle(self):
        rows = [
            # button, client size, result box width, CalculatorSize in the file
            ("Max Size", (715, 244), 231, 2),
            ("Additional Panel", (588, 244), 104, 2),  # narrows; the mode stays
            ("Minimal Size", (588, 66), 104, 0),
            ("Medium Size", (588, 244), 104, 1),
            ("Additional Panel", (715, 244), 231, 1),
            ("Medium Size", (588, 244), 104, 1),  # the mode already chosen narrows again
        ]
        result = self.result_boxes[0]
        self.assertEqual(self.size(), (588, 244))
        for button, size, result_width, mode in rows:
            with self.subTest(button=button, size=size):
                self.person.click(self.person.find(button, atspi.ROLE_CHECK_BOX, self.main))
                wait_for("the client size %r" % (size,), lambda: self.size() == size)
                wait_for("the result box width %d" % result_width,
                         lambda: self.person.extents(result)[2] == result_width)
                wait_for("CalculatorSize=%d" % mode,
                         lambda: self.settings_now().get("CalculatorSize") == mode)
                if button == "Minimal Size":
                    self.shot("size-minimal")
                elif size == (715, 244) and mode == 2:
                    self.shot("size-maximal")

    def test_a_screen_readers_toggle_action_chooses_the_size(self):
        button = self.person.find("Minimal Size", atspi.ROLE_CHECK_BOX, self.main)
        actions = button.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        self.assertIn("Toggle", names)
        actions.doAction(names.index("Toggle"))
        wait_for("the minimal size", lambda: self.size() == (588, 66))
        self.assertTrue(button.getState().contains(self.person.atspi.STATE_CHECKED))


class NextStart(Case):
    def test_the_next_start_remembers_mode_place_and_history(self):
        self.type_expression("1+2")
        self.person.key("Return")
        self.wait_expression("3")
        # Maximal mode, then narrowed with ">>": the mode is kept, the narrowing is not.
        self.person.click(self.person.find("Max Size", atspi.ROLE_CHECK_BOX, self.main))
        self.person.click(self.person.find("Additional Panel", atspi.ROLE_CHECK_BOX, self.main))
        wait_for("the narrow window", lambda: self.person.client_geometry(self.wid)[2] == 588)
        DESKTOP.xdotool("windowmove", self.wid, 120, 90)
        wait_for("the window moved", lambda: self.person.client_geometry(self.wid)[:2] == (120, 90))
        place = self.person.frame_origin(self.wid)
        self.person.click(self.button("Menu"))
        self.choose(self.popup("Exit"), "Exit")
        self.assertEqual(self.program.proc.wait(timeout=10), 0)

        self.program.start()
        self.started()
        wait_for("the maximal size", lambda: self.person.client_geometry(self.wid)[2:] == (715, 244))
        self.assertEqual(self.person.frame_origin(self.wid), place)
        self.person.key("Up")
        self.wait_expression("1+2")
        self.shot("next-start")


class Tray(Case):
    """Minimising with and without the setting, with and without a notification area."""

    def start(self, min_to_tray, tray):
        self.tray = DESKTOP.start_tray() if tray else None
        if self.tray:
            self.addCleanup(DESKTOP.stop_tray, self.tray)
        self.settings = {"MinToTray": int(min_to_tray)}
        Case.setUp(self)

    def setUp(self):
        pass  # each case starts the program after its notification area

    def tearDown(self):
        pass  # a case may run several programs, and the last one ends through Exit

    def minimise(self):
        DESKTOP.xdotool("windowminimize", self.wid)

    def test_minimise_stays_on_the_task_bar_without_the_setting_or_a_tray(self):
        for min_to_tray, tray in ((False, True), (True, False)):
            with self.subTest(min_to_tray=min_to_tray, tray=tray):
                self.start(min_to_tray, tray)
                self.minimise()
                wait_for("the window to be iconic", lambda: self.person.iconic(self.wid))
                self.assertTrue(self.person.on_task_bar(self.wid))
                self.assertEqual(self.person.tray_icons(), [])
                self.doCleanups()

    def hidden_in_the_tray(self):
        self.minimise()
        wait_for("the tray icon", self.person.tray_icons)
        wait_for("the window to leave the task bar",
                 lambda: not self.person.mapped(self.wid) and not self.person.on_task_bar(self.wid))
        return self.settled_icon()

    def settled_icon(self):
        """The icon's place once two reads in a row agree: on a loaded machine the
        notification area may map the icon before it has laid it out."""
        last = []

        def settled():
            icons, previous = self.person.tray_icons(), last[:]
            last[:] = icons
            return icons and icons == previous and icons[0]
        return wait_for("the tray icon to settle", settled, interval=0.2)

    def restored(self):
        wait_for("the window back", lambda: self.person.mapped(self.wid)
                 and self.person.on_task_bar(self.wid) and not self.person.iconic(self.wid))
        wait_for("the tray icon to go", lambda: not self.person.tray_icons())

    def tray_menu(self, icon):
        x, y, w, h = icon
        self.person.click_at(x + w // 2, y + h // 2, button=3)
        return self.popup("Exit")

    def test_tray_killed_while_hidden_shows_the_window(self):
        self.start(True, True)
        self.hidden_in_the_tray()
        self.tray.kill()
        self.restored()
        self.assertTrue(self.program.alive())

    def test_tray_started_late_is_used(self):
        self.start(True, False)
        self.minimise()
        wait_for("the window to be iconic", lambda: self.person.iconic(self.wid))
        self.assertTrue(self.person.on_task_bar(self.wid))
        DESKTOP.xdotool("windowactivate", self.wid)
        wait_for("the window back", lambda: self.person.mapped(self.wid))
        self.tray = DESKTOP.start_tray()
        self.addCleanup(DESKTOP.stop_tray, self.tray)
        self.hidden_in_the_tray()

    def test_tray_click_and_the_tray_menu(self):
        self.start(True, True)
        icon = self.hidden_in_the_tray()
        self.shot("tray-icon")
        x, y, w, h = icon
        self.person.click_at(x + w // 2, y + h // 2)
        self.restored()
        # The expression box has the focus again: typing goes on there.
        self.person.type("6*7")
        self.wait_boxes(["42", "101010", "52", "42", "2A", "$42.00", "1A"])

        menu = self.tray_menu(self.hidden_in_the_tray())
        self.assertEqual([i for i in self.menu_items(menu) if i],
                         ["Restore", "About", "Calendar", "Chars Map", "Exit"])
        self.shot("tray-menu")
        self.choose(menu, "Restore")
        self.restored()

        menu = self.tray_menu(self.hidden_in_the_tray())
        self.ends_program = True
        self.choose(menu, "Exit")
        self.assertEqual(self.program.proc.wait(timeout=10), 0)


class Keys(Case):
    """The desktop's keys for help and quitting, and keys for the size modes and the keypad."""

    def test_f1_opens_the_help_at_its_contents(self):
        self.person.key("F1")
        viewer = self.person.window("Vexa Calculator Help")
        text = self.person.find("Help text", root=viewer)
        wait_for("the contents page", lambda: self.person.text(text).lstrip().startswith("Contents"))
        self.shot("keys-f1-help")

    def test_ctrl_q_quits(self):
        self.ends_program = True
        self.person.key("ctrl+q")
        self.assertEqual(self.program.proc.wait(timeout=10), 0)

    def test_size_and_keypad_keys_and_their_hints(self):
        rows = [
            # key, the button it stands for, client size, keypad shown, CalculatorSize
            ("ctrl+1", "Minimal Size", (588, 66), False, 0),
            ("ctrl+3", "Max Size", (715, 244), True, 2),
            ("ctrl+2", "Medium Size", (588, 244), False, 1),
            ("ctrl+p", "Additional Panel", (715, 244), True, 1),
            ("ctrl+p", "Additional Panel", (588, 244), False, 1),
        ]
        for key, name, size, keypad, mode in rows:
            with self.subTest(key=key, size=size):
                button = self.person.find(name, atspi.ROLE_CHECK_BOX, self.main)
                # The hint names the key as menus write it.
                self.assertTrue(button.description.endswith("(%s)" % key.title()), button.description)
                self.person.key(key)
                wait_for("the client size %r" % (size,),
                         lambda: self.person.client_geometry(self.wid)[2:] == size)
                toggle = self.person.find("Additional Panel", atspi.ROLE_CHECK_BOX, self.main)
                wait_for("the keypad %s" % ("shown" if keypad else "hidden"), lambda: toggle.getState(
                    ).contains(self.person.atspi.STATE_CHECKED) == keypad)
                wait_for("CalculatorSize=%d" % mode,
                         lambda: self.settings_now().get("CalculatorSize") == mode)
                if key == "ctrl+3":
                    self.shot("keys-maximal")
        # The keys never reached the expression box.
        self.assertEqual(self.person.text(self.expression), "")


class Focus(Case):
    """Tab and the arrow keys as in any dialog; Up and Down through the history."""

    history = b"1+1\r\n2+2\r\n3+3\r\n"

    def focused_names(self, *keys):
        return [(a.name, a.getRole()) for a in self.person.focus_moves(*keys)]

    def test_tab_lands_on_the_checked_format_and_the_arrows_change_it(self):
        self.person.type("255")
        self.wait_expression("255")
        # Backwards from the expression box, past the buttons below the group.
        moves = []
        while not moves or moves[-1][1] != atspi.ROLE_RADIO_BUTTON:
            self.assertLess(len(moves), 40, "Tab never reached the result format: %r" % moves)
            moves += self.focused_names("shift+Tab")
        self.assertEqual(moves[-1][0], FORMAT_ITEMS["Dec"])
        rows = [("Down", "Hex", "FF"), ("Down", "Curr", "$255.00"), ("Up", "Hex", "FF"),
                ("Up", "Dec", "255"), ("Up", "Oct", "377")]
        for key, item, main in rows:
            with self.subTest(key=key, format=item):
                self.assertEqual(self.focused_names(key)[-1][0], FORMAT_ITEMS[item])
                checked = self.person.find(FORMAT_ITEMS[item], atspi.ROLE_RADIO_BUTTON, self.main)
                self.assertTrue(checked.getState().contains(self.person.atspi.STATE_CHECKED))
                wait_for("the result box %r" % main, lambda: self.boxes()[0] == main)
        self.shot("focus-format-oct")

    def test_tab_visits_only_what_is_in_view(self):
        rows = [
            # size button, client size, the stop before the expression box, or None to go
            # round the whole cycle
            ("Max Size", (715, 244), "Vexa-Soft"),
            ("Medium Size", (588, 244), "Copy"),
            ("Minimal Size", (588, 66), None),
        ]
        for button, size, before in rows:
            with self.subTest(size=button):
                self.person.click(self.person.find(button, atspi.ROLE_CHECK_BOX, self.main))
                wait_for("the client size %r" % (size,),
                         lambda: self.person.client_geometry(self.wid)[2:] == size)
                if before:
                    # The expression box is the first stop: Shift+Tab wraps round to the last.
                    self.assertEqual(self.focused_names("shift+Tab")[-1], (before, atspi.ROLE_PUSH_BUTTON))
                    self.assertEqual(self.focused_names("Tab")[-1], ("Expression", atspi.ROLE_COMBO_BOX))
                    continue
                # Round the whole cycle: Tab until the first stop comes back.
                cycle = self.person.focus_moves("Tab")
                while len(cycle) < 2 or cycle[-1] != cycle[0]:
                    self.assertLess(len(cycle), 60, "the Tab cycle never closed")
                    cycle += self.person.focus_moves("Tab")
                wx, wy, ww, wh = self.person.client_geometry(self.wid)
                for stop in cycle:
                    x, y, w, h = self.person.extents(stop)
                    self.assertTrue(x < wx + ww and y < wy + wh and x + w > wx and y + h > wy,
                                    "%r at %r is out of view" % (stop.name, (x, y, w, h)))
                self.assertEqual([a.name for a in cycle[:-1]], ["Take the result", "Expression"])
                self.shot("focus-minimal")

    def test_up_after_an_edit_starts_from_the_newest_entry(self):
        rows = [("Up", "3+3"), ("Up", "2+2"), ("Up", "1+1"), ("9", "1+19"), ("Up", "3+3"),
                ("Up", "2+2"), ("BackSpace", "2+"), ("Down", "1+1"), ("Down", "2+2")]
        for key, expected in rows:
            with self.subTest(key=key, expression=expected):
                self.person.key(key)
                self.wait_expression(expected)


class Options(Case):
    def open_options(self):
        self.person.click(self.button("Options"))
        return self.person.window("Options")

    def test_accepting_writes_the_settings_and_escape_changes_nothing(self):
        before = wait_for("the settings file", lambda: self.program.read("vexa_calc.ini"))
        self.open_options()
        self.person.click(self.person.find("Minimize to tray", atspi.ROLE_CHECK_BOX))
        self.person.key("Escape")
        self.person.gone("Options")
        self.assertEqual(self.program.read("vexa_calc.ini"), before)

        dialog = self.open_options()
        tray = self.person.find("Minimize to tray", atspi.ROLE_CHECK_BOX, dialog)
        self.person.click(tray)
        wait_for("the box unticked",
                 lambda: not tray.getState().contains(self.person.atspi.STATE_CHECKED))
        self.person.click(self.person.find("Base for custom numeric system", atspi.ROLE_SPIN_BUTTON, dialog))
        self.person.key("ctrl+a")
        self.person.type("16")
        self.person.click(self.person.find("Maximum expressions history size", atspi.ROLE_SPIN_BUTTON, dialog))
        self.person.key("ctrl+a")
        self.person.type("150")
        self.shot("options")
        # Enter with the focus still in the box: the value is brought into its range.
        self.person.key("Return")
        self.person.gone("Options")
        wait_for("the new settings", lambda: self.settings_now() == dict(
            DEFAULT_SETTINGS, MinToTray=0, MaxHistorySize=99, CustomBase=16))
        # The new base shows at the next evaluation.
        self.type_expression("255")
        self.wait_boxes(["255", "11111111", "377", "255", "FF", "$255.00", "FF"])


    def test_the_dialog_shows_at_one_place_every_time(self):
        places = []
        for showing in range(3):
            with self.subTest(showing=showing + 1):
                self.open_options()
                dialog = self.person.x_window("Options")

                def centred():
                    # The client area on the middle of the 1024x768 screen, to the pixel
                    # that rounding leaves.
                    x, y, w, h = self.person.client_geometry(dialog)
                    return abs(2 * x + w - 1024) <= 1 and abs(2 * y + h - 768) <= 1 and (x, y, w, h)
                places.append(wait_for("the dialog centred", centred))
                if showing == 2:
                    self.shot("options-third")
                self.person.key("Escape")
                self.person.gone("Options")
        self.assertEqual(places, places[:1] * 3)


class Tools(Case):
    def test_calendar_and_character_map_open_beside_the_main_window(self):
        rows = [("Calendar", "Vexa Calendar", (593, 395)), ("Chars Map", "Chars Map", (538, 348))]
        for button, title, size in rows:
            with self.subTest(window=title):
                self.person.click(self.button(button))
                self.person.window(title)
                tool = self.person.x_window(title)
                self.assertEqual(self.person.client_geometry(tool)[2:], size)
                mx, my = self.person.frame_origin(self.wid)
                wait_for("%s at the main window +30,+30" % title,
                         lambda: self.person.frame_origin(tool) == (mx + 30, my + 30))
                self.shot("tool-" + button.lower().replace(" ", ""))
                # Moved away (below the tool buttons it covered), it comes back to its place
                # at the next opening.
                DESKTOP.xdotool("windowmove", tool, 0, 560)
                wait_for("the move", lambda: self.person.frame_origin(tool) != (mx + 30, my + 30))
                DESKTOP.xdotool("windowactivate", self.wid)
                self.person.click(self.button(button))
                wait_for("%s back at +30,+30" % title,
                         lambda: self.person.frame_origin(tool) == (mx + 30, my + 30))
                self.shot("tool-" + button.lower().replace(" ", "") + "-back")
                self.person.close_window(tool)
                wait_for("%s to close" % title, lambda: not self.person.mapped(tool))

    def test_about_links_reach_the_opener_with_one_argument(self):
        self.person.click(self.button("About"))
        about = self.person.window("Vexa Calculator  Version 1.02")
        self.shot("about")
        picture = self.person.find("Vexa Soft home page", root=about)
        home = self.person.find("Home Page", root=about)
        mail = [m for m in self.person.find_all(role=atspi.ROLE_LINK, root=about)
                if m.name.startswith("e-mail : ")][0]
        addresses = [a.strip() for a in mail.name[len("e-mail : "):].split(",")]
        rows = [
            (picture, [picture.description]),
            (home, [home.description]),
            (mail, ["mailto:" + ",".join(addresses)]),
        ]
        expected = []
        for link, argv in rows:
            with self.subTest(link=link.name):
                self.assertTrue(argv[0], "the link names no address")
                self.person.click(link)
                expected.append(argv)
                wait_for("the opener started with %r" % argv,
                         lambda: DESKTOP.opener_calls() == expected)
        # The box stays open until it is closed.
        self.assertTrue(self.person.windows("Vexa Calculator  Version 1.02"))
        self.person.key("Return")
        self.person.gone("Vexa Calculator  Version 1.02")

    def test_help_opens_at_its_contents(self):
        self.person.click(self.button("Help"))
        viewer = self.person.window("Vexa Calculator Help")
        text = self.person.find("Help text", root=viewer)
        wait_for("the contents page", lambda: self.person.text(text).lstrip().startswith("Contents"))
        self.shot("help")


class ScaleOneAndAHalf(Case):
    """At scale 1.5 the 1024 by 768 screen holds 682 by 512 of the windows' pixels: the main
    window fits at its medium size, not at its largest; the calendar fits only where put."""
    environment = {"QT_SCALE_FACTOR": "1.5"}

    def frame(self, wid):
        x, y = self.person.frame_origin(wid)
        cx, cy, w, h = self.person.client_geometry(wid)
        return x, y, cx + w - x, cy + h - y

    def test_a_window_that_fits_opens_inside_the_screen_one_that_does_not_at_its_corner(self):
        self.person.key("ctrl+3")  # Max Size
        wait_for("the largest size", lambda: self.person.client_geometry(self.wid)[2] > 1024)
        # (The frame's one-pixel border is two thirds of the toolkit's pixel: it may round.)
        wait_for("the main window's corner at the screen's left edge",
                 lambda: (lambda x, y, w, h: 0 <= x <= 1 and y >= 0)(*self.frame(self.wid)))
        self.person.key("ctrl+2")  # Medium Size
        wait_for("the medium size", lambda: self.person.client_geometry(self.wid)[2] < 1024)
        # The accessibility bus tells the toolkit's own pixels, two thirds of the screen's.
        x, y, w, h = self.person.extents(self.button("Calendar"))
        self.person.click_at(int(1.5 * (x + w / 2)), int(1.5 * (y + h / 2)))
        self.person.window("Vexa Calendar")
        calendar = self.person.x_window("Vexa Calendar")

        def inside():
            x, y, w, h = self.frame(calendar)
            return x >= 0 and y >= 0 and x + w <= 1024 and y + h <= 768
        wait_for("the calendar inside the screen", inside)
        self.shot("scale-one-and-a-half-calendar")


class Languages(Case):
    """The program in each language of its translations: started with LANGUAGE set, its main
    window, expression box and result box read through the accessibility bus in the words
    of that language, and the window mirrored where the language reads from the right."""
    RIGHT_TO_LEFT = ("ar", "he")
    ends_program = True  # each run is checked and stopped within the case

    def setUp(self):
        pass  # each language starts a run of its own

    @staticmethod
    def translation(ts, context, source):
        import xml.etree.ElementTree as ElementTree
        for block in ElementTree.parse(ts).getroot().iter("context"):
            if block.findtext("name") == context:
                for message in block.iter("message"):
                    if message.findtext("source") == source:
                        return message.findtext("translation")
        raise AssertionError("%s: no %s %r" % (ts, context, source))

    def test_each_language_speaks_its_words_and_reads_from_its_side(self):
        sources = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")
        languages = sorted(name[len("vexa_calc_"):-len(".qm")]
                           for name in os.listdir(os.path.join(BIN_DIR, "translations")))
        self.assertGreaterEqual(len(languages), 20)
        for language in languages:
            with self.subTest(language=language):
                ts = os.path.join(sources, "vexa_calc_%s.ts" % language)
                words = [self.translation(ts, *key) for key in (
                    ("Application", "Vexa Calculator"), ("TMathCalcDlg", "Expression"),
                    ("TMathCalcDlg", "Result"))]
                self.assertNotIn(MAIN_NAME, words[:1])
                # The translations beside the program, as an installed one has them.
                program = Program(DESKTOP, BIN_DIR, None, {"LANGUAGE": language}, start=False)
                shutil.copytree(os.path.join(BIN_DIR, "translations"), program.path("translations"))
                program.start()
                try:
                    person = Person(DESKTOP, program)
                    main = person.window(words[0])
                    expression = person.extents(person.find(words[1], atspi.ROLE_COMBO_BOX, main))
                    result = person.extents(person.find(words[2], atspi.ROLE_TEXT, main))
                    if language in self.RIGHT_TO_LEFT:
                        self.assertGreater(expression[0], result[0])
                        DESKTOP.screenshot("language_%s" % language)
                    else:
                        self.assertLess(expression[0], result[0])
                    self.assertTrue(program.alive(), program.stderr())
                finally:
                    program.stop()


class Failure(Case):
    def test_floating_point_failure_box_and_its_ok(self):
        self.type_expression("ROUND(3E9")
        self.wait_boxes(['Need ")" or "("'] + ["Error"] * 6)
        self.person.type(")")
        box = self.person.window("Vexa Calculator", atspi.ROLE_ALERT)
        self.person.find("Invalid floating point operation.", atspi.ROLE_LABEL, box)
        self.shot("failure-box")
        self.person.click(self.person.find("OK", atspi.ROLE_PUSH_BUTTON, box))
        self.person.gone("Vexa Calculator", atspi.ROLE_ALERT)
        self.assertEqual(self.person.text(self.expression), "ROUND(3E9)")
        self.assertEqual(self.boxes(), ["Invalid floating point operation"] + ["Error"] * 6)
        # The program goes on: the next change evaluates again.
        self.person.focus_main()
        self.person.key("End", "BackSpace", "BackSpace", "BackSpace", "BackSpace")
        self.person.type("3)")
        self.wait_boxes(["3", "11", "3", "3", "3", "$3.00", "3"])

    def test_no_box_keeps_the_previous_value_after_a_failure(self):
        self.type_expression("7*1E5")
        wait_for("700000 in the result box", lambda: self.person.text(self.result_boxes[0]) == "700000")
        self.person.type("0")
        box = self.person.window("Vexa Calculator", atspi.ROLE_ALERT)
        self.person.find("Floating point overflow.", atspi.ROLE_LABEL, box)
        self.person.click(self.person.find("OK", atspi.ROLE_PUSH_BUTTON, box))
        self.person.gone("Vexa Calculator", atspi.ROLE_ALERT)
        self.assertEqual(self.boxes(), ["Floating point overflow"] + ["Error"] * 6)
        # As after an expression error: Enter takes nothing and Copy takes the message.
        self.person.focus_main()
        self.person.key("Return")
        self.person.click(self.button("Copy"))
        wait_for("the message on the clipboard",
                 lambda: self.person.clipboard() == "Floating point overflow")
        self.assertEqual(self.person.text(self.expression), "7*1E50")
        self.assertIsNone(self.program.read("vexa_calc.hst"))


def history_bytes(entries):
    return "".join(entry + "\r\n" for entry in entries).encode()


class Links(Case):
    """A history file that is a symbolic link to a file elsewhere is written through only
    when the link and its target are the user's own and the target is a regular file."""

    LINES = [str(n) for n in range(1, 101)]
    OTHER_USER = 65534

    def setUp(self):
        pass  # each row starts the program once its link is in place

    def tearDown(self):
        pass  # each row checks its own program

    def commit_through(self, make_target, refused):
        elsewhere = tempfile.mkdtemp(prefix="elsewhere-", dir=DESKTOP.root)
        target = os.path.join(elsewhere, "history")
        make_target(target)
        before = os.lstat(target)
        content = None
        if stat.S_ISREG(before.st_mode):
            with open(target, "rb") as f:
                content = f.read()
        self.program = Program(DESKTOP, BIN_DIR, start=False)
        link = self.program.path("vexa_calc.hst")
        os.symlink(target, link)
        self.program.start()
        self.addCleanup(self.program.stop)
        self.person = Person(DESKTOP, self.program)
        self.started()
        self.type_expression("1+2")
        self.person.key("Return")
        if refused:
            # The first history save of a run that fails says so, once.
            box = self.person.window("Vexa Calculator", atspi.ROLE_ALERT)
            shown = os.path.join(os.path.realpath(self.program.dir), "vexa_calc.hst")
            self.person.find("Unable to write to %s." % shown, atspi.ROLE_LABEL, box)
            self.person.click(self.person.find("OK", atspi.ROLE_PUSH_BUTTON, box))
            self.person.gone("Vexa Calculator", atspi.ROLE_ALERT)
        # The history is saved before the result replaces the expression.
        self.wait_expression("3")
        self.assertTrue(self.program.alive(), "the program ended:\n" + self.program.stderr())
        # Still the same link, and no file of ours beside it or beside the target.
        self.assertEqual(os.readlink(link), target)
        self.assertEqual([n for n in os.listdir(self.program.dir) if "hst" in n], ["vexa_calc.hst"])
        # (But for the lock that saves of the file take beside it, which stays.)
        self.assertEqual([n for n in os.listdir(elsewhere) if n != ".history.lock"], ["history"])
        return target, before, content

    def test_only_the_users_own_regular_file_is_written_through(self):
        def lines(path, owner=None):
            with open(path, "w") as f:
                f.write("".join(line + "\n" for line in self.LINES))
            if owner is not None:
                os.chown(path, owner, owner)

        def device(path):
            try:
                os.mknod(path, stat.S_IFCHR | 0o666, os.makedev(1, 3))  # a null device
            except PermissionError:
                self.skipTest("no right to make device nodes here")

        # The user's own file was read at the start (its newest 32 lines), and the save
        # keeps 31 of them and the commit, with the program's line ends.
        written = history_bytes(self.LINES[-31:] + ["1+2"])
        rows = [
            # what the link points to, made by, needs root, the target's bytes after the commit
            ("the user's own file", lines, False, written),
            ("another user's file", lambda path: lines(path, self.OTHER_USER), True, None),
            ("a device node", device, True, None),
        ]
        for what, make_target, needs_root, expected in rows:
            with self.subTest(target=what):
                if needs_root and os.geteuid() != 0:
                    self.skipTest("only root makes another user's file or a device node")
                target, before, content = self.commit_through(make_target, expected is None)
                after = os.lstat(target)
                self.assertEqual((after.st_mode, after.st_uid, after.st_rdev),
                                 (before.st_mode, before.st_uid, before.st_rdev))
                if content is not None:
                    with open(target, "rb") as f:
                        self.assertEqual(f.read(), content if expected is None else expected)
                self.doCleanups()


class TwoCopies(Case):
    """Two copies of the program started from one directory, side by side, sharing its
    history and settings files."""

    def setUp(self):
        Case.setUp(self)
        self.copies = {"A": self.current()}
        self.program = Program(DESKTOP, BIN_DIR, beside=self.program)
        self.addCleanup(self.program.stop)
        self.person = Person(DESKTOP, self.program)
        self.started()
        self.copies["B"] = self.current()
        # Apart, so that a click meant for one never lands on the other.
        for name, y in (("A", 30), ("B", 400)):
            self.use(name)
            DESKTOP.xdotool("windowmove", self.wid, 20, y)
            wait_for("copy %s moved" % name,
                     lambda: self.person.extents(self.main)[:2] == (20, y))

    def current(self):
        return {name: getattr(self, name)
                for name in ("program", "person", "main", "wid", "expression", "result_boxes")}

    def use(self, name):
        """Makes the named copy the one the helpers act on, with its window active."""
        for attr, value in self.copies[name].items():
            setattr(self, attr, value)
        DESKTOP.xdotool("windowactivate", self.wid)
        self.person.focus_main()

    def tearDown(self):
        for name, copy in self.copies.items():
            self.assertTrue(copy["program"].alive(),
                            "copy %s ended:\n%s" % (name, copy["program"].stderr()))

    def test_alternate_commits_keep_every_entry_in_order(self):
        rows = [("A", "1+1", "2"), ("B", "2*3", "6"), ("A", "10-3", "7"), ("B", "4*4", "16")]
        entries = []
        for name, typed, taken in rows:
            with self.subTest(copy=name, expression=typed):
                self.use(name)
                self.type_expression(typed)
                self.person.key("Return")
                self.wait_expression(taken)
                entries.append(typed)
                wait_for("the history file to hold %r" % entries,
                         lambda: self.program.read("vexa_calc.hst") == history_bytes(entries))
        # Each copy's list took in, at its last commit, what the other had committed before.
        rows = [("B", "keyboard", entries), ("A", "click", entries[:3])]
        for name, opened_by, expected in rows:
            with self.subTest(copy=name, opened_by=opened_by):
                self.use(name)
                combo = self.person.find(role=atspi.ROLE_COMBO_BOX, root=self.main)
                if opened_by == "keyboard":
                    self.person.key("alt+Down")
                else:
                    x, y, w, h = self.person.extents(combo)
                    self.person.click_at(x + w - 8, y + h // 2)
                try:
                    drop_down = self.person.find(role=atspi.ROLE_LIST, root=combo)
                    wait_for("the drop-down to list %r" % expected,
                             lambda: [item.name for item in drop_down] == expected)
                    self.shot("two-copies-list-" + name)
                finally:  # an open list would take the next row's click
                    self.person.key("Escape")
                wait_for("the drop-down to close",
                         lambda: not self.person.find_all(role=atspi.ROLE_LIST, root=combo))

    def test_options_in_one_copy_keep_the_size_mode_the_other_chose(self):
        self.use("A")
        self.person.click(self.person.find("Max Size", atspi.ROLE_CHECK_BOX, self.main))
        wait_for("copy A's size mode in the file",
                 lambda: self.settings_now().get("CalculatorSize") == 2)
        self.use("B")
        # OK alone, then OK with a box changed, which shows that copy B has saved.
        for ticked in (None, "Minimize to tray"):
            with self.subTest(changed=ticked):
                self.person.click(self.button("Options"))
                dialog = self.person.window("Options")
                if ticked:
                    self.person.click(self.person.find(ticked, atspi.ROLE_CHECK_BOX, dialog))
                self.person.click(self.person.find("OK", atspi.ROLE_PUSH_BUTTON, dialog))
                self.person.gone("Options")
        wait_for("copy B's change in the file", lambda: self.settings_now().get("MinToTray") == 0)
        self.assertEqual(self.settings_now(), dict(DEFAULT_SETTINGS, MinToTray=0, CalculatorSize=2))


class ThreeCopies(Case):
    """Three copies on one data directory, committing different expressions at full speed
    and at the same time: the saves meet, and every commit ends up in the history file
    exactly once, each copy's in the order it made them."""

    settings = {"MaxHistorySize": 99}
    ROUNDS = 30

    def setUp(self):
        Case.setUp(self)
        self.copies = [(self.program, self.wid)]
        for _ in range(2):
            program = Program(DESKTOP, BIN_DIR, beside=self.program)
            self.addCleanup(program.stop)
            person = Person(DESKTOP, program)
            person.window(MAIN_NAME)
            self.copies.append((program, person.focus_main()))

    def tearDown(self):
        for program, _ in self.copies:
            self.assertTrue(program.alive(), "a copy ended:\n" + program.stderr())

    def test_every_commit_is_kept_once(self):
        # The keyboard has one focus, so keys typed in turn reach one copy at a time and
        # their saves never meet; here the server delivers each copy's keys to its window
        # (xdotool --window) from three senders at once. Numbers only: no key needs Shift.
        expected, senders = [], []
        for number, (_, wid) in enumerate(self.copies, 1):
            own = ["%d%03d" % (number, round_) for round_ in range(self.ROUNDS)]
            keys = []
            for typed in own:
                keys += ["ctrl+a"] + list(typed) + ["Return"]
            senders.append(subprocess.Popen(
                ["xdotool", "key", "--window", str(wid), "--delay", "0"] + keys, env=DESKTOP.env))
            expected += own
        for sender in senders:
            self.assertEqual(sender.wait(timeout=60), 0)

        def entries():
            return (self.program.read("vexa_calc.hst") or b"").decode().split("\r\n")[:-1]
        try:
            wait_for("all %d commits in the history file" % len(expected),
                     lambda: sorted(set(entries())) == sorted(expected))
        except AssertionError:
            self.fail("missing %r, unexpected %r" % (sorted(set(expected) - set(entries())),
                                                     sorted(set(entries()) - set(expected))))
        self.shot("three-copies")
        saved = entries()
        self.assertEqual(len(saved), len(expected), "an entry written twice")
        for number in range(1, len(self.copies) + 1):
            self.assertEqual([e for e in saved if e[0] == str(number)],
                             [e for e in expected if e[0] == str(number)])


class TakenBack(Case):
    """What Enter takes reads back as the same value, in every format and locale."""

    @classmethod
    def setUpClass(cls):
        cls.environment = comma_locale(DESKTOP)
        if cls.environment is None:
            raise unittest.SkipTest("no locale with a decimal comma can be made here")

    def test_enter_takes_a_result_that_evaluates_back_to_it(self):
        rows = [
            # format, typed, the result box (in the locale's form), what Enter puts
            ("Dec", "1/2", "0,5", "0.5"),
            ("Dec", "1234.5", "1234,5", "1234.5"),
            ("Hex", "-255", "-FF", "-0xFF"),
            ("Oct", "-8", "-10", "-0o10"),
            ("Bin", "-5", "-101", "-0b101"),
            ("Curr", "1234.5", "1.234,50 \u20ac", "1234.50"),
        ]
        typed = b""
        for item, text, shown, taken in rows:
            with self.subTest(format=item, expression=text):
                self.choose_format(item)
                self.type_expression(text)
                wait_for("the result %r" % shown, lambda: self.boxes()[0] == shown)
                if item == "Curr":
                    self.shot("taken-currency-comma")
                self.person.key("Return")
                self.wait_expression(taken)
                # The taken text evaluates again to what the box showed.
                self.assertEqual(self.boxes()[0], shown)
                typed += text.encode() + b"\r\n"
        # The history keeps what was typed.
        wait_for("the history file", lambda: self.program.read("vexa_calc.hst") == typed)


class CommandLine(unittest.TestCase):
    def test_help_version_and_an_unknown_option(self):
        rows = [
            # arguments, exit status, what standard output, standard error start with
            (["--help"], 0, "Usage: vexa_calc [OPTION]...\n", ""),
            (["--version"], 0, "vexa_calc (Vexa Calculator) ", ""),
            (["--frobnicate"], 2, "", "vexa_calc: unknown option --frobnicate\nUsage: vexa_calc"),
            # The toolkit's own options are taken out first.
            (["-platform", "offscreen", "extra"], 2, "", "vexa_calc: unexpected argument extra\n"),
        ]
        for argv, status, out, err in rows:
            with self.subTest(argv=argv):
                run = subprocess.run([os.path.join(BIN_DIR, "vexa_calc")] + argv, env=DESKTOP.env,
                                     cwd=DESKTOP.root, capture_output=True, timeout=30)
                self.assertEqual(run.returncode, status, run.stderr)
                self.assertTrue(run.stdout.decode().startswith(out), run.stdout)
                self.assertTrue(run.stderr.decode().startswith(err), run.stderr)
                self.assertEqual(bool(run.stdout), bool(out))


class Accessible(Case):
    """What a screen reader is told about the boxes and the tables."""

    def test_the_expression_box_keeps_its_name(self):
        self.person.type("6*7")
        self.wait_expression("6*7")
        combo = self.person.find(role=atspi.ROLE_COMBO_BOX, root=self.main)
        self.assertEqual(combo.name, "Expression")

    def test_typed_characters_are_heard(self):
        self.person.click(self.expression)
        _, since = self.person.inserted_into(self.expression)
        self.person.type("12+3")
        self.wait_expression("12+3")

        def heard():
            insertions, _ = self.person.inserted_into(self.expression, since)
            text = ""
            for offset, inserted in insertions:
                text = text[:offset] + inserted + text[offset:]
            return text
        wait_for("the typed characters in the text-changed events", lambda: heard() == "12+3")

    def test_an_edit_through_the_bus_is_evaluated(self):
        self.type_expression("2+3")
        self.wait_boxes(["5", "101", "5", "5", "5", "$5.00", "5"])
        editable = self.expression.queryEditableText()
        rows = [
            # the edit, the expression box and the result box after it
            (lambda: editable.insertText(3, "*4", 2), "2+3*4", "14"),
            (lambda: editable.deleteText(0, 2), "3*4", "12"),
            (lambda: editable.setTextContents("7-1"), "7-1", "6"),
        ]
        for edit, expression, result in rows:
            with self.subTest(expression=expression):
                self.assertTrue(edit())
                self.wait_expression(expression)
                wait_for("%s in the result box" % result,
                         lambda: self.person.text(self.result_boxes[0]) == result)

    def test_month_grids_and_the_character_table_are_tables_of_cells(self):
        self.person.click(self.button("Calendar"))
        calendar = self.person.window("Vexa Calendar")
        months = wait_for("twelve month tables",
                          lambda: (lambda t: len(t) == 12 and t)(
                              self.person.find_all(role=atspi.ROLE_TABLE, root=calendar)))
        self.assertEqual(months[0].name, "January")
        january = months[0].queryTable()
        self.assertEqual((january.nColumns, january.nRows), (7, 7))
        # The week starts on Monday; the first of January sits under its weekday.
        year = [int(label.name[5:]) for label in self.person.find_all(role=atspi.ROLE_LABEL, root=calendar)
                if re.fullmatch(r"Year \d+", label.name)][0]
        first = datetime.date(year, 1, 1).weekday()
        self.assertEqual([january.getAccessibleAt(0, c).name for c in range(7)],
                         ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"])
        cell = january.getAccessibleAt(1, first)
        self.assertEqual(cell.getRole(), atspi.ROLE_LIST_ITEM)
        self.assertTrue(cell.name.startswith(datetime.date(year, 1, 1).strftime("%A, January 1, %Y")),
                        cell.name)
        self.shot("calendar-tables")
        # Closed first: it lies over the tool buttons.
        self.person.close_window(self.person.x_window("Vexa Calendar"))
        self.person.gone("Vexa Calendar")

        self.person.click(self.button("Chars Map"))
        chars = self.person.window("Chars Map")
        self.person.find("Font", atspi.ROLE_COMBO_BOX, chars)
        table = self.person.find("Character table", atspi.ROLE_TABLE, chars).queryTable()
        self.assertEqual((table.nColumns, table.nRows), (17, 17))
        rows = [((0, 2), "1", atspi.ROLE_TABLE_COLUMN_HEADER),
                ((5, 0), "4", atspi.ROLE_TABLE_ROW_HEADER),
                ((5, 2), "A, code 65, hexadecimal 41", atspi.ROLE_LIST_ITEM)]
        for (row, column), name, role in rows:
            with self.subTest(row=row, column=column):
                cell = table.getAccessibleAt(row, column)
                self.assertEqual((cell.name, cell.getRole()), (name, role))
        self.shot("charmap-tables")

    def test_the_current_cell_is_heard_taking_the_focus(self):
        """A screen reader hears the cell that becomes current take the focus, by its name:
        on a click into the character table, on the keys that move on in it, on opening the
        calendar and on the keys that move on in a month."""
        def heard():
            last = self.person.last_focused()
            return last is not None and (last.getRole(), last.name)

        def hear(name):
            wait_for("the cell %r to take the focus" % name,
                     lambda: heard() == (atspi.ROLE_LIST_ITEM, name))

        def hear_day(day):
            """A day is named by its full date: "Friday, January 1, 2027"."""
            wait_for("the day %d to take the focus" % day,
                     lambda: heard() and heard()[0] == atspi.ROLE_LIST_ITEM
                     and re.search(r", \w+ %d, \d+" % day, heard()[1]))

        self.person.click(self.button("Chars Map"))
        chars = self.person.window("Chars Map")
        table = self.person.find("Character table", atspi.ROLE_TABLE, chars).queryTable()
        self.person.click(table.getAccessibleAt(5, 2))
        hear("A, code 65, hexadecimal 41")
        self.person.key("Right")
        hear("B, code 66, hexadecimal 42")
        self.person.key("Down")
        hear("R, code 82, hexadecimal 52")
        self.person.close_window(self.person.x_window("Chars Map"))
        self.person.gone("Chars Map")

        # The calendar opens with the focus in January, on today's day of the month: the day
        # before the click or the one read at the poll, should midnight pass in between.
        before = datetime.date.today().day
        self.person.click(self.button("Calendar"))
        self.person.window("Vexa Calendar")
        wait_for("today's cell to take the focus",
                 lambda: heard() and heard()[0] == atspi.ROLE_LIST_ITEM
                 and re.search(r"^\w+, January (%d|%d), \d+" % (before, datetime.date.today().day),
                               heard()[1]))
        self.person.key("Home")
        hear_day(1)
        self.person.key("Down")
        hear_day(8)
        self.shot("calendar-cell-focus")


def main():
    global BIN_DIR, SCREENSHOT_DIR
    BIN_DIR, SCREENSHOT_DIR = sys.argv[1], sys.argv[2]
    # The accessibility bindings warn of their own deprecated calls.
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2, warnings="ignore")


if __name__ == "__main__":
    main()
