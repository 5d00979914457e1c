# SPDX-License-Identifier: MIT
# The expression box under real input methods, typed through the X server: beside a stock
# QLineEdit of the same width in one small window (improbe), where every step is done in both
# and the two must come out alike, and in the calculator's own window.
#   im_test.py BIN_DIR SCREENSHOT_DIR GROUP
import json
import os
import subprocess
import sys
import threading
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.join(os.path.dirname(HERE), "e2e")]

import methods  # noqa: E402
from desktop import Desktop, Program  # noqa: E402
from harness import atspi, wait_for  # noqa: E402
from person import MAIN_NAME, Person  # noqa: E402

BIN_DIR = None
SCREENSHOT_DIR = None
DESKTOP = None
EDITS = ("stock", "box")


def setUpModule():
    global DESKTOP
    DESKTOP = Desktop(SCREENSHOT_DIR).start()
    for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
        os.environ[key] = DESKTOP.env[key]


def tearDownModule():
    if DESKTOP is not None:
        DESKTOP.stop()


class Probe:
    """The window with the box and the stock edit, both holding text at the start, and what
    it tells of them."""

    def __init__(self, env, text=""):
        self.log = open(os.path.join(DESKTOP.root, "improbe.log"), "ab")
        self.proc = subprocess.Popen([os.path.join(BIN_DIR, "improbe"), text], env=env,
                                     stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=self.log)
        self.text = text
        self.switched_on = False
        self.told = []
        self.lock = threading.Lock()
        threading.Thread(target=self._read, daemon=True).start()
        self.where = wait_for("the probe's window placed", lambda: (
            lambda found: len(found) == 3 and found)({t["widget"]: t for t in self.said() if "widget" in t}))

    def _read(self):
        for line in self.proc.stdout:
            with self.lock:
                self.told.append(json.loads(line))

    def said(self, edit=None, key=None):
        with self.lock:
            return [t for t in self.told if (edit is None or t.get("edit") == edit)
                    and (key is None or key in t)]

    def state(self, edit):
        """The edit's text and caret."""
        told = self.said(edit, "text")
        return (told[-1]["text"], told[-1]["cursor"]) if told else (self.text, len(self.text))

    def focus(self):
        told = self.said(key="focus")
        return told[-1]["focus"] if told else None

    def pending(self, edit):
        told = self.said(edit, "preedit")
        return told[-1]["preedit"] if told else ""

    def taken(self, edit):
        """The edit's text and caret once the input method's last event left nothing pending
        and what it committed, if anything, is in the edit; None before."""
        told = self.said(edit)
        events = [i for i, t in enumerate(told) if "preedit" in t]
        if not events or told[events[-1]]["preedit"]:
            return None
        if told[events[-1]]["commit"] and not any("text" in t for t in told[events[-1] + 1:]):
            return None
        return self.state(edit)

    def rect(self, widget):
        w = self.where[widget]
        return w["x"], w["y"], w["width"], w["height"]

    def click(self, widget, dx=None):
        """A click dx pixels into the widget (in the middle without dx; from the right edge
        for a negative dx), half way down."""
        x, y, w, h = self.rect(widget)
        DESKTOP.xdotool("mousemove", x + (w // 2 if dx is None else dx % w), y + h // 2, "click", 1)

    def pixels(self, edit):
        x, y, w, h = self.rect(edit)
        return DESKTOP.x(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, x, y), "rgb:-"],
                         check=True)

    def settled(self, edit):
        """The edit's pixels once it has drawn what the input method told it last, and
        neither heard nor drew anything more while two looks saw the same."""
        def same():
            told = self.said(edit)
            last = max((i for i, t in enumerate(told) if "preedit" in t), default=-1)
            if not any("painted" in t for t in told[last + 1:]):
                return None
            first, second = self.pixels(edit), self.pixels(edit)
            return first == second and len(self.said(edit)) == len(told) and first
        return wait_for("the %s edit's drawing to settle" % edit, same)

    def save(self, edit, name):
        os.makedirs(SCREENSHOT_DIR, exist_ok=True)
        path = os.path.join(SCREENSHOT_DIR, name + ".png")
        x, y, w, h = self.rect(edit)
        DESKTOP.x(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, x, y), path], check=True)
        return path

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            self.proc.wait(timeout=10)
        self.log.close()


class SideBySide(unittest.TestCase):
    """Each step done in the stock edit and then in the box, under one input method and
    engine; the subclasses name them and what the engine makes of the words typed."""

    method = None  # started once for the class
    word = None  # typed while composing: (keys, the pending text they leave, what it commits)
    after_sin = None  # keys typed after the function button, and the text they end with
    # A conversion with segments: keys, the pending text they leave, the engine's auxiliary text
    # then (where it has one), and the keys of each step.
    conversion = None
    stock_commits_on_click = True
    auxiliary = None  # what the engine shows beside the pending text once it has every key

    @classmethod
    def start_method(cls):
        raise NotImplementedError

    @classmethod
    def setUpClass(cls):
        cls.method = cls.start_method()

    @classmethod
    def tearDownClass(cls):
        cls.method.stop()

    def probe(self, text=""):
        # What the input method tells from here on is of this window.
        mark = self.method.mark()
        probe = Probe(dict(DESKTOP.env, **self.method.client_env), text)
        probe.mark = mark
        self.addCleanup(probe.stop)
        return probe

    def focus(self, probe, edit, dx=-6):
        """A click into the edit, near its right end unless told otherwise; the first in the
        window switches the input method on, as for a window it has not seen."""
        probe.click(edit, dx)
        wait_for("the keyboard in the %s edit" % edit, lambda: probe.focus() == edit)
        if not probe.switched_on:
            probe.switched_on = True
            self.method.switch_on(probe.mark, DESKTOP)

    def compose(self, probe, edit):
        keys, pending, _ = self.word
        DESKTOP.xdotool("type", "--delay", "30", keys)
        if self.auxiliary:
            # Its pending text can read the same before the last key has reached it.
            wait_for("the engine to have all of %s" % keys, lambda: self.method.auxiliary() == self.auxiliary)
        wait_for("%r pending in the %s edit" % (pending, edit), lambda: probe.pending(edit) == pending)

    def test_a_click_beside_the_pending_text_commits_it_where_it_stands(self):
        probe = self.probe("123456")
        committed = "123456" + self.word[2]
        for edit in EDITS if self.stock_commits_on_click else ("box",):
            with self.subTest(edit=edit):
                self.focus(probe, edit)
                self.compose(probe, edit)
                probe.click(edit, 3)  # left of the 1
                # The box commits on every release. Qt 6.8's IBus client drops the text, as on
                # a move of the keyboard, where the engine has it cleared then (the default of
                # both engines): the stock edit is no reference there.
                ends = [(committed, 0)] if edit == "box" else [(committed, 0), ("123456", 0)]
                seen = []
                try:
                    wait_for("the pending text committed where it was, the caret at the click",
                             lambda: seen.append(probe.state(edit)) or seen[-1] in ends)
                except AssertionError:
                    self.fail("the %s edit holds %r, not %r" % (edit, seen[-1], (committed, 0)))
                if seen[-1] != (committed, 0):
                    self.skipTest("the toolkit's stock edit drops the pending text on a click beside it here")

    def test_a_click_on_the_pending_text_is_the_input_methods(self):
        probe = self.probe()
        ends = {}
        for edit in EDITS:
            self.focus(probe, edit)
            self.compose(probe, edit)
            probe.click(edit, 12)  # on the first pending character
            # What the input method does with it: IBus and Fcitx 5 commit the pending text, or
            # drop it where the engine has it cleared on a move of the keyboard.
            ends[edit] = wait_for("the pending text in the %s edit taken" % edit, lambda: probe.taken(edit))
        self.assertEqual(ends["box"], ends["stock"])

    def test_a_function_button_drops_the_pending_text(self):
        probe = self.probe("2+")
        keys, expected = self.after_sin
        for edit in EDITS:
            with self.subTest(edit=edit):
                self.focus(probe, edit)
                self.compose(probe, edit)
                probe.click("sin")
                wait_for("Sin(2+) in the %s edit" % edit, lambda: probe.state(edit)[0] == "Sin(2+)")
                DESKTOP.xdotool("type", "--delay", "30", keys)
                DESKTOP.xdotool("key", "Return")
                wait_for("%r in the %s edit" % (expected, edit), lambda: probe.state(edit)[0] == expected)

    def test_pending_text_drawn_as_the_stock_edit_draws_it(self):
        """Each step of a conversion: its segments, the one being converted highlighted, and
        the caret where the input method puts it or hidden."""
        keys, pending, auxiliary, steps = self.conversion
        probe = self.probe()
        shots = {}
        for edit in EDITS:
            self.focus(probe, edit)
            DESKTOP.xdotool("type", "--delay", "30", keys)
            if auxiliary:
                wait_for("the engine to have all of %s" % keys, lambda: self.method.auxiliary() == auxiliary)
            wait_for("%r pending in the %s edit" % (pending, edit), lambda: probe.pending(edit) == pending)
            shots[edit] = []
            for step in steps:
                seen = len(probe.said(edit, "preedit"))
                if step:
                    DESKTOP.xdotool("key", step)
                    wait_for("the input method's answer to %s" % step,
                             lambda: len(probe.said(edit, "preedit")) > seen)
                shots[edit].append(probe.settled(edit))
                probe.save(edit, "%s-%d-%s" % (type(self).__name__, len(shots[edit]), edit))
            DESKTOP.xdotool("key", "Escape", "Escape", "Escape")
        for step, box, stock in zip(steps, shots["box"], shots["stock"]):
            with self.subTest(step=step or "typed"):
                self.assertTrue(box == stock, "the box draws otherwise than the stock edit")

    def test_candidates_below_the_whole_line(self):
        probe = self.probe()
        where = {}
        for edit in EDITS:
            self.focus(probe, edit)
            x, y, _, _ = probe.rect(edit)
            seen = len(self.method.cursor_rectangles())
            self.compose(probe, edit)

            # Where the input method is told the cursor is, once composing.
            def told():
                rects = self.method.cursor_rectangles()[seen:]
                return rects and (rects[-1][0] - x, rects[-1][1] - y, rects[-1][2], rects[-1][3])
            if edit == "stock":
                where[edit] = wait_for("the stock edit's cursor rectangle", told)
            else:
                wait_for("the box's cursor rectangle %r, as the stock edit's" % (where["stock"],),
                         lambda: told() == where["stock"])
            DESKTOP.xdotool("key", "Escape", "Escape")


class IBusJapanese(SideBySide):
    word = ("keisan", "けいさn", "けいさn")
    after_sin = ("ka", "Sin(2+)か")
    conversion = ("kyouhaiitenkidesu", "きょうはいいてんきです", None, (None, "space", "Right", "Right"))

    @classmethod
    def start_method(cls):
        ibus = methods.IBus(DESKTOP)
        if not ibus.has("anthy"):
            raise unittest.SkipTest("no IBus Japanese engine (ibus-anthy)")
        # It starts in direct input, as Debian configures it.
        ibus.engine("anthy", "あ", "ctrl+j")
        return ibus


class IBusChinese(SideBySide):
    # One syllable: on a click some moments after "jisuan", the engine at times still commits
    # what it had after "jisu", in the stock edit as in the box.
    auxiliary = "zhong |"
    word = ("zhong", "中", "中")
    after_sin = ("ka", "Sin(2+)ka")
    conversion = ("jisuanqi", "计算器", "ji suan qi |", (None, "Left", "Left"))

    @classmethod
    def start_method(cls):
        ibus = methods.IBus(DESKTOP)
        if not ibus.has("libpinyin"):
            raise unittest.SkipTest("no IBus Chinese engine (ibus-libpinyin)")
        ibus.engine("libpinyin", "中")
        return ibus


class FcitxCases(SideBySide):
    # Under Fcitx 5.0 a stock edit drops its pending text on a click beside it or on it, and
    # tells no cursor rectangle while composing: the box commits it, as under IBus, and the
    # other two have no stock behaviour to compare with here.
    stock_commits_on_click = False
    test_a_click_on_the_pending_text_is_the_input_methods = None
    test_candidates_below_the_whole_line = None

    @classmethod
    def start_method(cls):
        return methods.Fcitx(DESKTOP, cls.im)

    def test_hints_unchanged_while_the_cursor_moves(self):
        """What the edit tells the input method it is (its capabilities, hidden text among
        them) stays as it was while the caret moves."""
        probe = self.probe("12345")
        sent = {}
        for edit in EDITS:
            self.focus(probe, edit)
            capabilities = len(self.method.capabilities())
            rects = self.method.cursor_rectangles()
            DESKTOP.xdotool("key", "--delay", "20", "Left", "Left", "Home", "Right", "End")
            # The caret's last move told: back where it was.
            wait_for("the caret at the end of the %s edit told again" % edit, lambda: (
                lambda now: len(now) > len(rects) + 1 and now[-1] == rects[-1])(self.method.cursor_rectangles()))
            sent[edit] = self.method.capabilities()[capabilities:]
        self.assertEqual(sent["box"], sent["stock"])


class FcitxJapanese(FcitxCases):
    im = "anthy"
    word = ("keisan", "けいさn", "けいさn")
    after_sin = ("ka", "Sin(2+)か")
    conversion = ("kyouhaiitenkidesu", "きょうはいいてんきです", None, (None, "space", "Right", "Right"))


class FcitxChinese(FcitxCases):
    im = "pinyin"
    word = ("jisuan", "ji suan", "ji suan")
    after_sin = ("ka", "Sin(2+)ka")
    conversion = ("jisuanqi", "ji suan qi", None, (None, "Left", "Left"))


class IBusWindow(unittest.TestCase):
    """The calculator's own window under IBus with its Chinese engine."""

    @classmethod
    def setUpClass(cls):
        cls.method = IBusChinese.start_method()

    @classmethod
    def tearDownClass(cls):
        cls.method.stop()

    def setUp(self):
        mark = self.method.mark()
        self.program = Program(DESKTOP, BIN_DIR, env=self.method.client_env)
        self.addCleanup(self.program.stop)
        self.person = Person(DESKTOP, self.program)
        self.main = self.person.window(MAIN_NAME)
        self.person.focus_main()
        combo = self.person.find("Expression", atspi.ROLE_COMBO_BOX, self.main)
        self.expression = self.person.find("", atspi.ROLE_TEXT, combo)
        self.result = self.person.find("Result", atspi.ROLE_TEXT, self.main)
        self.method.switch_on(mark, DESKTOP)

    def tearDown(self):
        self.assertTrue(self.program.alive(), "the program ended:\n" + self.program.stderr())

    def wait_expression(self, expected):
        seen = []
        try:
            wait_for("the expression box to read %r" % expected,
                     lambda: seen.append(self.person.text(self.expression)) or seen[-1] == expected)
        except AssertionError:
            self.fail("the expression box reads %r, not %r" % (seen[-1], expected))

    def start_composing(self, text, left):
        """Types "zhong" with the caret left moves from the end of text; the pending text
        once drawn."""
        self.assertTrue(self.expression.queryEditableText().setTextContents(text))
        self.wait_expression(text)
        self.person.click(self.expression)
        self.person.key("End", *["Left"] * left)
        edit = self.expression.queryText()
        wait_for("the caret %d from the end" % left, lambda: edit.caretOffset == len(text) - left)
        x, y, _, h = edit.getCharacterExtents(len(text) - left, self.person.atspi.DESKTOP_COORDS)
        if left == 0:  # past the last character
            x, y, _, h = edit.getCharacterExtents(len(text) - 1, self.person.atspi.DESKTOP_COORDS)
            x += 10

        def right_of_caret():
            return DESKTOP.x(["import", "-window", "root", "-crop", "40x%d+%d+%d" % (h, x + 2, y), "rgb:-"])
        before = right_of_caret()
        self.person.type("zhong")
        wait_for("the engine to have all of zhong", lambda: self.method.auxiliary() == "zhong |")
        wait_for("the pending text drawn at the caret", lambda: right_of_caret() != before)
        # It is not the box's text until committed.
        self.assertEqual(self.person.text(self.expression), text)
        return edit

    def test_pending_text_drawn_at_the_caret_and_committed_there(self):
        self.start_composing("12+34", 2)
        DESKTOP.screenshot("im-window-chinese-pending")
        self.person.key("space")
        self.wait_expression("12+\u4e2d34")
        wait_for("the result of the committed text",
                 lambda: self.person.text(self.result) == "Undefinite function or parameter")

    def test_a_click_beside_the_pending_text_commits_it_where_it_stands(self):
        edit = self.start_composing("12+34", 2)
        x, y, _, h = edit.getCharacterExtents(0, self.person.atspi.DESKTOP_COORDS)
        self.person.click_at(x + 1, y + h // 2)
        self.wait_expression("12+\u4e2d34")
        wait_for("the caret where clicked", lambda: edit.caretOffset == 0)

    def test_a_function_button_drops_the_pending_text(self):
        self.start_composing("2+", 0)
        self.person.click(self.person.find("Sin", atspi.ROLE_PUSH_BUTTON, self.main))
        self.wait_expression("Sin(2+)")
        # With "zhong" still pending, the digit would choose its first candidate.
        self.person.type("1")
        self.wait_expression("Sin(2+)1")


def main():
    global BIN_DIR, SCREENSHOT_DIR
    BIN_DIR, SCREENSHOT_DIR = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2, warnings="ignore")


if __name__ == "__main__":
    main()
