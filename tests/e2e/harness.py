# SPDX-License-Identifier: MIT
# What both end-to-end suites (on X11 here, on Wayland in tests/wayland) start and read the
# same way: the waits, a private Xvfb, the session bus with the accessibility bus, a run of the
# calculator from a fresh copy of its directory, its settings file, and its accessibility tree.
# Each suite keeps its display server and its way of giving input in a module of its own.
import os
import shutil
import signal
import subprocess
import tempfile
import time

DEADLINE = float(os.environ.get("VEXA_E2E_DEADLINE", "15"))

# What an installation puts beside the program, less the marker that sends data elsewhere.
PROGRAM_FILES = ("vexa_calc", "vexa_calc.hlp")

# The program's default settings.
DEFAULT_SETTINGS = {"CustomBase": 32, "WeekStart": 1, "MaxHistorySize": 32, "AutoSave": 1,
                    "MinToTray": 1, "AlwaysRecalc": 1, "CalculatorSize": 1}


class Timeout(AssertionError):
    pass


# Run before every poll: the accessibility events are read there.
BEFORE_POLL = []


def not_yet_errors():
    """What a condition may raise while its thing is not there yet: an accessibility call to
    an object that is gone or not yet built. Anything else (a typo, a wrong argument) is a
    fault of the test and passes out at once."""
    from gi.repository import GLib
    return (GLib.Error,)


def check_role(role):
    """Roles are the accessibility library's constants: a role's name changes between
    releases of the accessibility stack, so a name here would never match."""
    if isinstance(role, str):
        raise TypeError("role %r given by name; use its pyatspi constant" % role)


def wait_for(what, condition, deadline=DEADLINE, interval=0.05):
    """Polls condition until it returns something true; fails saying what was awaited."""
    end = time.monotonic() + deadline
    last = None
    not_yet = not_yet_errors()
    while True:
        for hook in BEFORE_POLL:
            hook()
        try:
            last = condition()
        except not_yet as error:
            last = error
        else:
            if last:
                return last
        if time.monotonic() > end:
            raise Timeout("timed out waiting for %s (last: %r)" % (what, last))
        time.sleep(interval)


class Desktop:
    """A private home and runtime directory, the session bus with the accessibility bus, and
    every process started on them, all ended by stop(). Nothing of the caller's own session
    reaches the programs."""

    def __init__(self, prefix, screenshots, platform):
        self.root = tempfile.mkdtemp(prefix=prefix)
        self.screenshots = screenshots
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
            "QT_QPA_PLATFORM": platform,
            "QT_ACCESSIBILITY": "1",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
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
        """Brings the desktop up with set_up(); what had started when a step fails is ended."""
        try:
            self.set_up()
        except BaseException:
            self.stop()
            raise
        return self

    def set_up(self):
        raise NotImplementedError

    def start_xvfb(self, size):
        """An Xvfb of size ("WxH") on a display it picks itself: the process and the display."""
        read, write = os.pipe()
        xvfb = self.spawn(["Xvfb", "-displayfd", str(write), "-screen", "0", size + "x24",
                           "-nolisten", "tcp", "-noreset"], pass_fds=(write,))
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
        return xvfb, ":" + data.decode().strip()

    def start_buses(self):
        bus = self.spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                         stdout=subprocess.PIPE)
        address = bus.stdout.readline().decode().strip()
        bus.stdout.close()
        if not address:
            raise RuntimeError("dbus-daemon gave no address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        launcher = os.environ.get("VEXA_E2E_ATSPI", "/usr/libexec/at-spi-bus-launcher")
        self.spawn([launcher, "--launch-immediately"])

        # The accessibility bus is ready when the launcher answers with its address.
        def a11y_address():
            if not self.owns("org.a11y.Bus"):
                return False
            out = subprocess.run(
                ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                 "/org/a11y/bus", "org.a11y.Bus.GetAddress"], env=self.env,
                capture_output=True, timeout=5)
            return out.returncode == 0 and out.stdout.strip()
        wait_for("the accessibility bus", a11y_address)

    def owns(self, name):
        """Whether a client owns name on the session bus. Unlike a call to the name this starts
        nothing: the bus would start a service Debian installs for it, which would take the
        name from the one the test is starting."""
        out = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.freedesktop.DBus",
                              "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:" + name],
                             env=self.env, capture_output=True, timeout=10)
        return out.stdout.split() == [b"boolean", b"true"]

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


class Program:
    """One run of the calculator from a fresh copy of the build's bin directory, below root.
    files: more files for that directory, by name; None for a directory where the file
    should be."""

    def __init__(self, root, bindir, files=None):
        self.dir = tempfile.mkdtemp(prefix="prog-", dir=root)
        for name in PROGRAM_FILES:
            shutil.copy2(os.path.join(bindir, name), self.dir)
        for name, content in (files or {}).items():
            if content is None:
                os.mkdir(os.path.join(self.dir, name))
                continue
            with open(os.path.join(self.dir, name), "wb") as f:
                f.write(content)

    def launch(self, env):
        """Starts the program; again after it ended, in the same directory, its output added
        to the same log."""
        self.log = open(os.path.join(self.dir, "stderr.log"), "ab")
        self.proc = subprocess.Popen([os.path.join(self.dir, "vexa_calc")], env=env,
                                     cwd=self.dir, stdin=subprocess.DEVNULL,
                                     stdout=self.log, stderr=self.log)

    def path(self, name):
        return os.path.join(self.dir, name)

    def read(self, name):
        try:
            with open(self.path(name), "rb") as f:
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


# A settings file of the defaults with changes, in the program's own form.
def settings_file(**changes):
    values = dict(DEFAULT_SETTINGS, **changes)
    lines = ["[Environ]"] + ["%s=%d" % item for item in values.items()]
    return ("\r\n".join(lines) + "\r\n").encode()


def pyatspi_module():
    # Imported only once the private buses exist: the library connects on import.
    import pyatspi
    return pyatspi


class _Constants:
    """pyatspi's roles and states for the cases (atspi.ROLE_PUSH_BUTTON), read when first
    used: roles are compared by these, since their names differ between library versions."""

    def __getattr__(self, name):
        return getattr(pyatspi_module(), name)


atspi = _Constants()


class Person:
    """The program as a screen reader reads it through the accessibility bus."""

    def __init__(self, program):
        self.program = program
        self.atspi = pyatspi_module()

    def app(self):
        def found():
            desktop = self.atspi.Registry.getDesktop(0)
            for index in range(desktop.childCount):
                app = desktop.getChildAtIndex(index)
                if app is not None and app.get_process_id() == self.program.proc.pid:
                    # Every read goes to the program: a screen reader that missed an event
                    # must not be told what an old cache says.
                    app.set_cache_mask(0)
                    return app
            return None
        return wait_for("the program on the accessibility bus", found)

    def find_all(self, name=None, role=None, root=None, showing=True, first=False):
        check_role(role)
        found = []
        showing_state = self.atspi.STATE_SHOWING

        def walk(node):
            try:
                node_role = node.getRole()
                if showing and node_role != self.atspi.ROLE_APPLICATION \
                        and not node.getState().contains(showing_state):
                    return
                if (name is None or node.name == name) and (role is None or node_role == role):
                    found.append(node)
                    if first:
                        return
                count = node.childCount
            except Exception:  # gone while we walked
                return
            for index in range(count):
                if first and found:
                    return
                child = node.getChildAtIndex(index)
                if child is not None:
                    walk(child)

        walk(root or self.app())
        return found

    def find(self, name=None, role=None, root=None, showing=True):
        what = "%s %r" % (role or "object", name)
        return wait_for(what, lambda: (self.find_all(name, role, root, showing, True) or [None])[0])

    def windows(self, name=None, role=None):
        """The program's top-level windows (dialogs and boxes among them) that are shown now,
        of that accessible name and role where given."""
        check_role(role)
        app = self.app()
        found = []
        for index in range(app.childCount):
            window = app.getChildAtIndex(index)
            try:
                if window is not None and (name is None or window.name == name) \
                        and (role is None or window.getRole() == role) \
                        and window.getState().contains(self.atspi.STATE_SHOWING):
                    found.append(window)
            except Exception:  # gone since
                pass
        return found

    def window(self, name, role=None):
        return wait_for("the window %r" % name, lambda: (self.windows(name, role) or [None])[0])

    def gone(self, name, role=None):
        wait_for("%r to close" % name, lambda: not self.windows(name, role))

    def text(self, acc):
        return acc.queryText().getText(0, -1)
