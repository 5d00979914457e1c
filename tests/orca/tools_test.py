# SPDX-License-Identifier: MIT
# The secondary windows with a screen reader: the calendar, the character map, the about box
# and the help, each opened from the main window by keys and read as Orca speaks them.
#   tools_test.py BIN_DIR SCREENSHOT_DIR [unittest arguments]
import datetime
import os
import re
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "e2e"))

import orca_test  # noqa: E402
from harness import wait_for  # noqa: E402
from orca_test import Case  # noqa: E402


def setUpModule():
    orca_test.setUpModule()


def tearDownModule():
    orca_test.tearDownModule()


def long_date(day):
    """A day as the calendar names it in English: "Saturday, January 9, 2027"."""
    return "%s, %s %d, %d" % (day.strftime("%A"), day.strftime("%B"), day.day, day.year)


class ToolCase(Case):
    def open_from_menu(self, letter, title):
        """Opens a window by its item of the main window's menu, as keys do."""
        self.press("alt+m")
        wait_for("the menu", self.person.popups)
        self.press(letter)
        return self.person.window(title)

    def step(self, key, *texts):
        """Presses the key; Orca says each text, in that order, and no cell of a whole row."""
        self.press(key)
        said = orca_test.READER.hear("Orca to say %r" % (texts,), lambda lines: self.in_order(lines, texts))
        return said

    @staticmethod
    def spaced(text):
        """The text with its blanks as Orca 49 speaks them, where Orca 48 kept them as they
        stand: none before a punctuation mark, and a run of them as one."""
        return re.sub(r" ([,.:;!?])", r"\1", " ".join(text.split()))

    @classmethod
    def in_order(cls, lines, texts):
        said, at = cls.spaced(" | ".join(lines)), 0
        for text in texts:
            text = cls.spaced(text)
            at = said.find(text, at)
            if at < 0:
                return False
            at += len(text)
        return True


class Tools(ToolCase):
    def test_calendar_by_day_month_and_year(self):
        """Each day by its full date, today said; arrows over a month's edge, Page Down to the
        next month and Ctrl+Page Down to the next year, one day spoken each."""
        today = datetime.date.today()
        self.open_from_menu("c", "Vexa Calendar")
        orca_test.READER.hear_text(long_date(today) + ", today")
        # From the month's last day Right goes on into the next month.
        last = datetime.date(today.year, today.month % 12 + 1, 1) - datetime.timedelta(days=1)
        self.step("End", long_date(last))
        following = last + datetime.timedelta(days=1)
        said = self.step("Right", long_date(following))
        self.assertNotIn(long_date(following + datetime.timedelta(days=1)), " ".join(said))
        said = self.step("Down", long_date(following + datetime.timedelta(days=7)))
        # The date alone, closed with a period by Orca 48 and without by Orca 49.
        self.assertEqual([line.removesuffix(".") for line in said if ", %d" % following.year in line],
                         [long_date(following + datetime.timedelta(days=7))])
        day = following + datetime.timedelta(days=7)
        self.step("ctrl+Next", long_date(day.replace(year=day.year + 1)))
        day = day.replace(year=day.year + 1)
        month = day.replace(month=day.month % 12 + 1, year=day.year + (day.month == 12))
        self.step("Next", month.strftime("%B"), long_date(month))

    def test_character_and_its_code_and_the_font(self):
        """A character with its code in decimal and hexadecimal, never a header digit alone;
        the font box by its name and the font's."""
        self.open_from_menu("m", "Chars Map")
        orca_test.READER.hear_text("no character, code 0, hexadecimal 00")
        self.step("Right", "code 1, hexadecimal 01")
        said = self.step("Down", "code 17, hexadecimal 11")
        self.assertNotIn("code 18", " ".join(said))  # the cell alone, not its row
        for _ in range(3):
            self.press("Down")
        orca_test.READER.hear_text("code 65, hexadecimal 41")
        self.press("Right")
        orca_test.READER.hear_text("B, code 66, hexadecimal 42")
        self.step("Tab", "Font", "combo box", "DejaVu Sans Mono")
        # The next font, said as it is chosen in the closed box.
        box = self.person.find("Font", orca_test.atspi.ROLE_COMBO_BOX)
        shown = self.person.text(box)
        self.press("Down")
        chosen = wait_for("another font", lambda: self.person.text(box) != shown and self.person.text(box))
        orca_test.READER.hear_text(chosen)

    def test_about_box_lines_and_links(self):
        """The box read on opening; Tab reaches its three links, each said to be a link with
        where it goes."""
        self.open_from_menu("a", "Vexa Calculator  Version 1.02")
        lines = ("dialog", "Programm   : Calculator", "Version       : 1.02", "Free software by Vexa Soft",
                 "OK", orca_test.spoken_roles()[orca_test.atspi.ROLE_PUSH_BUTTON])
        orca_test.READER.hear("Orca to read the box", lambda said: self.in_order(said, lines))
        self.step("Tab", "Vexa Soft home page link", "https://www.example.org/")
        self.step("Tab", "Home Page link", "https://www.example.org/calculator/")
        self.step("Tab", "e-mail : vexa@example.org ,   calc@example.org link", "Send letter to me")
        self.step("Tab", "OK")

    def test_help_by_line_and_by_link(self):
        """The help opens in its text at the topic: Down reads it line by line, Tab goes from
        link to link saying each, Enter follows one; the topics list names its current item."""
        self.press("F1")
        orca_test.READER.hear_text("Help text")
        orca_test.READER.hear_text("document")
        self.step("Down", "Vexa Calculator evaluates what you type while you type it.")
        said = self.step("Down", "2+3*4 into the expression box")
        self.assertNotIn("Press Enter", " ".join(said))  # a line, not the paragraph
        self.step("Tab", "Entering expressions", "selected")
        self.step("Tab", "Numbers and radix literals", "selected")
        self.step("Return", "Numbers and radix literals")
        self.step("Down", "Decimal number")
        # Contents (Alt+C) puts the caret at the top; Shift+Tab goes on into the topics list,
        # which names the topic shown.
        self.press("alt+c")
        wait_for("the contents", lambda: self.person.find("Contents", orca_test.atspi.ROLE_LIST_ITEM))
        self.step("shift+Tab", "Help topics", "List with 13 items", "Contents")


def main():
    orca_test.BIN_DIR, orca_test.SCREENSHOT_DIR = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2, warnings="ignore")


if __name__ == "__main__":
    main()
