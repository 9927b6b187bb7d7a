#!/usr/bin/env python3
"""A file opened while the editor runs goes to the running editor, on a real
X server: `vorlath FILE` hands the file over and ends with 0 without a window
of its own, and the running editor's window shows that arena. A socket left
by a killed editor does not stop the next start, and two files opened at once
both reach the one editor that starts. Run it through with_xvfb.sh.
"""

import argparse
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "windows"))
from wine_desktop import (ICE, REVIVE, arena_of, check, lava_arena, report,  # noqa: E402
                          visible_windows, wait_for_arena, wait_until, window_name, write_arena)


def editor_windows():
    return visible_windows("^Vorlath")


def title(name):
    return "Vorlath \u2013 " + name


class Editors:
    """The editors a test starts, ended when it is done."""

    def __init__(self, program, workdir):
        self.program = program
        self.workdir = workdir
        self.processes = []
        # A session's runtime folder (mode 0700), where the lock's socket goes.
        self.environment = dict(os.environ, XDG_RUNTIME_DIR=tempfile.mkdtemp(prefix="runtime-"))

    def start(self, *arguments):
        process = subprocess.Popen([self.program, *arguments], cwd=self.workdir,
                                   env=self.environment, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE)
        self.processes.append(process)
        return process

    def close(self):
        for process in self.processes:
            if process.poll() is None:
                process.kill()
            process.communicate()


def hand_over(editors, name, window):
    """Runs `vorlath name` while the editor of window runs; checks that it
    ends at once with 0, silently, and that the window shows the arena."""
    process = editors.start(name)
    try:
        out, err = process.communicate(timeout=60)
    except subprocess.TimeoutExpired:
        process.kill()
        out, err = process.communicate()
    check(process.returncode == 0 and not out and not err,
          "`vorlath %s` hands the file over and ends with 0, silently (exit %s, output %r %r)"
          % (name, process.returncode, out, err))
    shown = wait_until(lambda: window_name(window) == title(name), 30)
    check(shown and editor_windows() == [window],
          "the running editor's window names %s, and no other window opened (%r, %s)"
          % (name, window_name(window), editor_windows()))


def run(arguments):
    workdir = tempfile.mkdtemp(prefix="vorlath-handover-")
    write_arena(os.path.join(workdir, "revive.vrl"), REVIVE)
    write_arena(os.path.join(workdir, "ice.vrl"), ICE)
    editors = Editors(arguments.editor, workdir)
    try:
        editor = editors.start()
        window = wait_until(lambda: visible_windows("^Vorlath$"), 60)
        origin, differences = wait_for_arena(lava_arena(), 30)
        if not check(window and origin and not differences, "the editor starts with a new arena"):
            return report()
        window = window[0]

        hand_over(editors, "revive.vrl", window)
        _, differences = wait_for_arena(arena_of(REVIVE), 30)
        check(not differences, "it shows the revive arena (%d pixel rows differ)" % len(differences))
        hand_over(editors, "ice.vrl", window)
        _, differences = wait_for_arena(arena_of(ICE), 30)
        check(not differences, "then the ice arena (%d pixel rows differ)" % len(differences))
        check(editor.poll() is None, "the running editor runs on")

        # Killed, it leaves its socket behind.
        editor.kill()
        editor.wait()
        wait_until(lambda: not editor_windows(), 30)
        editor = editors.start("revive.vrl")
        window = wait_until(lambda: visible_windows("^" + title("revive.vrl") + "$"), 60)
        check(window is not None and editor.poll() is None,
              "after an editor was killed, `vorlath revive.vrl` starts an editor with that file")

        editor.kill()
        editor.wait()
        wait_until(lambda: not editor_windows(), 30)
        both = [editors.start("revive.vrl"), editors.start("ice.vrl")]
        ended = wait_until(lambda: [p for p in both if p.poll() is not None], 60)
        running = [p for p in both if p.poll() is None]
        handed = "revive.vrl" if ended and ended[0] is both[0] else "ice.vrl"
        # The one that runs loads its own file first, then the one handed to it.
        shown = wait_until(lambda: [w for w in editor_windows() if window_name(w) == title(handed)],
                           30)
        check(ended and len(ended) == 1 and ended[0].returncode == 0 and len(running) == 1
              and shown and len(editor_windows()) == 1,
              "two files opened at once: one editor runs and shows the file the other start "
              "handed to it (ended %s, windows %s)"
              % ([p.returncode for p in ended or []], [window_name(w) for w in editor_windows()]))
    finally:
        editors.close()
    return report()


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--editor", required=True)
    sys.exit(run(parser.parse_args()))
