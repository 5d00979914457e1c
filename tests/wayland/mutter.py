# SPDX-License-Identifier: MIT
# mutter (GNOME's compositor) for the Wayland suite: nested, as a window on a private Xvfb, so
# that xdotool's keys and clicks reach its seat. It has no server-side title bars: Qt draws
# its own.
import os
import tempfile

import compositor

WIDTH, HEIGHT = compositor.WIDTH, compositor.HEIGHT


class Session(compositor.NestedSession):
    """mutter --nested on a private Xvfb; the programs run on its socket."""
    name = "mutter"
    output_window = r"\"mutter\""

    def command(self):
        # Its settings (dconf) in a directory of its own; the output the size of the Xvfb.
        home = tempfile.mkdtemp(prefix="mutter-", dir=self.root)
        self.dirs.append(home)
        self.socket_name = "vexa-mutter-%d-%d" % (os.getpid(), compositor.Session.count)
        # No animations: a window is screenshotted the moment it maps, and one that closes
        # leaves the screen at once.
        settings = os.path.join(home, "config", "glib-2.0", "settings")
        os.makedirs(settings)
        with open(os.path.join(settings, "keyfile"), "w") as f:
            f.write("[org/gnome/desktop/interface]\nenable-animations=false\n")
        size = "%dx%d" % (WIDTH * self.scale, HEIGHT * self.scale)
        env = dict(self.host_env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                   GSETTINGS_BACKEND="keyfile", MUTTER_DEBUG_DUMMY_MODE_SPECS=size + "@60")
        return ["mutter", "--nested", "--wayland", "--no-x11",
                "--wayland-display=" + self.socket_name], env

    def socket(self):
        return self.socket_in_runtime_dir(self.socket_name)
