# SPDX-License-Identifier: MIT
# Typing, evaluating and committing end to end: the real program on a private X server, driven
# through the server as a person drives it, and read through the accessibility bus and screenshots.
#   e2e_test.py BIN_DIR SCREENSHOT_DIR [unittest arguments]
import os
import stat
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import suite  # noqa: E402
from desktop import Program, comma_locale  # noqa: E402
from harness import atspi, wait_for  # noqa: E402
from person import Person  # noqa: E402
from suite import BIN_DIR, Case, history_bytes  # noqa: E402

DESKTOP = None


def setUpModule():
    global DESKTOP
    DESKTOP = suite.start_desktop()


tearDownModule = suite.stop_desktop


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


if __name__ == "__main__":
    suite.main()
