# SPDX-License-Identifier: MIT
# A private desktop for the end-to-end cases: an X server, a window manager, a session bus
# with the accessibility bus, and the calculator started from a fresh copy of its directory.
import os
import re
import subprocess

import harness
from harness import wait_for

# The notification area the build found, each at the bottom right with 32-pixel icons, with
# the name and class its window has in xwininfo's tree.
TRAYS = {
    "trayer": (["--edge", "bottom", "--align", "right", "--widthtype", "request", "--height", "32",
                "--SetDockType", "true", "--transparent", "false", "--expand", "false"],
               '"panel": ("panel" "trayer")'),
    "stalonetray": (["--config", "/dev/null", "--geometry", "1x1-0-0", "--grow-gravity", "SE",
                     "--icon-gravity", "SE", "--icon-size", "32", "--window-type", "dock",
                     "--skip-taskbar"],
                    '"stalonetray": ("stalonetray" "stalonetray")'),
}
TRAY = os.environ.get("VEXA_E2E_TRAY", "trayer")
TRAY_ARGS, TRAY_WINDOW = TRAYS[os.path.basename(TRAY)]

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


class Desktop(harness.Desktop):
    """Xvfb, openbox, a session bus and the accessibility bus, shared by one group of cases."""

    tray_window = TRAY_WINDOW

    def __init__(self, screenshots):
        super().__init__("vexa-e2e-", screenshots, "xcb")
        bindir = os.path.join(self.root, "bin")
        os.makedirs(bindir, mode=0o700)
        self.opener_log = os.path.join(self.root, "opener.log")
        self._base_keycodes = None
        opener = os.path.join(bindir, "xdg-open")
        with open(opener, "w") as f:
            f.write(FAKE_OPENER)
        os.chmod(opener, 0o755)
        self.env.update({
            "PATH": bindir + os.pathsep + self.env.get("PATH", "/usr/bin:/bin"),
            "VEXA_E2E_OPENER_LOG": self.opener_log,
        })

    def set_up(self):
        self.env["DISPLAY"] = self.start_xvfb("1024x768")[1]
        self.start_buses()
        self._start_wm()

    def _start_wm(self):
        rc = os.path.join(self.root, "openbox-rc.xml")
        with open(rc, "w") as f:
            f.write(OPENBOX_RC)
        self.spawn(["openbox", "--config-file", rc, "--sm-disable"])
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

    def base_keycodes(self):
        """The keycode of the key that carries each key symbol on its first level, read from
        the server's keymap."""
        if self._base_keycodes is None:
            dump = self.x(["xkbcomp", "-xkb", self.env["DISPLAY"], "-"], check=True).decode()
            codes = dict(re.findall(r"<(\w+)>\s*=\s*(\d+);", dump))
            self._base_keycodes = {}
            for name, body in re.findall(r"\bkey\s+<(\w+)>\s*\{(.*?)\};", dump, re.S):
                # { [ Escape ] } or { type= "ALPHABETIC", symbols[Group1]= [ q, Q ] }
                levels = re.search(r"symbols\[Group1\]\s*=\s*\[\s*([^\s,\]]+)", body) \
                    or re.match(r"\s*\[\s*([^\s,\]]+)", body)
                if levels and name in codes and levels.group(1) != "NoSymbol":
                    self._base_keycodes.setdefault(levels.group(1), codes[name])
        return self._base_keycodes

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
        tray = self.spawn([TRAY] + TRAY_ARGS)
        wait_for("the notification area",
                 lambda: self.tray_window in self.x(["xwininfo", "-root", "-tree"]).decode())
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


class Program(harness.Program):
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
        super().__init__(desktop.root, bindir, files)
        # A home of its own, so what the program keeps per user starts empty too.
        home = os.path.join(self.dir, "home")
        os.mkdir(home)
        self.env = dict(desktop.env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"))
        self.env.update(env or {})
        if start:
            self.start()

    def start(self):
        """Starts the program; again after it ended, in the same directory and home."""
        self.launch(self.env)
