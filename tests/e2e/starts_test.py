# SPDX-License-Identifier: MIT
# What one start leaves the next, copies side by side, and the command line, end to end
# on a private X server.
#   starts_test.py BIN_DIR SCREENSHOT_DIR [unittest arguments]
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import suite  # noqa: E402
from desktop import Program  # noqa: E402
from harness import DEFAULT_SETTINGS, atspi, wait_for  # noqa: E402
from person import MAIN_NAME, Person  # noqa: E402
from suite import BIN_DIR, Case, history_bytes  # noqa: E402

DESKTOP = None


def setUpModule():
    global DESKTOP
    DESKTOP = suite.start_desktop()


tearDownModule = suite.stop_desktop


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


if __name__ == "__main__":
    suite.main()
