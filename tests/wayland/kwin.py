# SPDX-License-Identifier: MIT
# kwin (KDE Plasma's compositor) for the Wayland suite: on its X11 backend, as a window on a
# private Xvfb, so that xdotool's keys and clicks reach its seat; its title bars are drawn by
# the Breeze decoration (kwin-style-breeze), server-side.
import os
import shutil
import tempfile

import compositor

WIDTH, HEIGHT = compositor.WIDTH, compositor.HEIGHT


class Session(compositor.NestedSession):
    """kwin_wayland --x11-display on a private Xvfb; the programs run on its socket."""
    name = "kwin"
    output_window = r"\"KDE Wayland Compositor"

    def command(self):
        home = tempfile.mkdtemp(prefix="kwin-", dir=self.root)
        self.dirs.append(home)
        # A copy of the program without its file capabilities, which a container's bounding
        # set may refuse at exec; kwin needs none of them here.
        program = os.path.join(home, "kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland"), program)
        self.socket_name = "vexa-kwin-%d-%d" % (os.getpid(), compositor.Session.count)
        # Painted by the CPU: the Xvfb offers no way for OpenGL to show kwin's frames.
        env = dict(self.host_env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                   KWIN_COMPOSE="Q")
        return [program, "--x11-display", self.host_env["DISPLAY"], "--socket", self.socket_name,
                "--width", str(WIDTH * self.scale), "--height", str(HEIGHT * self.scale),
                "--scale", str(self.scale)], env

    def socket(self):
        return self.socket_in_runtime_dir(self.socket_name)
