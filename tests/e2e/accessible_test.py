# SPDX-License-Identifier: MIT
# The program as a screen reader meets it, end to end on a private X server.
#   accessible_test.py BIN_DIR SCREENSHOT_DIR [unittest arguments]
import datetime
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import suite  # noqa: E402
from harness import atspi, wait_for  # noqa: E402
from suite import Case  # noqa: E402

DESKTOP = None


def setUpModule():
    global DESKTOP
    DESKTOP = suite.start_desktop()


tearDownModule = suite.stop_desktop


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


if __name__ == "__main__":
    suite.main()
