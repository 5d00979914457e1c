# SPDX-License-Identifier: MIT
# The calculator on an X server with no window manager, where nobody hands the keyboard on
# when a window closes: what the program does itself to keep it.
#   bare_test.py BIN_DIR SCREENSHOT_DIR [unittest arguments]
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import Desktop, Program  # noqa: E402
from harness import atspi, wait_for  # noqa: E402
from person import MAIN_NAME, MAIN_TITLE, Person  # noqa: E402

BIN_DIR = None
SCREENSHOT_DIR = None
DESKTOP = None


class BareDesktop(Desktop):
    def set_up(self):
        self.env["DISPLAY"] = self.start_xvfb("1024x768")[1]
        self.start_buses()


def setUpModule():
    global DESKTOP
    DESKTOP = BareDesktop(SCREENSHOT_DIR).start()
    for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
        os.environ[key] = DESKTOP.env[key]


def tearDownModule():
    if DESKTOP is not None:
        DESKTOP.stop()


class NoWindowManager(unittest.TestCase):
    def test_the_expression_box_has_the_keyboard_after_a_message_closes(self):
        program = Program(DESKTOP, BIN_DIR)
        self.addCleanup(program.stop)
        person = Person(DESKTOP, program)
        main = person.window(MAIN_NAME)
        combo = person.find("Expression", atspi.ROLE_COMBO_BOX, main)
        expression = person.find("", atspi.ROLE_TEXT, combo)
        # With nobody to give it the keyboard, the person gives it to the window.
        DESKTOP.xdotool("windowfocus", "--sync", person.x_window(MAIN_TITLE))
        person.type("ROUND(3E9)")
        box = person.window("Vexa Calculator", atspi.ROLE_ALERT)
        person.find("Invalid floating point operation.", atspi.ROLE_LABEL, box)
        person.key("Return")
        person.gone("Vexa Calculator", atspi.ROLE_ALERT)
        person.key("BackSpace")
        wait_for("the key typed after the message to reach the box",
                 lambda: person.text(expression) == "ROUND(3E9")
        self.assertTrue(program.alive(), program.stderr())


if __name__ == "__main__":
    BIN_DIR, SCREENSHOT_DIR = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2, warnings="ignore")
