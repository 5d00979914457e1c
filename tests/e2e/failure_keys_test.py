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
        on its connection to the server."""
        os.kill(self.program.proc.pid, signal.SIGSTOP)
        try:
            yield
        finally:
            os.kill(self.program.proc.pid, signal.SIGCONT)

    def wait_expression(self, expected):
        """Waits for the text, and fails with the text the box last read."""
        seen = []

        def reads():
            seen[:] = [self.person.text(self.expression)]
            return seen[0] == expected
        try:
            wait_for("the expression box to read %r" % expected, reads)
        except AssertionError:
            self.fail("the expression box reads %r, not %r\n%s" % (seen[0] if seen else None, expected, self.program.stderr()))

    def failure_box(self):
        box = self.person.window("Vexa Calculator", atspi.ROLE_ALERT)
        self.person.find("Floating point overflow.", atspi.ROLE_LABEL, box)
        return box

    def test_keys_sent_before_the_box_reach_the_expression_box_those_after_go_to_the_box(self):
        self.person.click(self.expression)
        with self.busy():
            # The program reads the keys in parts and evaluates after each part, and Enter
            # evaluates at once: a failure comes up with keys still waiting. The pointer
            # query is answered only once the server has handled every key before it on the
            # same connection, so all of them wait for the program when it goes on.
            DESKTOP.xdotool("key", "--delay", 15, *TOO_LARGE, "Return", "plus", "2", "getmouselocation")
        self.failure_box()
        self.wait_expression(TOO_LARGE + "+2")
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
        self.assertIsNone(self.program.read("vexa_calc.hst"))


def main():
    global BIN_DIR, SCREENSHOT_DIR
    BIN_DIR, SCREENSHOT_DIR = sys.argv[1], sys.argv[2]
    # The accessibility bindings warn of their own deprecated calls.
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2, warnings="ignore")


if __name__ == "__main__":
    main()
