#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Mutation testing: applies each mutant of mutate/mutants.txt, one at a time, to a scratch
copy of the tree, rebuilds what it touches, runs the tests that mutant needs, and reports
every mutant the tests let through. Every mutant meets every test but the end-to-end suites;
a mutant of the windows' code (whatever links Qt) meets those too.

usage: mutate/run.py [--first N] [BUILD_DIR] [FILTER]
  --first N  start at the N-th mutant of the list (1-based), after the unmutated check
  BUILD_DIR  scratch directory (default build-mutate): src/ holds the copy, build/ the build
  FILTER     only the mutants whose file or text contains it

The working tree is never written: an interrupted run leaves only the scratch copy, which
the next run brings back in line with the tree before it starts. Exit status 0 when every
mutant is killed or marked equivalent, 1 otherwise.
"""

import os
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(HERE)
JOBS = os.environ.get("JOBS", "6")
# The directories of the code that draws windows: a mutant there meets the end-to-end suites
# (label e2e) as well. The pure code's behaviour reaches the user through the window too, but
# every path of it is pinned by the tests below the windows.
WINDOW_CODE = ("app/", "calculator/ui/", "platform/", "settings/ui/", "tools/")
PURE_CODE = ("platform/core/",)


class Mutant:
    def __init__(self, path, original, replacement, line):
        self.Path = path
        self.Original = original
        self.Replacement = replacement
        self.Equivalent = None  # the reason it cannot change behaviour
        self.ListLine = line

    def Describe(self):
        def Flat(text):
            return " ".join(text.split())
        return "%s: %s  ->  %s" % (self.Path, Flat(self.Original), Flat(self.Replacement) or "(deleted)")


def ReadMutants(fileName):
    """A line naming a file starts its mutants; '- text' is text found once in the file,
    '+ text' what replaces it (a bare '+' deletes it), '= reason' marks it equivalent.
    An indented line continues the text above it, so a mutant may span lines."""
    mutants = []
    path = None
    with open(fileName, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            where = "%s:%d" % (os.path.relpath(fileName, TOP), number)
            if not line.strip() or line.startswith("#"):
                continue
            if line[0] == " ":  # a further line of the text above
                last = mutants[-1] if mutants else None
                if last is None or last.Equivalent is not None:
                    sys.exit("%s: an indented line continues no mutant" % where)
                if last.Replacement is None:
                    last.Original += "\n" + line
                else:
                    last.Replacement += "\n" + line
                continue
            if line.startswith("- "):
                if path is None:
                    sys.exit("%s: a mutant before any file name" % where)
                mutants.append(Mutant(path, line[2:], None, where))
            elif line == "+" or line.startswith("+ "):
                if not mutants or mutants[-1].Replacement is not None:
                    sys.exit("%s: '+' without its '-' line" % where)
                mutants[-1].Replacement = line[2:]
            elif line.startswith("= "):
                if not mutants or mutants[-1].Replacement is None:
                    sys.exit("%s: '=' without its mutant" % where)
                mutants[-1].Equivalent = line[2:]
            elif line[0] in "-+=":
                sys.exit("%s: '%s' must be followed by a blank" % (where, line[0]))
            else:
                path = line.strip()
    for m in mutants:
        if m.Replacement is None:
            sys.exit("%s: mutant without its '+' line" % m.ListLine)
    return mutants


def TrackedFiles():
    out = subprocess.run(["git", "ls-files", "-co", "--exclude-standard"], cwd=TOP, check=True,
                         capture_output=True, text=True).stdout
    return [p for p in out.splitlines() if os.path.isfile(os.path.join(TOP, p))]


def Sync(source, target):
    """Copies source over target only where they differ, so make rebuilds only what changed."""
    with open(source, "rb") as f:
        data = f.read()
    if os.path.exists(target):
        with open(target, "rb") as f:
            if f.read() == data:
                return
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "wb") as f:
        f.write(data)


def Run(command, cwd=None, timeout=None):
    try:
        result = subprocess.run(command, cwd=cwd, timeout=timeout, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, text=True, errors="replace")
        return result.returncode, result.stdout
    except subprocess.TimeoutExpired:
        return None, "timed out after %d s" % timeout


def Build(build):
    return Run(["cmake", "--build", build, "-j", JOBS])


def NeedsWindows(path):
    return path.startswith(WINDOW_CODE) and not path.startswith(PURE_CODE)


def TestsPass(build, windows):
    """True when every test the mutant needs passes; the rest are not started after the first
    failure. Each test's own timeout (CTest's TIMEOUT) ends a mutant that makes a loop endless."""
    command = ["ctest", "--test-dir", build, "-j", JOBS, "--stop-on-failure", "--no-tests=error"]
    if not windows:
        command += ["-LE", "e2e"]
    result = subprocess.run(command, env=dict(os.environ, GTEST_BRIEF="1"), stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    return result.returncode == 0


def main():
    args = sys.argv[1:]
    first = 1
    if args[:1] == ["--first"]:
        first, args = int(args[1]), args[2:]
    scratch = os.path.abspath(args[0] if args else os.path.join(TOP, "build-mutate"))
    wanted = args[1] if len(args) > 1 else ""
    src, build = os.path.join(scratch, "src"), os.path.join(scratch, "build")
    mutants = [m for m in ReadMutants(os.path.join(HERE, "mutants.txt"))[first - 1:]
               if wanted in m.Path or wanted in m.Original]

    # Every mutant's text must be found exactly once, so the list cannot go stale unseen.
    stale = []
    for m in mutants:
        with open(os.path.join(TOP, m.Path), encoding="utf-8") as f:
            count = f.read().count(m.Original)
        if count != 1:
            stale.append("%s: found %d times in %s: %s" % (m.ListLine, count, m.Path, m.Original.strip()))
    if stale:
        print("\n".join(stale))
        return 1

    for p in TrackedFiles():
        Sync(os.path.join(TOP, p), os.path.join(src, p))
    cache = os.path.join(build, "CMakeCache.txt")
    if os.path.exists(cache):
        with open(cache, encoding="utf-8", errors="replace") as f:
            if "VEXA_GUI:BOOL=OFF" in f.read():  # a scratch build from when only the pure tests ran
                shutil.rmtree(build)
    if not os.path.exists(cache):
        launcher = ["-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"] if shutil.which("ccache") else []
        code, out = Run(["cmake", "-S", src, "-B", build, "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                         "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG"] + launcher)
        if code != 0:
            print(out)
            return 1
    code, out = Build(build)
    if code != 0 or not TestsPass(build, any(NeedsWindows(m.Path) for m in mutants)):
        print(out)
        print("the unmutated tree does not build or its tests fail")
        return 1

    survivors, broken, stillKilled = [], [], []
    start = time.time()
    for index, m in enumerate(mutants, 1):
        original = os.path.join(TOP, m.Path)
        scratchFile = os.path.join(src, m.Path)
        with open(original, encoding="utf-8") as f:
            text = f.read()
        with open(scratchFile, "w", encoding="utf-8") as f:
            f.write(text.replace(m.Original, m.Replacement))
        try:
            code, out = Build(build)
            if code != 0:
                verdict = "does not build"
                broken.append(m)
            elif TestsPass(build, NeedsWindows(m.Path)):
                verdict = "equivalent" if m.Equivalent else "SURVIVED"
                if not m.Equivalent:
                    survivors.append(m)
            else:
                verdict = "killed"
                if m.Equivalent:
                    stillKilled.append(m)
        finally:
            Sync(original, scratchFile)
        print("[%d/%d] %-14s %s" % (index, len(mutants), verdict, m.Describe()), flush=True)

    print("\n%d mutants in %.0f s: %d survived, %d did not build, %d marked equivalent but killed"
          % (len(mutants), time.time() - start, len(survivors), len(broken), len(stillKilled)))
    for title, group in (("Survivors", survivors), ("Not building", broken),
                         ("Marked equivalent but killed", stillKilled)):
        if group:
            print(title + ":")
            for m in group:
                print("  %s  %s" % (m.ListLine, m.Describe()))
    # Leave the scratch build matching the tree, so the next run starts without a rebuild.
    Build(build)
    return 1 if survivors or broken or stillKilled else 0


if __name__ == "__main__":
    sys.exit(main())
