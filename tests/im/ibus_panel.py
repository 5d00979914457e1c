# SPDX-License-Identifier: MIT
# A stand-in for IBus's panel, the program that places the candidate window and shows the
# engine's mode and auxiliary text: it writes each rectangle the daemon passes on from the
# focused client (where a real panel would put its window below it), each mode and each
# auxiliary text the engine shows to standard output, one JSON line each.
#   ibus_panel.py  (started by ibus-daemon --panel, which gives it IBUS_ADDRESS)
import json
import sys

import gi

gi.require_version("IBus", "1.0")
from gi.repository import GLib, IBus  # noqa: E402


def say(what):
    print(json.dumps(what), flush=True)


class Panel(IBus.PanelService):
    def do_set_cursor_location(self, x, y, w, h):
        say({"x": x, "y": y, "width": w, "height": h})

    def do_update_auxiliary_text(self, text, visible):
        say({"auxiliary": text.get_text()})

    def do_focus_in(self, context):
        say({"focus": context})

    def do_register_properties(self, properties):
        index = 0
        while properties.get(index) is not None:
            self.do_update_property(properties.get(index))
            index += 1

    def do_update_property(self, prop):
        say({"property": prop.get_key(), "symbol": prop.get_symbol().get_text()})


def main():
    IBus.init()
    bus = IBus.Bus()
    if not bus.is_connected():
        sys.exit("no IBus daemon")
    loop = GLib.MainLoop()
    bus.connect("disconnected", lambda _: loop.quit())
    panel = Panel(connection=bus.get_connection(), object_path=IBus.PATH_PANEL)
    bus.request_name(IBus.SERVICE_PANEL, IBus.BusNameFlag.REPLACE_EXISTING)
    loop.run()
    del panel


if __name__ == "__main__":
    main()
