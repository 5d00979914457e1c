# SPDX-License-Identifier: MIT
# mutter (GNOME's compositor) for the Wayland suite: nested, as a window on a private Xvfb, so
# that xdotool's keys and clicks reach its seat. It has no server-side title bars: Qt draws
# its own.
import os
import re
import shutil
import subprocess
import tempfile

import compositor
from harness import wait_for

WIDTH, HEIGHT = compositor.WIDTH, compositor.HEIGHT


class Session(compositor.Session):
    """mutter --nested on a private Xvfb; the programs run on its socket."""

    def __init__(self, desktop, shots, scale=1, xwayland=False):
        self.desktop = desktop
        self.root = desktop.root
        self.scale = scale
        self.screenshots = os.path.join(desktop.screenshots, shots)
        compositor.Session.count += 1
        self.host_env = dict(desktop.env)
        self.xvfb, self.host_env["DISPLAY"] = desktop.start_xvfb(
            "%dx%d" % (WIDTH * scale, HEIGHT * scale))
        # Its settings (dconf) in a directory of its own; the output the size of the Xvfb.
        self.home = tempfile.mkdtemp(prefix="mutter-", dir=self.root)
        socket = "vexa-mutter-%d-%d" % (os.getpid(), compositor.Session.count)
        # No animations: a window is screenshotted the moment it maps, and one that closes
        # leaves the screen at once.
        settings = os.path.join(self.home, "config", "glib-2.0", "settings")
        os.makedirs(settings)
        with open(os.path.join(settings, "keyfile"), "w") as f:
            f.write("[org/gnome/desktop/interface]\nenable-animations=false\n")
        env = dict(self.host_env, HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                   GSETTINGS_BACKEND="keyfile",
                   MUTTER_DEBUG_DUMMY_MODE_SPECS="%dx%d@60" % (WIDTH * scale, HEIGHT * scale))
        self.log = os.path.join(self.root, "mutter-%d.log" % compositor.Session.count)
        self.log_file = open(self.log, "wb")
        self.compositor = desktop.spawn(["mutter", "--nested", "--wayland", "--no-x11",
                                         "--wayland-display=" + socket], env=env,
                                        stdout=self.log_file, stderr=subprocess.STDOUT)
        path = os.path.join(desktop.env["XDG_RUNTIME_DIR"], socket)

        def ready():
            if self.compositor.poll() is not None:
                raise RuntimeError("mutter ended: " + self.compositor_log())
            return os.path.exists(path) and self._output_window()
        self.output = wait_for("mutter's window", ready)
        wait_for("mutter's window on the screen", lambda: self.viewable(self.output))
        self.env = dict(desktop.env, WAYLAND_DISPLAY=socket)
        self.host_env["WAYLAND_DISPLAY"] = socket
        self.xdotool("windowfocus", "--sync", self.output)

    def _output_window(self):
        out = subprocess.run(["xwininfo", "-root", "-children"], env=self.host_env,
                             capture_output=True, timeout=10).stdout.decode()
        found = re.search(r"^\s*(0x[0-9a-f]+) \"mutter\"", out, re.M)
        return found and found.group(1)

    def viewable(self, window):
        """Mapped: only then can it take the X focus."""
        return "IsViewable" in subprocess.run(["xwininfo", "-id", window], env=self.host_env,
                                              capture_output=True, timeout=10).stdout.decode()

    def compositor_log(self):
        try:
            with open(self.log, errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    weston_log = compositor_log

    def screenshot(self, name):
        """The output as the Xvfb beneath shows it, as <screenshots>/name.png."""
        os.makedirs(self.screenshots, exist_ok=True)
        target = os.path.join(self.screenshots, name + ".png")
        subprocess.run(["import", "-window", "root", target], env=self.host_env, timeout=20,
                       check=True, capture_output=True)
        return target

    def stop(self):
        self.desktop.stop_process(self.compositor)
        self.desktop.stop_process(self.xvfb)
        self.log_file.close()
        shutil.rmtree(self.home, ignore_errors=True)
