# SPDX-License-Identifier: MIT
# The calculator's StatusNotifierItem on an X desktop whose panel is a StatusNotifier host
# (the Wayland suite's watcher, with a host of its own): what the item tells the host, and
# the menu a host asks for with ContextMenu(x, y), opened at that point each time.
#   tray_item_test.py BIN_DIR SCREENSHOT_DIR [unittest arguments]
import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from desktop import Desktop, Program  # noqa: E402
from harness import settings_file, wait_for  # noqa: E402
from person import MAIN_NAME, Person  # noqa: E402

WATCHER = os.path.join(os.path.dirname(HERE), "wayland", "sni_watcher.py")
ITEM = "org.kde.StatusNotifierItem"
DBUSMENU = "com.canonical.dbusmenu"
TRAY_MENU = ["Restore", "About", "Calendar", "Chars Map", "Exit"]

BIN_DIR = None
SCREENSHOT_DIR = None
DESKTOP = None


def setUpModule():
    global DESKTOP
    DESKTOP = Desktop(SCREENSHOT_DIR).start()
    for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
        os.environ[key] = DESKTOP.env[key]


def tearDownModule():
    if DESKTOP is not None:
        DESKTOP.stop()


class ItemCase(unittest.TestCase):
    """The program with the item hidden in the tray when asked, and the bus to reach it."""
    env = None

    def setUp(self):
        import dbus
        self.start_watcher()
        self.bus = dbus.bus.BusConnection(DESKTOP.env["DBUS_SESSION_BUS_ADDRESS"])
        self.program = Program(DESKTOP, BIN_DIR, {"vexa_calc.ini": settings_file(MinToTray=1)}, env=self.env)
        self.addCleanup(self.program.stop)
        self.person = Person(DESKTOP, self.program)
        self.person.window(MAIN_NAME)
        self.wid = self.person.focus_main()

    def start_watcher(self, *options):
        watcher = DESKTOP.spawn(["/usr/bin/python3", WATCHER, *options], stdout=subprocess.PIPE)
        self.addCleanup(DESKTOP.stop_tray, watcher)
        self.assertEqual(watcher.stdout.readline().strip(), b"ready")
        watcher.stdout.close()

    def items(self):
        """The list of the watcher that owns the name now."""
        watcher = self.bus.get_object("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher")
        return list(watcher.Get("org.kde.StatusNotifierWatcher", "RegisteredStatusNotifierItems",
                                     dbus_interface="org.freedesktop.DBus.Properties"))

    def hidden_in_the_tray(self):
        DESKTOP.xdotool("windowminimize", self.wid)
        wait_for("the window to leave the screen", lambda: not self.person.mapped(self.wid))
        name, path = wait_for("the item", self.items)[0].split("/", 1)
        return self.bus.get_object(name, "/" + path)

    def prop(self, item, name):
        return item.Get(ITEM, name, dbus_interface="org.freedesktop.DBus.Properties")


class NotifierItem(ItemCase):
    def test_the_item_names_the_program(self):
        item = self.hidden_in_the_tray()
        self.assertEqual(self.prop(item, "Title"), "Vexa Calculator")
        self.assertEqual(self.prop(item, "ToolTip")[2], "Vexa Calculator")
        self.assertEqual(self.prop(item, "Id"), "vexa_calc")
        self.assertFalse(self.prop(item, "ItemIsMenu"))
        # The picture a panel draws when it has no icon theme entry to look up.
        sizes = [(int(w), int(h), len(pixels)) for w, h, pixels in self.prop(item, "IconPixmap")]
        self.assertIn((22, 22, 22 * 22 * 4), sizes)
        # The menu answers for a property an item leaves out with the protocol's default.
        menu = self.bus.get_object(item.bus_name, str(self.prop(item, "Menu")))
        _, (root, _, children) = menu.GetLayout(0, 1, [], dbus_interface=DBUSMENU)
        first = int(children[0][0])
        self.assertEqual(menu.GetProperty(first, "icon-name", dbus_interface=DBUSMENU), "")
        self.assertTrue(menu.GetProperty(first, "visible", dbus_interface=DBUSMENU))
        # No ids asks for every item: the root, then each item as the layout has it.
        every = menu.GetGroupProperties([], ["label"], dbus_interface=DBUSMENU)
        _, (_, _, labelled) = menu.GetLayout(0, 1, ["label"], dbus_interface=DBUSMENU)
        self.assertEqual([(int(id), props.get("label")) for id, props in every],
                         [(0, None)] + [(int(child[0]), child[1].get("label")) for child in labelled])
        self.assertEqual(every[-1][1]["label"], "_Exit")
        item.Activate(0, 0, dbus_interface=ITEM)
        wait_for("the window back", lambda: self.person.mapped(self.wid))
        wait_for("the item to go", lambda: self.items() == [])

    def test_a_watcher_taking_over_learns_of_the_item(self):
        self.hidden_in_the_tray()
        # The name passes from one watcher to the next with no moment without an owner, and
        # the new one has a host at once: the window stays hidden, so the icon must be there.
        self.start_watcher("--replace")
        name, path = wait_for("the item in the new watcher", self.items)[0].split("/", 1)
        self.assertFalse(self.person.mapped(self.wid))
        self.bus.get_object(name, "/" + path).Activate(0, 0, dbus_interface=ITEM)
        wait_for("the window back", lambda: self.person.mapped(self.wid))

    def test_context_menu_opens_at_the_point_given_every_time(self):
        item = self.hidden_in_the_tray()
        # Corners of a panel at each edge of the 1024x768 screen, and one in the middle.
        for x, y in ((980, 4), (20, 30), (500, 400), (4, 600), (700, 200)):
            with self.subTest(at=(x, y)):
                item.ContextMenu(x, y, dbus_interface=ITEM)
                menu = wait_for("the menu", lambda: self.person.popups() and self.person.popups()[0])
                names = [m.name for m in self.person.find_all(role=self.person.atspi.ROLE_MENU_ITEM,
                                                              root=menu)]
                self.assertEqual(names, TRAY_MENU)
                box = self.person.extents(menu)
                # From the point given, moved left only as far as it takes to stay on the screen.
                self.assertEqual(box[:2], (min(x, 1024 - box[2]), y))
                if (x, y) == (500, 400):
                    DESKTOP.screenshot("tray-item-menu")
                self.person.key("Escape")
                wait_for("the menu to close", lambda: not self.person.popups())
        self.assertTrue(self.program.alive(), self.program.stderr())


class ScaledNotifierItem(ItemCase):
    """The program drawn at twice the size: the host's point is in the screen's pixels."""
    env = {"QT_SCALE_FACTOR": "2"}

    def test_context_menu_opens_at_the_point_given(self):
        item = self.hidden_in_the_tray()
        item.ContextMenu(600, 300, dbus_interface=ITEM)
        wait_for("the menu", self.person.popups)

        def dark(x, y):  # the root window's, where no window is
            return DESKTOP.x(["import", "-window", "root", "-crop", "1x1+%d+%d" % (x, y), "-depth", "8",
                              "rgb:-"]) == b"\0\0\0"
        # Read off the screen: the toolkit's accessible places are in its own pixels or the
        # screen's, depending on its release.
        wait_for("the menu's corner at the point", lambda: not dark(600, 300))
        DESKTOP.screenshot("tray-item-menu-scaled")
        self.assertTrue(dark(599, 300) and dark(600, 299))


if __name__ == "__main__":
    BIN_DIR, SCREENSHOT_DIR = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2, warnings="ignore")
