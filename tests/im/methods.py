# SPDX-License-Identifier: MIT
# The input methods the cases type through, each started on the desktop's private buses with
# a configuration and cache of its own, so that nothing of the user's session reaches it.
import json
import os
import subprocess
import signal
import tempfile
import threading

from harness import wait_for

# The engines run by Debian's own interpreter: the Japanese one is written in Python and
# needs the system's bindings, which another python3 first on the PATH would lack.
SYSTEM_PATH = "/usr/bin:/bin"


def stop(desktop, proc):
    """Ends a process the desktop started, with what it started itself."""
    os.killpg(proc.pid, signal.SIGTERM)
    proc.wait(timeout=10)
    desktop.procs.remove(proc)


class IBus:
    """ibus-daemon with an in-memory configuration (the Chinese engine will not start
    without one) and its candidate window, on its own address."""

    PANEL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "ibus_panel.py")

    def __init__(self, desktop):
        self.desktop = desktop
        root = tempfile.mkdtemp(prefix="ibus-", dir=desktop.root)
        self.address = "unix:path=" + os.path.join(root, "socket")
        self.env = dict(desktop.env, PATH=SYSTEM_PATH, IBUS_ADDRESS=self.address,
                        XDG_CACHE_HOME=os.path.join(root, "cache"), GSETTINGS_BACKEND="memory")
        # The panel's output: the cursor rectangles it was given, one JSON line each.
        self.rectangles = os.path.join(root, "rectangles")
        panel = "/bin/sh -c 'exec /usr/bin/python3 %s > %s'" % (self.PANEL, self.rectangles)
        self.proc = desktop.spawn(["ibus-daemon", "--xim=false", "--panel=" + panel, "--emoji-extension=disable",
                       "--config=/usr/libexec/ibus-memconf", "--address=" + self.address], env=self.env)
        self.engines = wait_for("IBus to list its engines", lambda: self.ibus("list-engine"))
        # The toolkit finds the daemon by the address file the daemon writes in its
        # configuration directory.
        self.client_env = {"QT_IM_MODULE": "ibus", "IBUS_ADDRESS": self.address,
                           "XDG_CONFIG_HOME": self.env["XDG_CONFIG_HOME"]}

    def ibus(self, *args):
        out = subprocess.run(["ibus", *args], env=self.env, capture_output=True, timeout=20)
        return out.stdout.decode(errors="replace")

    def has(self, engine):
        return any(line.split()[:1] == [engine] for line in self.engines.splitlines())

    def engine(self, name, composing, on_key=None):
        """Chooses the engine for every client; composing: the symbol its input mode shows
        while it composes, on_key: the key that switches it there from direct input."""
        self.ibus("engine", name)
        wait_for("the IBus engine %s" % name, lambda: self.ibus("engine").strip() == name)
        self.composing, self.on_key = composing, on_key

    def mark(self):
        return len(self.told())

    def auxiliary(self):
        """The engine's last auxiliary text (the Chinese engine's: the pinyin typed so far,
        with its caret as a bar)."""
        shown = [t["auxiliary"] for t in self.told() if "auxiliary" in t]
        return shown[-1] if shown else None

    def switch_on(self, since, desktop):
        """Once the engine shows its mode to the client focused since the mark, switches it to
        composing."""
        def mode():
            shown = [t["symbol"] for t in self.told()[since:] if t.get("property") == "InputMode"]
            return shown[-1] if shown else None
        wait_for("the engine's input mode shown", mode)
        if mode() != self.composing and self.on_key:
            desktop.xdotool("key", self.on_key)
        wait_for("the engine's input mode %s" % self.composing, lambda: mode() == self.composing)

    def told(self):
        with open(self.rectangles) as f:
            return [json.loads(line) for line in f if line.endswith("\n")]

    def cursor_rectangles(self):
        """The cursor rectangles the panel was given, oldest first, as (x, y, width, height)."""
        return [tuple(t[k] for k in ("x", "y", "width", "height")) for t in self.told() if "x" in t]


    def stop(self):
        stop(self.desktop, self.proc)


FCITX_PROFILE = """[Groups/0]
Name=Default
Default Layout=us
DefaultIM={im}

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name={im}
Layout=

[GroupOrder]
0=Default
"""


class Fcitx:
    """Fcitx 5 with the one input method and the addons it needs, on the session bus, with
    what its clients send it read off the bus."""

    ADDONS = ("keyboard", "dbus", "dbusfrontend", "xcb", "punctuation", "pinyinhelper",
              "fullwidth", "chttrans", "spell", "quickphrase", "cloudpinyin")

    def __init__(self, desktop, im):
        self.desktop = desktop
        root = tempfile.mkdtemp(prefix="fcitx5-", dir=desktop.root)
        os.makedirs(os.path.join(root, "config", "fcitx5"))
        with open(os.path.join(root, "config", "fcitx5", "profile"), "w") as f:
            f.write(FCITX_PROFILE.format(im=im))
        self.env = dict(desktop.env, PATH=SYSTEM_PATH, XDG_CONFIG_HOME=os.path.join(root, "config"),
                        XDG_DATA_HOME=os.path.join(root, "data"), XDG_CACHE_HOME=os.path.join(root, "cache"))
        self.calls = []
        self._lock = threading.Lock()
        monitor = desktop.spawn(["dbus-monitor", "--session",
                                 "type='method_call',interface='org.fcitx.Fcitx.InputContext1'"],
                                env=self.env, stdout=subprocess.PIPE)
        threading.Thread(target=self._read_monitor, args=(monitor.stdout,), daemon=True).start()
        self.log = os.path.join(root, "log")
        with open(self.log, "w") as log:
            self.proc = desktop.spawn(["fcitx5", "--disable=all", "--enable=" + ",".join(self.ADDONS + (im,))],
                                      env=self.env, stderr=log)
        # Called by name before it owns the name, the bus would start the stock Fcitx 5 in
        # its place, whose default profile has neither engine.
        wait_for("Fcitx 5 on the bus", self._owns_name)
        self.im = im
        self.client_env = {"QT_IM_MODULE": "fcitx"}

    def _owns_name(self):
        if self.proc.poll() is not None:
            with open(self.log, errors="replace") as f:
                raise RuntimeError("Fcitx 5 ended (%d):\n%s" % (self.proc.returncode, f.read()[-2000:]))
        return self.desktop.owns("org.fcitx.Fcitx5")

    def _read_monitor(self, stream):
        call = None
        for line in stream:
            line = line.decode(errors="replace").strip()
            if line.startswith("method call"):
                call = [line.split("member=")[-1]]
                with self._lock:
                    self.calls.append(call)
            elif call is not None and line.split(" ", 1)[0] in ("int32", "uint64", "double", "uint32"):
                call.append(float(line.split()[1]) if line.startswith("double") else int(line.split()[1]))

    def remote(self, *args):
        return subprocess.run(["fcitx5-remote", *args], env=self.env, capture_output=True, timeout=10)

    def call_list(self, *members):
        with self._lock:
            return [tuple(call[1:]) for call in self.calls if call[0] in members]

    def mark(self):
        return None

    def switch_on(self, since, desktop):
        """Switches the input method on for the focused client."""
        self.remote("-o")
        wait_for("Fcitx 5's %s on" % self.im, lambda: self.remote("-n").stdout.decode().strip() == self.im)

    def cursor_rectangles(self):
        # SetCursorRectV2 adds the scale, 1 here.
        return [call[:4] for call in self.call_list("SetCursorRect", "SetCursorRectV2")]

    def capabilities(self):
        return [call[0] for call in self.call_list("SetCapability")]

    def stop(self):
        stop(self.desktop, self.proc)
