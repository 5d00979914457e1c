# SPDX-License-Identifier: MIT
# The calculator with a screen reader: the real program on a private X server, driven by keys
# through the server, with Orca on the same buses, and checked by what Orca says.
#   orca_test.py BIN_DIR SCREENSHOT_DIR [unittest arguments]
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "e2e"))

from desktop import Desktop, Program  # noqa: E402
from harness import atspi, settings_file  # noqa: E402
from person import MAIN_NAME, Person  # noqa: E402
from screenreader import ScreenReader  # noqa: E402

BIN_DIR = None
SCREENSHOT_DIR = None
DESKTOP = None
READER = None


def spoken_roles():
    """What Orca says for each role, by the accessibility library's constant (English, as the
    desktop's C locale has it). Orca 43 says "push button", later releases "button"."""
    return {atspi.ROLE_PUSH_BUTTON: "button", atspi.ROLE_COMBO_BOX: "combo box",
            atspi.ROLE_RADIO_BUTTON: "radio button", atspi.ROLE_TOGGLE_BUTTON: "toggle button",
            atspi.ROLE_CHECK_BOX: "check box"}


def setUpModule():
    global DESKTOP, READER
    DESKTOP = Desktop(SCREENSHOT_DIR).start()
    # pyatspi connects to the buses named here when it is first imported.
    for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
        os.environ[key] = DESKTOP.env[key]
    READER = ScreenReader(DESKTOP)


def tearDownModule():
    if READER is not None:
        READER.stop()
    if DESKTOP is not None:
        DESKTOP.stop()


class Case(unittest.TestCase):
    settings = None  # changes to the program's default settings
    history = None  # the history file to start with

    def setUp(self):
        # A fresh Orca for every run of the program: Orca hears no keys once one has ended.
        READER.start()
        self.addCleanup(READER.stop)
        settings = getattr(getattr(self, self._testMethodName), "settings", self.settings)
        files = {"vexa_calc.ini": settings_file(**settings)} if settings else {}
        if self.history is not None:
            files["vexa_calc.hst"] = self.history
        self.program = Program(DESKTOP, BIN_DIR, files)
        self.addCleanup(self.program.stop)
        self.person = Person(DESKTOP, self.program)
        self.main = self.person.window(MAIN_NAME)
        self.person.focus_main()
        # Orca has taken the window when it names the box that has the focus.
        READER.hear_text("Expression")
        READER.mark()

    def tearDown(self):
        self.assertTrue(self.program.alive(), "the program ended:\n" + self.program.stderr())

    def press(self, *keys):
        READER.mark()
        self.person.key(*keys)

    def hear(self, text):
        """Waits for Orca to say text since the last key; gives all it said since."""
        return READER.hear_text(text)

    def tab_cycle(self):
        """Tabs once round the window: each stop, as (accessible, its role, what Orca said
        for it), until the focus is back where it started."""
        roles = spoken_roles()
        first = self.person.last_focused()
        stops = []
        while True:
            READER.mark()
            taken = self.person.focus_moves("Tab")[0]
            role = taken.getRole()
            if role == atspi.ROLE_TEXT and taken.parent.getRole() == atspi.ROLE_COMBO_BOX:
                taken, role = taken.parent, atspi.ROLE_COMBO_BOX
            name = taken.name
            self.assertTrue(name, "a stop of no name, role %s" % role)
            said = READER.hear("Orca to say %r with its role" % name,
                               lambda lines: name in " ".join(lines) and roles[role] in " ".join(lines))
            stops.append((taken, role, said))
            if taken == first or (first is not None and first.parent == taken) or len(stops) > 60:
                return stops


class Tabs(Case):
    """Every control Tab reaches in each size is spoken with its name and role; the result
    box is no stop."""

    def cycle_reaches_every_button(self):
        stops = self.tab_cycle()
        reached = {stop[0].name for stop in stops}
        buttons = [b.name for b in self.person.find_all(role=atspi.ROLE_PUSH_BUTTON, root=self.main)
                   if b.getState().contains(atspi.STATE_FOCUSABLE)]
        self.assertTrue(buttons)
        self.assertEqual([b for b in buttons if b not in reached], [])
        self.assertNotIn("Result", reached)
        return reached

    def test_minimal_size(self):
        self.assertEqual(self.cycle_reaches_every_button(), {"Expression", "Take the result"})
    test_minimal_size.settings = {"CalculatorSize": 0}

    def test_medium_size(self):
        reached = self.cycle_reaches_every_button()
        self.assertTrue({"Cos", "ArcTan", "Menu", "Copy", "Result format Decimal (Float)"} <= reached, reached)

    def test_maximal_size(self):
        self.assertIn("Vexa-Soft", self.cycle_reaches_every_button())
    test_maximal_size.settings = {"CalculatorSize": 2}


def lines_with(said, text):
    return [line for line in said if text in line]


class Results(Case):
    """Results and errors are said once the typing pauses, without moving the focus."""

    def test_result_once_the_typing_pauses_and_on_ctrl_r(self):
        self.person.type("2+3*4")
        self.hear("14")
        said = READER.quiet()
        # Said once, and none of the results on the way (2, 5).
        self.assertEqual(len(lines_with(said, "14")), 1, said)
        self.assertEqual(lines_with(said, "5"), [], said)
        # The focus stayed in the expression box: nothing named it again.
        self.assertEqual(lines_with(said, "Expression"), [], said)
        self.press("ctrl+r")
        self.hear("Result: 14")

    def test_an_error_is_said_and_enter_says_why_nothing_was_taken(self):
        for expression, message in (("1/0", "Division by 0"), ("sqrt(-1)", "Argument SQRT(x) must be >= 0")):
            with self.subTest(expression):
                self.press("ctrl+a", "BackSpace")
                READER.mark()
                self.person.type(expression)
                self.hear(message)
                self.press("Return")
                self.hear("No result to take: " + message)

    def test_a_new_format_says_its_value_with_its_name_once(self):
        self.person.type("255")
        self.hear("255")
        # Past the take-the-result button and the 25 function buttons.
        self.press(*["Tab"] * 27)
        # Orca says the value, the item's description, after its name and role, at times in
        # an utterance of its own.
        said = READER.hear("the first format with its value",
                           lambda said: lines_with(said, "selected radio button") and lines_with(said, "255"))
        self.assertEqual(len(lines_with(said, "Result format")), 1, said)
        self.assertTrue(lines_with(said, "Decimal (Float)") and lines_with(said, "255"), said)
        for key, name, value in (("Down", "Hexadecimal", "FF"), ("Down", "Currency", "$255.00"),
                                 ("Up", "Hexadecimal", "FF")):
            self.press(key)
            said = self.hear(value)
            self.assertEqual(len(lines_with(said, "Result format " + name)), 1, said)
        # Chosen from the result's menu, the focus stays, and the value is said with the name.
        self.press("shift+Tab")
        self.hear("Xor")
        READER.mark()
        self.person.click(self.person.find("Result", atspi.ROLE_LABEL, self.main))
        self.hear("Hexadecimal")  # the menu opens on the format chosen
        self.press("Up", "Up", "Up", "Return")
        self.hear("Binary: 11111111")


class Commands(Case):
    """Each command key says what it did; lists and menus say their current item as they
    open."""

    history = b"1+1\r\n2+2\r\n"

    def test_each_command_key_says_what_it_did(self):
        self.person.type("6*7")
        self.hear("42")
        for keys, heard in ((("ctrl+1",), "Minimal Size"), (("ctrl+3",), "Max Size"),
                            (("ctrl+p",), "Keypad hidden"), (("ctrl+p",), "Keypad shown"),
                            (("ctrl+2",), "Medium Size"), (("alt+c",), "Copied: 42")):
            with self.subTest(keys):
                self.press(*keys)
                said = self.hear(heard)
                self.assertEqual(len(lines_with(READER.quiet(0.5), heard)), 1, said)
        self.assertEqual(self.person.clipboard(), "42")

    def test_the_history_and_the_menus_open_on_their_current_item(self):
        self.press("alt+Down")
        self.hear("2+2")  # the newest entry
        self.press("Escape")
        self.hear("Expression")
        self.press("ctrl+a", "BackSpace")
        self.person.type("1+1")
        self.hear("2")
        self.press("alt+Down")
        self.hear("1+1")  # the entry in the box
        self.press("Escape")
        self.hear("Expression")
        self.press("alt+m")
        self.hear("About")


def main():
    global BIN_DIR, SCREENSHOT_DIR
    BIN_DIR, SCREENSHOT_DIR = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2, warnings="ignore")


if __name__ == "__main__":
    main()
