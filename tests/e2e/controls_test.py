# SPDX-License-Identifier: MIT
# The main window's menus, sizes, keys and focus end to end, on a private X server.
#   controls_test.py BIN_DIR SCREENSHOT_DIR [unittest arguments]
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import suite  # noqa: E402
from harness import atspi, wait_for  # noqa: E402
from suite import Case, FORMAT_ITEMS  # noqa: E402

DESKTOP = None


def setUpModule():
    global DESKTOP
    DESKTOP = suite.start_desktop()


tearDownModule = suite.stop_desktop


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


if __name__ == "__main__":
    suite.main()
