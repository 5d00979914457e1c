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
import time

DEADLINE = float(os.environ.get("VEXA_E2E_DEADLINE", "15"))

# What an installation puts beside the program.
PROGRAM_FILES = ("vexa_calc", "vexa_calc.hlp")


class Timeout(AssertionError):
    pass


def wait_for(what, condition, deadline=DEADLINE, interval=0.05):
    """Polls condition until it returns something true; fails saying what was awaited."""
    end = time.monotonic() + deadline
    last = None
    while True:
        try:
            last = condition()
        except Exception as error:  # a window or object that is not there yet
            last = error
        else:
            if last:
                return last
        if time.monotonic() > end:
            raise Timeout("timed out waiting for %s (last: %r)" % (what, last))
        time.sleep(interval)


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


class Desktop:
    """The private runtime directory, the session bus and the accessibility bus, for the whole
    suite (the accessibility library keeps its first bus); compositors come and go on it."""

    def __init__(self, screenshots):
        self.root = tempfile.mkdtemp(prefix="vexa-wayland-")
        self.screenshots = screenshots
        # Pictures of this run only.
        shutil.rmtree(screenshots, ignore_errors=True)
        self.procs = []
        self.env = dict(os.environ)
        for key in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                    "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "XDG_RUNTIME_DIR", "SESSION_MANAGER"):
            self.env.pop(key, None)
        home = os.path.join(self.root, "home")
        runtime = os.path.join(self.root, "run")
        for d in (home, runtime):
            os.makedirs(d, mode=0o700)
        self.env.update({
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_RUNTIME_DIR": runtime,
            "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8",
            "QT_QPA_PLATFORM": "wayland",
            "QT_ACCESSIBILITY": "1",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            # Keys go straight to the widgets, not through weston's input method and its
            # on-screen keyboard. (Qt 6.4's text-input context also crashes on the first key
            # event where the compositor has no seat: it asks the missing seat for its input.)
            "QT_IM_MODULE": "none",
        })
        # Sanitizer builds: leaks of the desktop libraries are not ours to report here.
        self.env.setdefault("ASAN_OPTIONS", "detect_leaks=0")

    def spawn(self, argv, env=None, **kw):
        proc = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL,
                                stdout=kw.pop("stdout", subprocess.DEVNULL),
                                stderr=kw.pop("stderr", subprocess.DEVNULL),
                                start_new_session=True, **kw)
        self.procs.append(proc)
        return proc

    def start(self):
        bus = self.spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                         stdout=subprocess.PIPE)
        address = bus.stdout.readline().decode().strip()
        if not address:
            raise RuntimeError("dbus-daemon gave no address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])

        def a11y_address():
            out = subprocess.run(
                ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                 "/org/a11y/bus", "org.a11y.Bus.GetAddress"], env=self.env,
                capture_output=True, timeout=5)
            return out.returncode == 0 and out.stdout.strip()
        wait_for("the accessibility bus", a11y_address)
        return self

    def start_watcher(self):
        """A StatusNotifierWatcher with a host, as a panel with a tray puts on the bus."""
        watcher = self.spawn(["/usr/bin/python3", os.path.join(os.path.dirname(
            os.path.abspath(__file__)), "sni_watcher.py")], stdout=subprocess.PIPE)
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

    def stop(self):
        for proc in reversed(self.procs):
            if proc.poll() is None:
                try:
                    os.killpg(proc.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for proc in reversed(self.procs):
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(proc.pid, signal.SIGKILL)
                proc.wait()
        shutil.rmtree(self.root, ignore_errors=True)


class Session:
    """weston at an output scale, optionally with Xwayland, on the desktop's buses.

    weston runs on its X11 backend inside a private Xvfb rather than on its headless backend:
    the headless backend has no seat, so no client there gets keys, a pointer or a clipboard.
    On the X11 backend the seat's keyboard and pointer are the Xvfb's, and xdotool's keys and
    clicks on it reach the Wayland clients through the compositor as a person's would."""
    count = 0

    def __init__(self, desktop, shots, scale=1, xwayland=False):
        self.desktop = desktop
        self.root = desktop.root
        self.scale = scale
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
                "--width=%d" % WIDTH, "--height=%d" % HEIGHT,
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

    def _start_xvfb(self):
        read, write = os.pipe()
        self.xvfb = self.desktop.spawn(["Xvfb", "-displayfd", str(write), "-screen", "0",
                            "%dx%dx24" % (WIDTH * self.scale, HEIGHT * self.scale), "-nolisten", "tcp", "-noreset"],
                           pass_fds=(write,))
        os.close(write)
        data = b""
        end = time.monotonic() + DEADLINE
        while not data.endswith(b"\n"):
            if time.monotonic() > end:
                raise Timeout("Xvfb gave no display number")
            chunk = os.read(read, 16)
            if not chunk:
                raise RuntimeError("Xvfb ended before giving a display number")
            data += chunk
        os.close(read)
        return ":" + data.decode().strip()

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


class Program:
    """One run of the calculator from a fresh copy of the build's bin directory."""

    def __init__(self, session, bindir, files=None, env=None):
        self.session = session
        self.dir = tempfile.mkdtemp(prefix="prog-", dir=session.root)
        for name in PROGRAM_FILES:
            shutil.copy2(os.path.join(bindir, name), self.dir)
        for name, content in (files or {}).items():
            if content is None:  # a directory where the file should be
                os.mkdir(os.path.join(self.dir, name))
                continue
            with open(os.path.join(self.dir, name), "wb") as f:
                f.write(content)
        self.log = open(os.path.join(self.dir, "stderr.log"), "wb")
        self.proc = subprocess.Popen([os.path.join(self.dir, "vexa_calc")],
                                     env=dict(session.env, **(env or {})), cwd=self.dir,
                                     stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log)

    def read(self, name):
        try:
            with open(os.path.join(self.dir, name), "rb") as f:
                return f.read()
        except (FileNotFoundError, IsADirectoryError):
            return None

    def stderr(self):
        if not self.log.closed:
            self.log.flush()
        return self.read("stderr.log").decode(errors="replace")

    def alive(self):
        return self.proc.poll() is None

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.log.close()
