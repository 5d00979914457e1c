# SPDX-License-Identifier: MIT
# A private desktop for the end-to-end cases: an X server, a window manager, a session bus
# with the accessibility bus, and the calculator started from a fresh copy of its directory.
import os
import shutil
import signal
import subprocess
import tempfile
import time

DEADLINE = float(os.environ.get("VEXA_E2E_DEADLINE", "15"))


class Timeout(AssertionError):
    pass


# Run before every poll: the accessibility events are read there.
BEFORE_POLL = []


def wait_for(what, condition, deadline=DEADLINE, interval=0.05):
    """Polls condition until it returns something true; fails saying what was awaited."""
    end = time.monotonic() + deadline
    last = None
    while True:
        for hook in BEFORE_POLL:
            hook()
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


OPENBOX_RC = """<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy><center>yes</center></placement>
  <desktops><number>1</number></desktops>
  <theme><name>Clearlooks</name></theme>
  <applications/>
  <keyboard/>
  <mouse>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Right" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Titlebar">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Close">
      <mousebind button="Left" action="Click"><action name="Close"/></mousebind>
    </context>
    <context name="Iconify">
      <mousebind button="Left" action="Click"><action name="Iconify"/></mousebind>
    </context>
  </mouse>
  <menu/>
</openbox_config>
"""

# Stands in for the desktop's URL opener: one line per call, each argument ended by a NUL.
FAKE_OPENER = """#!/bin/sh
{ printf '%s\\0' "$@"; printf '\\n'; } >> "$VEXA_E2E_OPENER_LOG"
"""


class Desktop:
    """Xvfb, openbox, a session bus and the accessibility bus, shared by one group of cases."""

    def __init__(self, screenshots):
        self.root = tempfile.mkdtemp(prefix="vexa-e2e-")
        self.screenshots = screenshots
        self.procs = []
        self.env = dict(os.environ)
        for key in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                    "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR", "SESSION_MANAGER"):
            self.env.pop(key, None)
        home = os.path.join(self.root, "home")
        runtime = os.path.join(self.root, "run")
        bindir = os.path.join(self.root, "bin")
        for d in (home, runtime, bindir):
            os.makedirs(d, mode=0o700)
        self.opener_log = os.path.join(self.root, "opener.log")
        opener = os.path.join(bindir, "xdg-open")
        with open(opener, "w") as f:
            f.write(FAKE_OPENER)
        os.chmod(opener, 0o755)
        self.env.update({
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_RUNTIME_DIR": runtime,
            "PATH": bindir + os.pathsep + self.env.get("PATH", "/usr/bin:/bin"),
            "VEXA_E2E_OPENER_LOG": self.opener_log,
            "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8",
            "QT_QPA_PLATFORM": "xcb",
            "QT_ACCESSIBILITY": "1",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })
        # Sanitizer builds: leaks of the desktop libraries are not ours to report here.
        self.env.setdefault("ASAN_OPTIONS", "detect_leaks=0")

    def start(self):
        self._start_x()
        self._start_bus()
        self._start_wm()
        return self

    def _spawn(self, argv, **kw):
        proc = subprocess.Popen(argv, env=self.env, stdin=subprocess.DEVNULL,
                                stdout=kw.pop("stdout", subprocess.DEVNULL),
                                stderr=kw.pop("stderr", subprocess.DEVNULL),
                                start_new_session=True, **kw)
        self.procs.append(proc)
        return proc

    def _start_x(self):
        read, write = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24",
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
        self.env["DISPLAY"] = ":" + data.decode().strip()

    def _start_bus(self):
        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE)
        address = bus.stdout.readline().decode().strip()
        bus.stdout.close()
        if not address:
            raise RuntimeError("dbus-daemon gave no address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        launcher = os.environ.get("VEXA_E2E_ATSPI", "/usr/libexec/at-spi-bus-launcher")
        self._spawn([launcher, "--launch-immediately"])
        # The accessibility bus is ready when the launcher answers with its address.
        def a11y_address():
            out = subprocess.run(
                ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                 "/org/a11y/bus", "org.a11y.Bus.GetAddress"], env=self.env,
                capture_output=True, timeout=5)
            return out.returncode == 0 and out.stdout.strip()
        wait_for("the accessibility bus", a11y_address)

    def _start_wm(self):
        rc = os.path.join(self.root, "openbox-rc.xml")
        with open(rc, "w") as f:
            f.write(OPENBOX_RC)
        self._spawn(["openbox", "--config-file", rc, "--sm-disable"])
        # A window manager that follows the desktop conventions names itself on the root.
        wait_for("the window manager",
                 lambda: b"window id" in self.x(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]))

    def x(self, argv, check=False, timeout=10):
        out = subprocess.run(argv, env=self.env, capture_output=True, timeout=timeout)
        if check and out.returncode != 0:
            raise RuntimeError("%s failed: %s" % (argv, out.stderr.decode(errors="replace")))
        return out.stdout

    def xdotool(self, *args):
        return self.x(["xdotool"] + [str(a) for a in args], check=True).decode()

    def opener_calls(self):
        """The argument lists the URL opener was started with, oldest first."""
        try:
            with open(self.opener_log, "rb") as f:
                data = f.read()
        except FileNotFoundError:
            return []
        return [line.decode().split("\0")[:-1] for line in data.split(b"\n")[:-1]]

    def start_tray(self):
        """An XEmbed notification area at the bottom right; ended by stop_tray."""
        tray = self._spawn(["trayer", "--edge", "bottom", "--align", "right", "--widthtype",
                            "request", "--height", "32", "--SetDockType", "true",
                            "--transparent", "false", "--expand", "false"])
        wait_for("the notification area", lambda: self.x(
            ["xdotool", "search", "--name", "^panel$"]).strip())
        return tray

    def stop_tray(self, tray):
        tray.terminate()
        tray.wait(timeout=5)
        self.procs.remove(tray)

    def screenshot(self, name):
        os.makedirs(self.screenshots, exist_ok=True)
        path = os.path.join(self.screenshots, name + ".png")
        self.x(["import", "-window", "root", path], check=True, timeout=20)
        return path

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


def comma_locale(desktop, name="de_DE.UTF-8"):
    """The settings that give a program a locale with a decimal comma for its numbers and
    amounts: the system's own where installed, else built with localedef into a directory
    that LOCPATH names. None when neither works."""
    # An empty LC_ALL is no setting: the two categories take over from LANG.
    env = {"LC_ALL": "", "LC_NUMERIC": name, "LC_MONETARY": name}
    probe = ["locale", "-k", "decimal_point"]
    def has_comma(extra):
        out = subprocess.run(probe, env=dict(desktop.env, **extra), capture_output=True)
        return out.returncode == 0 and b'decimal_point=","' in out.stdout and not out.stderr
    if has_comma(env):
        return env
    locales = os.path.join(desktop.root, "locales")
    os.makedirs(locales, exist_ok=True)
    language, _, charset = name.partition(".")
    built = subprocess.run(["localedef", "-i", language, "-f", charset or "UTF-8",
                            os.path.join(locales, name)], capture_output=True, timeout=120)
    env["LOCPATH"] = locales
    return env if built.returncode == 0 and has_comma(env) else None


# What an installation puts beside the program, less the marker that sends data elsewhere.
PROGRAM_FILES = ("vexa_calc", "vexa_calc.hlp")


class Program:
    """One run of the calculator from a fresh copy of the build's bin directory."""

    def __init__(self, desktop, bindir, files=None, env=None, beside=None, start=True):
        """beside: another run whose directory and home this one shares, as a second copy
        of the program started from the same place. start=False leaves the start to the
        caller, once it has put in place what the program is to find."""
        self.desktop = desktop
        if beside is not None:
            self.dir, self.env = beside.dir, beside.env
            self.start()
            return
        self.dir = tempfile.mkdtemp(prefix="prog-", dir=desktop.root)
        for name in PROGRAM_FILES:
            shutil.copy2(os.path.join(bindir, name), self.dir)
        for name, content in (files or {}).items():
            with open(os.path.join(self.dir, name), "wb") as f:
                f.write(content)
        # A home of its own, so what the program keeps per user starts empty too.
        home = os.path.join(self.dir, "home")
        os.mkdir(home)
        self.env = dict(desktop.env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"))
        self.env.update(env or {})
        if start:
            self.start()

    def start(self):
        """Starts the program; again after it ended, in the same directory and home."""
        self.log = open(os.path.join(self.dir, "stderr.log"), "ab")
        self.proc = subprocess.Popen([os.path.join(self.dir, "vexa_calc")], env=self.env,
                                     cwd=self.dir, stdin=subprocess.DEVNULL,
                                     stdout=self.log, stderr=self.log)

    def path(self, name):
        return os.path.join(self.dir, name)

    def read(self, name):
        try:
            with open(self.path(name), "rb") as f:
                return f.read()
        except FileNotFoundError:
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
