# SPDX-License-Identifier: MIT
# A screen reader for the end-to-end cases: speech-dispatcher with its dummy output module and
# Orca on the desktop's private buses, and what Orca speaks, read from its debug log.
import os
import re
import signal
import subprocess
import sys
import threading
import time
import tty

from harness import Timeout, wait_for

# speech-dispatcher's own settings: no synthesiser, only the module that speaks nothing.
SPEECHD_CONF = """LogLevel 2
LogDir "{logdir}"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
"""

# One utterance in Orca's debug log: Orca 43 writes the voice right after the closing quote,
# later releases after a space; what follows the quote is never read.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)'(?:[ {].*)?$", re.DOTALL)
# The start of a record of the log: its time.
RECORD = re.compile(r"\d\d:\d\d:\d\d\.\d+ - ")


class SpeechLog:
    """The utterances of a debug log, read a line at a time as it comes, oldest first. A text
    with a line break in it (a line of a document, which ends in one) goes on over the next
    lines until its closing quote: Orca 48 indents them to where the record's message starts."""

    def __init__(self):
        self.utterances = []
        self.open = None  # (the message's column, the record so far) until its quote closes

    def feed(self, line):
        if self.open is not None:
            column, record = self.open
            if RECORD.match(line):  # never closed: a new record begins
                self.open = None
            else:
                if not line[:column].strip():
                    line = line[column:]
                self.close(column, record + "\n" + line)
                return
        at = line.find("SPEECH OUTPUT: '")
        if at >= 0:
            self.close(at, line[at:])

    def close(self, column, record):
        match = UTTERANCE.match(record)
        if match:
            self.utterances.append(match.group(1))
            self.open = None
        else:
            self.open = (column, record)


class LogCopy(threading.Thread):
    """Copies what comes from fd to the file at path until every holder of the terminal's
    other end has closed it, and keeps the utterances of its lines as they come."""

    def __init__(self, fd, path):
        super().__init__(daemon=True)
        self.fd, self.path = fd, path
        self.speech = SpeechLog()
        self.utterances = self.speech.utterances

    def run(self):
        rest = b""
        with open(self.path, "wb", buffering=0) as out:
            while True:
                try:
                    data = os.read(self.fd, 65536)
                except OSError:  # the terminal's other end closed
                    break
                if not data:
                    break
                out.write(data)
                *lines, rest = (rest + data).split(b"\n")
                for line in lines:
                    self.speech.feed(line.decode(errors="replace"))
        os.close(self.fd)


class ScreenReader:
    """speech-dispatcher for the desktop, and a run of Orca per case (Orca is started again for
    every case: once a Qt program has ended it hears no more keys)."""

    def __init__(self, desktop):
        self.desktop = desktop
        root = os.path.join(desktop.root, "speech")
        conf = os.path.join(root, "conf")
        logs = os.path.join(root, "log")
        for d in (conf, logs):
            os.makedirs(d, mode=0o700)
        with open(os.path.join(conf, "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF.format(logdir=logs))
        socket = os.path.join(desktop.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        os.makedirs(os.path.dirname(socket), mode=0o700, exist_ok=True)
        desktop.env.update({"SPEECHD_ADDRESS": "unix_socket:" + socket,
                            # Orca keeps its switches in GSettings: in memory, for this run alone.
                            "GSETTINGS_BACKEND": "memory"})
        self.speechd = desktop.spawn(["speech-dispatcher", "--run-single", "--timeout", "0",
                                      "--config-dir", conf, "--communication-method",
                                      "unix_socket", "--socket-path", socket,
                                      "--pid-file", os.path.join(root, "speechd.pid")])
        wait_for("speech-dispatcher's socket", lambda: os.path.exists(socket))
        self.orca = None
        self.runs = 0

    def start(self):
        """A fresh Orca, once it has said it is on; what it says from then on is heard."""
        self.stop()
        self.runs += 1
        self.log = os.path.join(self.desktop.root, "orca-%d.log" % self.runs)
        # Orca writes its log through a buffer it never flushes, but line by line to a
        # terminal: the log goes to a terminal of our own, copied to the file as it comes.
        master, slave = os.openpty()
        tty.setraw(slave)
        self.copier = LogCopy(master, self.log)
        self.copier.start()
        # Orca refuses to start beside another Orca of the same user (another suite's, or the
        # user's own): it runs alone in a process namespace of its own, with a /proc of its
        # own. Its mount namespace shares nothing back: not the root's propagation, which a
        # chroot cannot change, but that of /proc, before the new one goes over it.
        alone = ["unshare", "--pid", "--fork", "--mount", "--propagation", "unchanged",
                 "--kill-child=SIGTERM"]
        if os.geteuid() != 0:
            alone[1:1] = ["--user", "--map-root-user"]
        inside = 'mount --make-private /proc && mount -t proc proc /proc && exec "$@"'
        with open(self.log + ".out", "wb") as out:
            self.orca = self.desktop.spawn(
                alone + ["sh", "-c", inside, "sh", "orca", "--debug-file", os.ttyname(slave)],
                stdout=out, stderr=subprocess.STDOUT)
        # Held open till Orca ends: a terminal none holds reads as ended.
        self.slave = slave
        self.heard = 0
        wait_for("Orca to say it is on", lambda: self.orca.poll() is None and self.all_spoken(),
                 deadline=30)
        self.heard = len(self.all_spoken())

    def stop(self):
        """Ends Orca and waits until it has gone: killed if it has not ended soon after it
        was asked to. Orca and the process that started its namespace share a process group,
        and the namespace ends with Orca."""
        if self.orca is None:
            return
        self.desktop.procs.remove(self.orca)
        for sig in (signal.SIGTERM, signal.SIGKILL):
            try:
                os.killpg(self.orca.pid, sig)
            except ProcessLookupError:
                pass
            try:
                self.orca.wait(timeout=3)
                break
            except subprocess.TimeoutExpired:
                sys.stderr.write("Orca had not ended 3 s after signal %d\n" % sig)
        self.orca.wait()
        os.close(self.slave)
        # Everything that held its end of the terminal has gone with the namespace.
        self.copier.join(timeout=5)
        self.orca = None

    def all_spoken(self):
        return list(self.copier.utterances)

    def spoken(self):
        """What Orca said since the last call to mark()."""
        return self.all_spoken()[self.heard:]

    def mark(self):
        self.heard = len(self.all_spoken())

    def hear(self, what, condition, deadline=15):
        """Waits until condition holds for what was said since mark(); gives that speech."""
        try:
            return wait_for(what, lambda: condition(self.spoken()) and self.spoken(), deadline)
        except Timeout as error:
            raise Timeout("%s; Orca said: %r" % (error, self.spoken())) from None

    def hear_text(self, text, deadline=15):
        """Waits until an utterance since mark() contains text; gives all said since mark()."""
        return self.hear("Orca to say %r" % text, lambda said: any(text in line for line in said),
                         deadline)

    def quiet(self, seconds=1.0):
        """Waits until Orca has said nothing new for that long; gives all said since mark()."""
        last, since = len(self.spoken()), time.monotonic()
        while time.monotonic() - since < seconds:
            time.sleep(0.1)
            now = len(self.spoken())
            if now != last:
                last, since = now, time.monotonic()
        return self.spoken()
