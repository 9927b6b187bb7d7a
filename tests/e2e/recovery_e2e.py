#!/usr/bin/env python3
"""End to end on a real X server: unsaved work survives kill -9.

The editor opens an arena file and three cells are painted with the mouse;
once the kept file on disk holds them the editor is killed with SIGKILL. Started again,
its window looks as at any start; File > Restore Unsaved Arena brings back the
title and status of the killed window, and Save then writes exactly the killed
arena. Run it through with_xvfb.sh, which gives it a display and data folders
of its own.
"""

import argparse
import os
import signal
import struct
import subprocess
import sys
import tempfile
import time

from transfer_e2e import (CLIENT_SIZE, check, failures, window_name, window_size, xdotool,
                          xdotool_output)

RECORD_SIZE = 2964
CODE_LENGTH = 2113
PLATFORM = 2
PAINTED = [(10, 20), (11, 20), (40, 3)]
EN_DASH = "\u2013"


def wait_until(condition, timeout=20, step=0.05):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(step)


def window_of(pid):
    """The editor's main window: its largest mapped window."""
    windows = xdotool_output("search", "--all", "--onlyvisible", "--pid", str(pid),
                             "--name", "^Vorlath").split()
    return next((w for w in windows if window_size(w)[0] == CLIENT_SIZE[0]), None)


def pixels():
    """The screen's pixels as xwd gives them, without the header. The whole
    screen: the window reaches past its right edge, which xwd refuses for a
    window of its own."""
    data = subprocess.run(["xwd", "-silent", "-root"], stdout=subprocess.PIPE).stdout
    if len(data) < 100:
        return None
    header_size, = struct.unpack(">I", data[0:4])
    colours, = struct.unpack(">I", data[76:80])
    return data[header_size + 12 * colours:]


def settled_pixels():
    """The screen's pixels once two looks in a row agree."""
    last = [None]

    def same():
        now = pixels()
        settled = now is not None and now == last[0]
        last[0] = now
        return settled
    return last[0] if wait_until(same, 20, 0.2) else None


def arena_record(cells):
    """An arena file: format version 3, styles 2 and 1, a description."""
    code = bytes(32 + 10 * cells[2 * i] + (cells[2 * i + 1] if 2 * i + 1 < len(cells) else 0)
                 for i in range(CODE_LENGTH))
    record = bytearray(RECORD_SIZE)
    struct.pack_into("<iii", record, 0, 3, 2, 1)
    record[12:12 + CODE_LENGTH] = code
    record[2212:2212 + 8] = b"kept e2e"
    return bytes(record)


def kept_record(path):
    try:
        with open(path, "rb") as file:
            return file.read()[12:12 + RECORD_SIZE]
    except OSError:
        return None


def difference(got, expected):
    at = next((i for i, (a, b) in enumerate(zip(got, expected)) if a != b), None)
    if at is None:
        return "" if len(got) == len(expected) else " (%d bytes)" % len(got)
    return " (byte %d: %r, expected %r)" % (at, got[at:at + 8], expected[at:at + 8])


class Editor:
    def __init__(self, program, arguments=(), environment=None):
        self.process = subprocess.Popen([program, *arguments], env=environment,
                                        stderr=subprocess.DEVNULL)
        self.window = wait_until(lambda: window_of(self.process.pid), 30)
        self.menu_bar = window_size(self.window)[1] - CLIENT_SIZE[1] if self.window else 0

    def title(self):
        return window_name(self.window)

    def click(self, x, y, button="1"):
        """A click at a point of the client area."""
        xdotool("mousemove", "--window", self.window, str(x), str(self.menu_bar + y),
                "click", button)

    def paint(self, column, row):
        self.click(8 + 10 * column + 5, 8 + 10 * (64 - row) + 5)

    def windows(self):
        return xdotool_output("search", "--all", "--onlyvisible", "--pid", str(self.process.pid),
                              "--classname", ".").split()

    def choose_in_file_menu(self, downs):
        before = len(self.windows())
        xdotool("mousemove", "--window", self.window, "18", str(self.menu_bar // 2), "click", "1")
        opened = wait_until(lambda: len(self.windows()) > before, 10)
        check(opened, "a click on File opens its menu")
        for _ in range(downs):
            xdotool("key", "Down")
        xdotool("key", "Return")

    def stop(self, sig=signal.SIGTERM):
        if self.process.poll() is None:
            self.process.send_signal(sig)
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def run(arguments):
    workdir = tempfile.mkdtemp(prefix="vorlath-recovery-e2e-")
    arena = os.path.join(workdir, "arena.vrl")
    cells = [0] * (65 * 65)
    with open(arena, "wb") as file:
        file.write(arena_record(cells))
    for column, row in PAINTED:
        cells[column + 65 * row] = PLATFORM
    expected = arena_record(cells)
    kept = os.path.join(os.environ["XDG_DATA_HOME"], "Vorlath", "Vorlath",
                        "unsaved-arena.vrlkeep")
    xdotool("mousemove", "0", "0")

    # How the window looks at a start with nothing kept.
    fresh_environment = dict(os.environ, XDG_DATA_HOME=os.path.join(workdir, "fresh-data"),
                             XDG_CONFIG_HOME=os.path.join(workdir, "fresh-config"))
    fresh = Editor(arguments.editor, environment=fresh_environment)
    check(fresh.window is not None, "the editor starts")
    if fresh.window is None:
        return 1
    look_at_start = settled_pixels()
    fresh.stop()

    editor = Editor(arguments.editor, [arena])
    check(editor.window is not None and wait_until(
        lambda: editor.title() == "Vorlath %s arena.vrl" % EN_DASH, 10),
        "the editor opens the arena file given to it")
    for column, row in PAINTED:
        editor.paint(column, row)
    xdotool("mousemove", "0", "0")
    killed_title = "Vorlath %s arena.vrl *" % EN_DASH
    check(wait_until(lambda: editor.title() == killed_title, 10), "painting marks it modified")
    # Kept about a second after the last click: the kept file's record (after
    # its 12-byte header) is the painted arena then.
    check(wait_until(lambda: kept_record(kept) == expected, 15),
          "the unsaved work is kept on disk")
    editor.stop(signal.SIGKILL)

    editor = Editor(arguments.editor)
    check(editor.window is not None and editor.title() == "Vorlath",
          "started again, the window is titled as at any start")
    if editor.window is None:
        return 1
    check(settled_pixels() == look_at_start,
          "started again, the window looks as at any start")
    with open(arena, "rb") as file:
        check(file.read() == arena_record([0] * (65 * 65)), "the arena file was never written")

    # File: New, Load, Open Recent, Save, Save as, Restore Unsaved Arena.
    editor.choose_in_file_menu(6)
    check(wait_until(lambda: editor.title() == killed_title, 10),
          "Restore Unsaved Arena brings back the title and status (%r)" % editor.title())
    xdotool("windowfocus", "--sync", editor.window)
    xdotool("key", "ctrl+s")
    check(wait_until(lambda: editor.title() == "Vorlath %s arena.vrl" % EN_DASH, 10),
          "Save writes it to its file")
    with open(arena, "rb") as file:
        saved = file.read()
    check(saved == expected,
          "the saved arena is exactly the killed one%s" % difference(saved, expected))
    check(wait_until(lambda: not os.path.exists(kept), 10), "once saved, nothing is kept")
    editor.stop()

    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--editor", required=True)
    sys.exit(run(parser.parse_args()))
