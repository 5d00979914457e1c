# SPDX-License-Identifier: MIT
# A private Wayland session for the end-to-end cases: weston (optionally with Xwayland) inside
# a private Xvfb, a session bus with the accessibility bus, and the calculator started from a
# fresh copy of its directory.
import os
import re
import shutil
import signal
import subprocess
import tempfile

import harness
from harness import wait_for


# weston's output in logical pixels; the Xvfb screen beneath holds it at its scale.
WIDTH, HEIGHT = 1100, 700

WESTON_INI = """[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff303030
locking=false
# A window is screenshotted the moment it maps: no fade to catch half done.
animation=none
close-animation=none
startup-animation=none
focus-animation=none
"""


class Desktop(harness.Desktop):
    """The private runtime directory, the session bus and the accessibility bus, for the whole
    suite (the accessibility library keeps its first bus); compositors come and go on it."""

    def __init__(self, screenshots):
        super().__init__("vexa-wayland-", screenshots, "wayland")
        # Pictures of this run only.
        shutil.rmtree(screenshots, ignore_errors=True)
        # Keys go straight to the widgets, not through weston's input method and its
        # on-screen keyboard. (Qt 6.4's text-input context also crashes on the first key
        # event where the compositor has no seat: it asks the missing seat for its input.)
        self.env["QT_IM_MODULE"] = "none"

    def set_up(self):
        self.start_buses()

    def start_watcher(self, *options):
        """A StatusNotifierWatcher with a host, as a panel with a tray puts on the bus; with
        --hosts one that waits for hosts, with --host a host that registers with it."""
        watcher = self.spawn(["/usr/bin/python3", os.path.join(os.path.dirname(
            os.path.abspath(__file__)), "sni_watcher.py"), *options], stdout=subprocess.PIPE)
        if watcher.stdout.readline().strip() != b"ready":
            raise RuntimeError("the tray watcher did not start")
        return watcher

    def stop_process(self, proc):
        if proc.poll() is None:
            os.killpg(proc.pid, signal.SIGTERM)
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(proc.pid, signal.SIGKILL)
                proc.wait()


class Session:
    """weston at an output scale, optionally with Xwayland, on the desktop's buses.

    weston runs on its X11 backend inside a private Xvfb rather than on its headless backend:
    the headless backend has no seat, so no client there gets keys, a pointer or a clipboard.
    On the X11 backend the seat's keyboard and pointer are the Xvfb's, and xdotool's keys and
    clicks on it reach the Wayland clients through the compositor as a person's would."""
    count = 0

    def __init__(self, desktop, shots, scale=1, xwayland=False, size=(WIDTH, HEIGHT)):
        self.desktop = desktop
        self.root = desktop.root
        self.scale = scale
        self.size = size
        self.screenshots = os.path.join(desktop.screenshots, shots)
        Session.count += 1
        self.host_env = dict(desktop.env)
        self.host_env["DISPLAY"] = self._start_xvfb()
        ini = os.path.join(self.root, "weston-%d.ini" % Session.count)
        with open(ini, "w") as f:
            f.write(WESTON_INI)
        self.log = os.path.join(self.root, "weston-%d.log" % Session.count)
        socket = "vexa-%d-%d" % (os.getpid(), Session.count)
        # --debug offers the screenshooter protocol to weston-screenshooter; pixman renders,
        # so the screenshots hold what a screen would show.
        argv = ["weston", "--backend=x11-backend.so", "--socket=" + socket, "--use-pixman",
                "--width=%d" % size[0], "--height=%d" % size[1],
                "--scale=%d" % scale, "--debug", "--idle-time=0", "--config=" + ini,
                "--log=" + self.log]
        if xwayland:
            argv.append("--xwayland")
        self.weston = desktop.spawn(argv, env=self.host_env)
        path = os.path.join(desktop.env["XDG_RUNTIME_DIR"], socket)

        def ready():
            if self.weston.poll() is not None:
                raise RuntimeError("weston ended: " + self.weston_log())
            return os.path.exists(path) and "launching" in self.weston_log()
        wait_for("weston's socket", ready)
        # The programs see only the compositor (and its Xwayland), never the Xvfb beneath.
        self.env = dict(desktop.env, WAYLAND_DISPLAY=socket)
        self.host_env["WAYLAND_DISPLAY"] = socket
        if xwayland:
            number = wait_for("Xwayland's display", lambda: re.search(
                r"xserver listening on display (:\d+)", self.weston_log()))
            self.env["DISPLAY"] = number.group(1)
        self.output = wait_for("weston's window", self._output_window)
        # The Xvfb's focus goes to weston's window before any program starts, and stays there:
        # the Xvfb has no window manager to move it. Left to follow the pointer, it would move
        # with the first click or focus call, and weston, which drops the keyboard focus when
        # its window loses the X focus and restores it when the focus comes back, could lose a
        # window activated in between for good: the window's toolkit still took itself for
        # active, but no key reached it, and no click brought them back.
        self.xdotool("windowfocus", "--sync", self.output)

    def _start_xvfb(self):
        self.xvfb, display = self.desktop.start_xvfb(
            "%dx%d" % (self.size[0] * self.scale, self.size[1] * self.scale))
        return display

    def _output_window(self):
        out = subprocess.run(["xwininfo", "-root", "-children"], env=self.host_env,
                             capture_output=True, timeout=10).stdout.decode()
        found = re.search(r"^\s*(0x[0-9a-f]+) \"Weston Compositor", out, re.M)
        return found and found.group(1)

    def xdotool(self, *args):
        out = subprocess.run(["xdotool"] + [str(a) for a in args], env=self.host_env,
                             capture_output=True, timeout=10)
        if out.returncode != 0:
            raise RuntimeError("xdotool %s: %s" % (args, out.stderr.decode(errors="replace")))
        return out.stdout.decode()

    def weston_log(self):
        try:
            with open(self.log, errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def screenshot(self, name):
        """The whole output, as weston's screenshooter takes it, as <screenshots>/name.png."""
        os.makedirs(self.screenshots, exist_ok=True)
        work = tempfile.mkdtemp(prefix="shot-", dir=self.root)
        subprocess.run(["weston-screenshooter"], env=self.desktop.env | {
            "WAYLAND_DISPLAY": self.env["WAYLAND_DISPLAY"]}, cwd=work, timeout=20, check=True,
                       capture_output=True)
        shot = wait_for("the screenshot", lambda: [n for n in os.listdir(work) if n.endswith(".png")])
        target = os.path.join(self.screenshots, name + ".png")
        shutil.move(os.path.join(work, shot[0]), target)
        return target

    def stop(self):
        self.desktop.stop_process(self.weston)
        self.desktop.stop_process(self.xvfb)


class Program(harness.Program):
    """One run of the calculator from a fresh copy of the build's bin directory."""

    def __init__(self, session, bindir, files=None, env=None):
        super().__init__(session.root, bindir, files)
        self.session = session
        self.launch(dict(session.env, **(env or {})))


class NestedSession(Session):
    """A compositor that shows its output as a window on a private Xvfb (sway, mutter and
    kwin on their X11 backends), so that xdotool's keys and clicks reach its seat. A
    subclass names it, gives its command line, and says how its socket and its window are
    found; the start-up waits, the screenshots and the ending are the same for all."""
    name = None
    # How the output's window reads in `xwininfo -root -children`, after its id.
    output_window = None

    def __init__(self, desktop, shots, scale=1, xwayland=False):
        self.desktop = desktop
        self.root = desktop.root
        self.scale = scale
        self.screenshots = os.path.join(desktop.screenshots, shots)
        self.dirs = []  # removed at the end
        Session.count += 1
        self.host_env = dict(desktop.env)
        self.xvfb, self.host_env["DISPLAY"] = desktop.start_xvfb(
            "%dx%d" % (WIDTH * scale, HEIGHT * scale))
        self.log = os.path.join(self.root, "%s-%d.log" % (self.name, Session.count))
        self.log_file = open(self.log, "wb")
        argv, env = self.command()
        self.compositor = desktop.spawn(argv, env=env, stdout=self.log_file,
                                        stderr=subprocess.STDOUT)

        def ready():
            if self.compositor.poll() is not None:
                raise RuntimeError("%s ended: %s" % (self.name, self.compositor_log()))
            socket = self.socket()
            return socket and self._output_window() and socket
        socket = wait_for("%s's socket and window" % self.name, ready)
        self.output = self._output_window()
        wait_for("%s's window on the screen" % self.name, lambda: self.viewable(self.output))
        # The programs see only the compositor, never the Xvfb beneath.
        self.env = dict(desktop.env, WAYLAND_DISPLAY=socket)
        self.host_env["WAYLAND_DISPLAY"] = socket
        self.xdotool("windowfocus", "--sync", self.output)

    def command(self):
        """The compositor's command line and environment, on the Xvfb of self.host_env."""
        raise NotImplementedError

    def socket(self):
        """The WAYLAND_DISPLAY of the compositor's socket once it is there, else None."""
        raise NotImplementedError

    def socket_in_runtime_dir(self, name):
        path = os.path.join(self.desktop.env["XDG_RUNTIME_DIR"], name)
        return name if os.path.exists(path) else None

    def _output_window(self):
        out = subprocess.run(["xwininfo", "-root", "-children"], env=self.host_env,
                             capture_output=True, timeout=10).stdout.decode()
        found = re.search(r"^\s*(0x[0-9a-f]+) " + self.output_window, out, re.M)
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
        for d in self.dirs:
            shutil.rmtree(d, ignore_errors=True)
