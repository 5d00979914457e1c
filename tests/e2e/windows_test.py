# SPDX-License-Identifier: MIT
# The tray, the options dialog, the tools, placement on a scaled screen and the languages
# end to end, on a private X server.
#   windows_test.py BIN_DIR SCREENSHOT_DIR [unittest arguments]
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import suite  # noqa: E402
from desktop import Program  # noqa: E402
from harness import DEFAULT_SETTINGS, atspi, wait_for  # noqa: E402
from person import MAIN_NAME, Person  # noqa: E402
from suite import BIN_DIR, Case  # noqa: E402

DESKTOP = None


def setUpModule():
    global DESKTOP
    DESKTOP = suite.start_desktop()


tearDownModule = suite.stop_desktop


class Tray(Case):
    """Minimising with and without the setting, with and without a notification area."""

    def start(self, min_to_tray, tray):
        self.tray = DESKTOP.start_tray() if tray else None
        if self.tray:
            self.addCleanup(DESKTOP.stop_tray, self.tray)
        self.settings = {"MinToTray": int(min_to_tray)}
        Case.setUp(self)

    def setUp(self):
        pass  # each case starts the program after its notification area

    def tearDown(self):
        pass  # a case may run several programs, and the last one ends through Exit

    def minimise(self):
        DESKTOP.xdotool("windowminimize", self.wid)

    def test_minimise_stays_on_the_task_bar_without_the_setting_or_a_tray(self):
        for min_to_tray, tray in ((False, True), (True, False)):
            with self.subTest(min_to_tray=min_to_tray, tray=tray):
                self.start(min_to_tray, tray)
                self.minimise()
                wait_for("the window to be iconic", lambda: self.person.iconic(self.wid))
                self.assertTrue(self.person.on_task_bar(self.wid))
                self.assertEqual(self.person.tray_icons(), [])
                self.doCleanups()

    def hidden_in_the_tray(self):
        self.minimise()
        wait_for("the tray icon", self.person.tray_icons)
        wait_for("the window to leave the task bar",
                 lambda: not self.person.mapped(self.wid) and not self.person.on_task_bar(self.wid))
        return self.settled_icon()

    def settled_icon(self):
        """The icon's place once two reads in a row agree: on a loaded machine the
        notification area may map the icon before it has laid it out."""
        last = []

        def settled():
            icons, previous = self.person.tray_icons(), last[:]
            last[:] = icons
            return icons and icons == previous and icons[0]
        return wait_for("the tray icon to settle", settled, interval=0.2)

    def restored(self):
        wait_for("the window back", lambda: self.person.mapped(self.wid)
                 and self.person.on_task_bar(self.wid) and not self.person.iconic(self.wid))
        wait_for("the tray icon to go", lambda: not self.person.tray_icons())

    def tray_menu(self, icon):
        x, y, w, h = icon
        self.person.click_at(x + w // 2, y + h // 2, button=3)
        return self.popup("Exit")

    def test_tray_killed_while_hidden_shows_the_window(self):
        self.start(True, True)
        self.hidden_in_the_tray()
        self.tray.kill()
        self.restored()
        self.assertTrue(self.program.alive())

    def test_tray_started_late_is_used(self):
        self.start(True, False)
        self.minimise()
        wait_for("the window to be iconic", lambda: self.person.iconic(self.wid))
        self.assertTrue(self.person.on_task_bar(self.wid))
        DESKTOP.xdotool("windowactivate", self.wid)
        wait_for("the window back", lambda: self.person.mapped(self.wid))
        self.tray = DESKTOP.start_tray()
        self.addCleanup(DESKTOP.stop_tray, self.tray)
        self.hidden_in_the_tray()

    def test_tray_click_and_the_tray_menu(self):
        self.start(True, True)
        icon = self.hidden_in_the_tray()
        self.shot("tray-icon")
        x, y, w, h = icon
        self.person.click_at(x + w // 2, y + h // 2)
        self.restored()
        # The expression box has the focus again: typing goes on there.
        self.person.type("6*7")
        self.wait_boxes(["42", "101010", "52", "42", "2A", "$42.00", "1A"])

        menu = self.tray_menu(self.hidden_in_the_tray())
        self.assertEqual([i for i in self.menu_items(menu) if i],
                         ["Restore", "About", "Calendar", "Chars Map", "Exit"])
        self.shot("tray-menu")
        self.choose(menu, "Restore")
        self.restored()

        menu = self.tray_menu(self.hidden_in_the_tray())
        self.ends_program = True
        self.choose(menu, "Exit")
        self.assertEqual(self.program.proc.wait(timeout=10), 0)


class Options(Case):
    def open_options(self):
        self.person.click(self.button("Options"))
        return self.person.window("Options")

    def test_accepting_writes_the_settings_and_escape_changes_nothing(self):
        before = wait_for("the settings file", lambda: self.program.read("vexa_calc.ini"))
        self.open_options()
        self.person.click(self.person.find("Minimize to tray", atspi.ROLE_CHECK_BOX))
        self.person.key("Escape")
        self.person.gone("Options")
        self.assertEqual(self.program.read("vexa_calc.ini"), before)

        dialog = self.open_options()
        tray = self.person.find("Minimize to tray", atspi.ROLE_CHECK_BOX, dialog)
        self.person.click(tray)
        wait_for("the box unticked",
                 lambda: not tray.getState().contains(self.person.atspi.STATE_CHECKED))
        self.person.click(self.person.find("Base for custom numeric system", atspi.ROLE_SPIN_BUTTON, dialog))
        self.person.key("ctrl+a")
        self.person.type("16")
        self.person.click(self.person.find("Maximum expressions history size", atspi.ROLE_SPIN_BUTTON, dialog))
        self.person.key("ctrl+a")
        self.person.type("150")
        self.shot("options")
        # Enter with the focus still in the box: the value is brought into its range.
        self.person.key("Return")
        self.person.gone("Options")
        wait_for("the new settings", lambda: self.settings_now() == dict(
            DEFAULT_SETTINGS, MinToTray=0, MaxHistorySize=99, CustomBase=16))
        # The new base shows at the next evaluation.
        self.type_expression("255")
        self.wait_boxes(["255", "11111111", "377", "255", "FF", "$255.00", "FF"])


    def test_the_dialog_shows_at_one_place_every_time(self):
        places = []
        for showing in range(3):
            with self.subTest(showing=showing + 1):
                self.open_options()
                dialog = self.person.x_window("Options")

                def centred():
                    # The client area on the middle of the 1024x768 screen, to the pixel
                    # that rounding leaves.
                    x, y, w, h = self.person.client_geometry(dialog)
                    return abs(2 * x + w - 1024) <= 1 and abs(2 * y + h - 768) <= 1 and (x, y, w, h)
                places.append(wait_for("the dialog centred", centred))
                if showing == 2:
                    self.shot("options-third")
                self.person.key("Escape")
                self.person.gone("Options")
        self.assertEqual(places, places[:1] * 3)


class Tools(Case):
    def test_calendar_and_character_map_open_beside_the_main_window(self):
        rows = [("Calendar", "Vexa Calendar", (593, 395)), ("Chars Map", "Chars Map", (538, 348))]
        for button, title, size in rows:
            with self.subTest(window=title):
                self.person.click(self.button(button))
                self.person.window(title)
                tool = self.person.x_window(title)
                self.assertEqual(self.person.client_geometry(tool)[2:], size)
                mx, my = self.person.frame_origin(self.wid)
                wait_for("%s at the main window +30,+30" % title,
                         lambda: self.person.frame_origin(tool) == (mx + 30, my + 30))
                self.shot("tool-" + button.lower().replace(" ", ""))
                # Moved away (below the tool buttons it covered), it comes back to its place
                # at the next opening.
                DESKTOP.xdotool("windowmove", tool, 0, 560)
                wait_for("the move", lambda: self.person.frame_origin(tool) != (mx + 30, my + 30))
                DESKTOP.xdotool("windowactivate", self.wid)
                self.person.click(self.button(button))
                wait_for("%s back at +30,+30" % title,
                         lambda: self.person.frame_origin(tool) == (mx + 30, my + 30))
                self.shot("tool-" + button.lower().replace(" ", "") + "-back")
                self.person.close_window(tool)
                wait_for("%s to close" % title, lambda: not self.person.mapped(tool))

    def test_about_links_reach_the_opener_with_one_argument(self):
        self.person.click(self.button("About"))
        about = self.person.window("Vexa Calculator  Version 1.02")
        self.shot("about")
        picture = self.person.find("Vexa Soft home page", root=about)
        home = self.person.find("Home Page", root=about)
        mail = [m for m in self.person.find_all(role=atspi.ROLE_LINK, root=about)
                if m.name.startswith("e-mail : ")][0]
        addresses = [a.strip() for a in mail.name[len("e-mail : "):].split(",")]
        rows = [
            (picture, [picture.description]),
            (home, [home.description]),
            (mail, ["mailto:" + ",".join(addresses)]),
        ]
        expected = []
        for link, argv in rows:
            with self.subTest(link=link.name):
                self.assertTrue(argv[0], "the link names no address")
                self.person.click(link)
                expected.append(argv)
                wait_for("the opener started with %r" % argv,
                         lambda: DESKTOP.opener_calls() == expected)
        # The box stays open until it is closed.
        self.assertTrue(self.person.windows("Vexa Calculator  Version 1.02"))
        self.person.key("Return")
        self.person.gone("Vexa Calculator  Version 1.02")

    def test_help_opens_at_its_contents(self):
        self.person.click(self.button("Help"))
        viewer = self.person.window("Vexa Calculator Help")
        text = self.person.find("Help text", root=viewer)
        wait_for("the contents page", lambda: self.person.text(text).lstrip().startswith("Contents"))
        self.shot("help")


class ScaleOneAndAHalf(Case):
    """At scale 1.5 the 1024 by 768 screen holds 682 by 512 of the windows' pixels: the main
    window fits at its medium size, not at its largest; the calendar fits only where put."""
    environment = {"QT_SCALE_FACTOR": "1.5"}

    def frame(self, wid):
        x, y = self.person.frame_origin(wid)
        cx, cy, w, h = self.person.client_geometry(wid)
        return x, y, cx + w - x, cy + h - y

    def test_a_window_that_fits_opens_inside_the_screen_one_that_does_not_at_its_corner(self):
        self.person.key("ctrl+3")  # Max Size
        wait_for("the largest size", lambda: self.person.client_geometry(self.wid)[2] > 1024)
        # (The frame's one-pixel border is two thirds of the toolkit's pixel: it may round.)
        wait_for("the main window's corner at the screen's left edge",
                 lambda: (lambda x, y, w, h: 0 <= x <= 1 and y >= 0)(*self.frame(self.wid)))
        self.person.key("ctrl+2")  # Medium Size
        wait_for("the medium size", lambda: self.person.client_geometry(self.wid)[2] < 1024)
        # The accessibility bus tells the toolkit's own pixels, two thirds of the screen's.
        x, y, w, h = self.person.extents(self.button("Calendar"))
        self.person.click_at(int(1.5 * (x + w / 2)), int(1.5 * (y + h / 2)))
        self.person.window("Vexa Calendar")
        calendar = self.person.x_window("Vexa Calendar")

        def inside():
            x, y, w, h = self.frame(calendar)
            return x >= 0 and y >= 0 and x + w <= 1024 and y + h <= 768
        wait_for("the calendar inside the screen", inside)
        self.shot("scale-one-and-a-half-calendar")


class Languages(Case):
    """The program in each language of its translations: started with LANGUAGE set, its main
    window, expression box and result box read through the accessibility bus in the words
    of that language, and the window mirrored where the language reads from the right."""
    RIGHT_TO_LEFT = ("ar", "he")
    ends_program = True  # each run is checked and stopped within the case

    def setUp(self):
        pass  # each language starts a run of its own

    @staticmethod
    def translation(ts, context, source):
        import xml.etree.ElementTree as ElementTree
        for block in ElementTree.parse(ts).getroot().iter("context"):
            if block.findtext("name") == context:
                for message in block.iter("message"):
                    if message.findtext("source") == source:
                        return message.findtext("translation")
        raise AssertionError("%s: no %s %r" % (ts, context, source))

    def test_each_language_speaks_its_words_and_reads_from_its_side(self):
        sources = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")
        languages = sorted(name[len("vexa_calc_"):-len(".qm")]
                           for name in os.listdir(os.path.join(BIN_DIR, "translations")))
        self.assertGreaterEqual(len(languages), 20)
        for language in languages:
            with self.subTest(language=language):
                ts = os.path.join(sources, "vexa_calc_%s.ts" % language)
                words = [self.translation(ts, *key) for key in (
                    ("Application", "Vexa Calculator"), ("TMathCalcDlg", "Expression"),
                    ("TMathCalcDlg", "Result"))]
                self.assertNotIn(MAIN_NAME, words[:1])
                # The translations beside the program, as an installed one has them.
                program = Program(DESKTOP, BIN_DIR, None, {"LANGUAGE": language}, start=False)
                shutil.copytree(os.path.join(BIN_DIR, "translations"), program.path("translations"))
                program.start()
                try:
                    person = Person(DESKTOP, program)
                    main = person.window(words[0])
                    expression = person.extents(person.find(words[1], atspi.ROLE_COMBO_BOX, main))
                    result = person.extents(person.find(words[2], atspi.ROLE_TEXT, main))
                    if language in self.RIGHT_TO_LEFT:
                        self.assertGreater(expression[0], result[0])
                        DESKTOP.screenshot("language_%s" % language)
                    else:
                        self.assertLess(expression[0], result[0])
                    self.assertTrue(program.alive(), program.stderr())
                finally:
                    program.stop()


if __name__ == "__main__":
    suite.main()
