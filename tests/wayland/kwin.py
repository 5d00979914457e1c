# SPDX-License-Identifier: MIT
# kwin (KDE Plasma's compositor) for the Wayland suite: on its X11 backend, as a window on a
# private Xvfb, so that xdotool's keys and clicks reach its seat; its title bars are drawn by
# the Breeze decoration (kwin-style-breeze), server-side.
import os
import re
import shutil
import subprocess
import tempfile

import compositor
import mutter
from harness import wait_for

WIDTH, HEIGHT = compositor.WIDTH, compositor.HEIGHT


class Session(mutter.Session):
    """kwin_wayland --x11-display on a private Xvfb; the programs run on its socket."""

    def __init__(self, desktop, shots, scale=1, xwayland=False):
        self.desktop = desktop
        self.root = desktop.root
        self.scale = scale
        self.screenshots = os.path.join(desktop.screenshots, shots)
        compositor.Session.count += 1
        self.host_env = dict(desktop.env)
        self.xvfb, self.host_env["DISPLAY"] = desktop.start_xvfb(
            "%dx%d" % (WIDTH * scale, HEIGHT * scale))
        self.home = tempfile.mkdtemp(prefix="kwin-", dir=self.root)
        # A copy of the program without its file capabilities, which a container's bounding
        # set may refuse at exec; kwin needs none of them here.
        program = os.path.join(self.home, "kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland"), program)
        socket = "vexa-kwin-%d-%d" % (os.getpid(), compositor.Session.count)
        # Painted by the CPU: the Xvfb offers no way for OpenGL to show kwin's frames.
        env = dict(self.host_env, HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                   KWIN_COMPOSE="Q")
        self.log = os.path.join(self.root, "kwin-%d.log" % compositor.Session.count)
        self.log_file = open(self.log, "wb")
        self.compositor = desktop.spawn(
            [program, "--x11-display", self.host_env["DISPLAY"], "--socket", socket,
             "--width", str(WIDTH * scale), "--height", str(HEIGHT * scale),
             "--scale", str(scale)], env=env, stdout=self.log_file, stderr=subprocess.STDOUT)
        path = os.path.join(desktop.env["XDG_RUNTIME_DIR"], socket)

        def ready():
            if self.compositor.poll() is not None:
                raise RuntimeError("kwin ended: " + self.compositor_log())
            return os.path.exists(path) and self._output_window()
        self.output = wait_for("kwin's window", ready)
        wait_for("kwin's window on the screen", lambda: self.viewable(self.output))
        self.env = dict(desktop.env, WAYLAND_DISPLAY=socket)
        self.host_env["WAYLAND_DISPLAY"] = socket
        self.xdotool("windowfocus", "--sync", self.output)

    def _output_window(self):
        out = subprocess.run(["xwininfo", "-root", "-children"], env=self.host_env,
                             capture_output=True, timeout=10).stdout.decode()
        found = re.search(r"^\s*(0x[0-9a-f]+) \"KDE Wayland Compositor", out, re.M)
        return found and found.group(1)
