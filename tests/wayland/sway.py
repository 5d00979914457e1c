# SPDX-License-Identifier: MIT
# sway for the Wayland suite: on its X11 backend inside a private Xvfb, so that xdotool's keys
# and clicks reach its seat, run as an unprivileged user (sway refuses root), with a panel
# (waybar, or sway's own swaybar) as the tray's host, started and ended by the cases.
import json
import os
import pwd
import re
import subprocess
import tempfile

import compositor
from harness import wait_for

# The user sway runs as where the suite runs as root; made on first use, kept for the next run.
USER = "vexa-e2e"
WIDTH, HEIGHT = compositor.WIDTH, compositor.HEIGHT
# The program's windows' app_id, as the tree lists it.
APP_ID = "org.example.VexaCalculator"

SWAY_CONFIG = """xwayland disable
output * bg #303030 solid_color
focus_follows_mouse no
default_border normal
# The bar's program is started by the suite, with its session bus: sway's own start of it
# is a no-op.
bar {
    id tray
    position top
    swaybar_command true
    tray_output *
}
"""

# waybar with its tray alone: nothing that reads sway's state or the machine's.
WAYBAR_CONFIG = {"layer": "top", "position": "top", "height": 30, "modules-right": ["tray"],
                 "tray": {"icon-size": 22, "spacing": 4}}


def user_ids():
    """The uid and gid to run sway as: this user's own, or the test user's where this is root."""
    if os.getuid() != 0:
        return os.getuid(), os.getgid()
    try:
        entry = pwd.getpwnam(USER)
    except KeyError:
        subprocess.run(["useradd", "--system", "--no-create-home", "--shell", "/usr/sbin/nologin",
                        USER], check=True, capture_output=True, timeout=30)
        entry = pwd.getpwnam(USER)
    return entry.pw_uid, entry.pw_gid


class Session(compositor.NestedSession):
    """sway on a private Xvfb; the programs run as this user on its socket."""
    name = "sway"
    # The output's window, unnamed, the Xvfb's only child.
    output_window = r"\(has no name\): \(\)"

    def __init__(self, desktop, shots, scale=1, xwayland=False):
        self.panel = None
        super().__init__(desktop, shots, scale, xwayland)

    def command(self):
        uid, gid = user_ids()
        # The runtime directory belongs to sway's user; this user reaches it as root does, or
        # as its owner.
        self.run_dir = tempfile.mkdtemp(prefix="vexa-sway-")
        self.dirs.append(self.run_dir)
        config = os.path.join(self.run_dir, "config")
        with open(config, "w") as f:
            f.write(SWAY_CONFIG + "output * mode %dx%d scale %d\n" % (
                WIDTH * self.scale, HEIGHT * self.scale, self.scale))
        os.chmod(self.run_dir, 0o700)
        os.chown(self.run_dir, uid, gid)
        os.chown(config, uid, gid)
        sway_env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.run_dir,
                    "XDG_RUNTIME_DIR": self.run_dir, "DISPLAY": self.host_env["DISPLAY"],
                    "WLR_BACKENDS": "x11", "WLR_RENDERER": "pixman", "WLR_X11_OUTPUTS": "1",
                    "WLR_LIBINPUT_NO_DEVICES": "1"}
        argv = ["sway", "--config", config]
        if os.getuid() == 0:
            argv = ["setpriv", "--reuid=%d" % uid, "--regid=%d" % gid, "--clear-groups"] + argv
        return argv, sway_env

    def socket(self):
        """An absolute WAYLAND_DISPLAY, once sway's IPC socket is there too: the programs
        keep the desktop's runtime directory."""
        names = os.listdir(self.run_dir)
        found = [n for n in names if re.fullmatch(r"wayland-\d+", n)]
        ipc = [n for n in names if n.startswith("sway-ipc.")]
        if not (found and ipc):
            return None
        self.host_env["SWAYSOCK"] = os.path.join(self.run_dir, ipc[0])
        return os.path.join(self.run_dir, found[0])

    def wait_tray_icon(self):
        """Until the panel has drawn something in its tray's corner at the top right."""
        def drawn():
            out = subprocess.run(["convert", self.screenshot("probe"), "-crop", "40x24+%d+2" % (
                WIDTH * self.scale - 44), "-format", "%k", "info:"], capture_output=True,
                timeout=20).stdout
            return int(out or 0) > 2
        wait_for("the icon in the panel", drawn)
        os.remove(os.path.join(self.screenshots, "probe.png"))

    def shot_centre_drawn(self, name):
        """A screenshot, once something is drawn in the middle of the output, where sway
        puts a floating window: a window is listed in the tree before its frame is shown."""
        def drawn():
            path = self.screenshot(name)
            out = subprocess.run(["convert", path, "-gravity", "center", "-crop", "60x60+0+0",
                                  "-format", "%k", "info:"], capture_output=True,
                                 timeout=20).stdout
            return int(out or 0) > 2
        wait_for("a window drawn in the middle", drawn)

    def start_waybar(self):
        """waybar with its tray; it owns the StatusNotifierWatcher itself where none is."""
        path = os.path.join(self.root, "waybar.json")
        with open(path, "w") as f:
            json.dump(WAYBAR_CONFIG, f)
        style = os.path.join(self.root, "waybar.css")
        with open(style, "w") as f:
            f.write("* { font-family: sans-serif; font-size: 12px; }\n")
        self.panel = self.desktop.spawn(["waybar", "--config", path, "--style", style],
                                        env=self.host_env)
        return self.panel

    def start_swaybar(self):
        """sway's own bar, whose tray asks an item for its menu through ContextMenu."""
        self.panel = self.desktop.spawn(["swaybar", "--bar_id", "tray"], env=self.host_env)
        return self.panel

    def windows(self):
        """The windows sway shows, from its tree: app_id, title, floating, and the client's
        size in logical pixels."""
        out = subprocess.run(["swaymsg", "-t", "get_tree"], env=self.host_env, check=True,
                             capture_output=True, timeout=10).stdout
        found = []

        def walk(node, floating):
            if node.get("pid"):
                rect = node["window_rect"]
                found.append((node.get("app_id"), node.get("name"), floating,
                              (rect["width"], rect["height"])))
            for child in node.get("nodes", []):
                walk(child, floating)
            for child in node.get("floating_nodes", []):
                walk(child, True)
        walk(json.loads(out), False)
        return found

    def stop(self):
        if self.panel is not None:
            self.desktop.stop_process(self.panel)
        super().stop()
