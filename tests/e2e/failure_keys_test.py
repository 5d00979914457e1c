# SPDX-License-Identifier: MIT
# Keys typed while the program is busy and a floating-point failure box comes up on the way:
# those the server had already sent reach the expression box, in order; only the keys typed
# once the box is shown go to the box.
#   failure_keys_test.py BIN_DIR SCREENSHOT_DIR [unittest arguments]
import contextlib
import os
import signal
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import Desktop, Program  # noqa: E402
from harness import atspi, wait_for  # noqa: E402
from person import MAIN_NAME, Person  # noqa: E402

BIN_DIR = None
SCREENSHOT_DIR = None
DESKTOP = None

BOXES = ("Result", "Binary", "Octal", "Decimal", "Hexadecimal", "Currency", "Custom")
# Forty digits and more are past the largest number the calculator holds.
TOO_LARGE = "1" * 70


def setUpModule():
    global DESKTOP
    DESKTOP = Desktop(SCREENSHOT_DIR).start()
    # pyatspi connects to the buses named here when it is first imported.
    for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
        os.environ[key] = DESKTOP.env[key]


def tearDownModule():
    if DESKTOP is not None:
        DESKTOP.stop()


class FailureKeys(unittest.TestCase):
    def setUp(self):
        self.program = Program(DESKTOP, BIN_DIR)
        self.addCleanup(self.program.stop)
        self.person = Person(DESKTOP, self.program)
        main = self.person.window(MAIN_NAME)
        self.person.focus_main()
        combo = self.person.find("Expression", atspi.ROLE_COMBO_BOX, main)
        self.expression = self.person.find("", atspi.ROLE_TEXT, combo)
        self.result_boxes = [self.person.find(name, atspi.ROLE_TEXT, main) for name in BOXES]

    def tearDown(self):
        self.assertTrue(self.program.alive(), "the program ended:\n" + self.program.stderr())

    @contextlib.contextmanager
    def busy(self):
        """The program held, as a loaded machine holds it, while the keys typed meanwhile wait
        on its connection to the server; it reads them all once it goes on."""
        os.kill(self.program.proc.pid, signal.SIGSTOP)
        try:
            yield
        finally:
            os.kill(self.program.proc.pid, signal.SIGCONT)

    def failure_box(self):
        box = self.person.window("Vexa Calculator", atspi.ROLE_ALERT)
        self.person.find("Floating point overflow.", atspi.ROLE_LABEL, box)
        return box

    def test_keys_queued_behind_a_failing_enter_reach_the_expression_box(self):
        self.person.click(self.expression)
        with self.busy():
            # Enter evaluates the digits before it at once; the failure it meets comes up
            # with "+2" still waiting.
            self.person.type(TOO_LARGE)
            self.person.key("Return")
            self.person.type("+2")
        self.failure_box()
        wait_for("the keys typed before the box in the expression box",
                 lambda: self.person.text(self.expression) == TOO_LARGE + "+2")
        # Once the box has the keyboard, keys go to it: the digit changes nothing, Enter
        # closes it.
        box_window = self.person.x_window("Vexa Calculator")
        wait_for("the box to have the keyboard",
                 lambda: DESKTOP.x(["xdotool", "getactivewindow"]).strip() == str(box_window).encode())
        DESKTOP.screenshot("failure-keys-box")
        self.person.type("3")
        self.person.key("Return")
        self.person.gone("Vexa Calculator", atspi.ROLE_ALERT)
        self.assertEqual(self.person.text(self.expression), TOO_LARGE + "+2")
        self.assertEqual([self.person.text(box) for box in self.result_boxes],
                         ["Floating point overflow"] + ["Error"] * 6)
        self.assertEqual(len(self.person.windows("Vexa Calculator", atspi.ROLE_ALERT)), 0)
        self.assertIsNone(self.program.read("vexa_calc.hst"))


def main():
    global BIN_DIR, SCREENSHOT_DIR
    BIN_DIR, SCREENSHOT_DIR = sys.argv[1], sys.argv[2]
    # The accessibility bindings warn of their own deprecated calls.
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2, warnings="ignore")


if __name__ == "__main__":
    main()
