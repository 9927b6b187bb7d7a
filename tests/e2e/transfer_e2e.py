#!/usr/bin/env python3
"""End-to-end test of the transfer on a real X server.

A receiver window of the test's own holds the keyboard focus and records what
it receives; the editor runs beside it, with the test's arena loaded through
its Load button and file dialog; F2 is pressed through XTest (xdotool).
The expected chat lines are worked out here from the arena file, independently
of the editor's code. Run it through with_xvfb.sh, which gives it a display.
"""

import argparse
import os
import random
import struct
import subprocess
import sys
import tempfile
import time

START = "< VRL - Started (version 2.1) >"
END = "< VRL - Complete >"
ABORT = "< VRL - Aborted >"
CODE_LENGTH = 2113
RECORD_SIZE = 2964
TICK = 0.133

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


def write_arena(path, seed, terrain, pillar):
    """Writes an arena file of random cells and returns its chat lines."""
    rng = random.Random(seed)
    cells = [rng.randrange(7) for _ in range(65 * 65)] + [0]
    code = bytes(32 + 10 * cells[i] + cells[i + 1] for i in range(0, 65 * 65, 2))
    assert len(code) == CODE_LENGTH
    record = bytearray(RECORD_SIZE)
    struct.pack_into("<iii", record, 0, 3, terrain, pillar)
    record[12:12 + CODE_LENGTH] = code
    with open(path, "wb") as file:
        file.write(record)
    text = code.decode("ascii")
    data = ["-t" + text[i:i + 125] for i in range(0, CODE_LENGTH, 125)]
    return [START, "-#VRreset%d%d" % (terrain, pillar)] + data + [END]


def typed(lines):
    """What the receiver shows for lines sent as Enter, text, Enter."""
    return "".join("\n" + line + "\n" for line in lines)


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, stdout=subprocess.DEVNULL)


def xdotool_output(*arguments):
    return subprocess.run(["xdotool", *arguments], stdout=subprocess.PIPE, text=True).stdout


def wait_for_window(name, timeout=20, pid=None):
    """The id of a mapped window of that name (of that process), or None."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        windows = mapped_windows(name, pid)
        if windows:
            return windows[0]
        time.sleep(0.1)
    return None


def mapped_windows(name, pid=None):
    arguments = ["search", "--all", "--onlyvisible", "--name", name]
    if pid is not None:
        arguments[1:1] = ["--pid", str(pid)]
    return xdotool_output(*arguments).split()


def window_name(window):
    return subprocess.run(["xdotool", "getwindowname", window], stdout=subprocess.PIPE,
                          encoding="utf-8", errors="replace").stdout.rstrip("\n")


def window_size(window):
    values = dict(line.split("=", 1) for line in
                  xdotool_output("getwindowgeometry", "--shell", window).split())
    return int(values.get("WIDTH", 0)), int(values.get("HEIGHT", 0))


# The editor's client area below the menu bar, and the Load button's centre in it.
CLIENT_SIZE = (1045, 724)
LOAD_BUTTON = (664 + 8 + 40, 552 + 8 + 12)


class Session:
    def __init__(self, receiver, editor, workdir):
        self.editor = editor
        self.output = os.path.join(workdir, "received.txt")
        self.receiver = subprocess.Popen([receiver, self.output])
        xdotool("search", "--sync", "--name", "^VorlathReceiver$")
        self.editors = []

    def start_editor(self, arena):
        """Starts the editor and loads the arena through its Load button and
        file dialog; returns the process, or None when that failed."""
        process = subprocess.Popen([self.editor])
        self.editors.append(process)
        window = wait_for_window("^Vorlath$", pid=process.pid)
        if window is None:
            print("  the editor's window did not appear")
            return None
        width, height = window_size(window)
        menu_bar = height - CLIENT_SIZE[1]
        if width != CLIENT_SIZE[0] or not 0 < menu_bar < 100:
            print("  the editor's window is %dx%d" % (width, height))
            return None
        xdotool("mousemove", "--window", window, str(LOAD_BUTTON[0]),
                str(menu_bar + LOAD_BUTTON[1]), "click", "1")
        dialog = wait_for_window("^Open$", pid=process.pid)
        if dialog is None:
            print("  no file dialog after clicking Load")
            return None
        xdotool("windowfocus", "--sync", dialog)
        time.sleep(0.3)  # the file name field takes the focus once the dialog is active
        xdotool("type", "--delay", "5", arena)
        xdotool("key", "Return")
        deadline = time.monotonic() + 10
        while mapped_windows("^Open$", process.pid) and time.monotonic() < deadline:
            time.sleep(0.1)
        time.sleep(0.3)
        left = [w for w in mapped_windows(".", process.pid) if w != window]
        # The title names the loaded file.
        title = "Vorlath \u2013 " + os.path.basename(arena)
        if process.poll() is not None or window_name(window) != title or left:
            print("  after loading: editor %s, title %r, other windows %s"
                  % ("ended" if process.poll() is not None else "running",
                     window_name(window), left))
            return None
        return process

    def stop_editor(self, process):
        process.terminate()
        process.wait(timeout=10)

    def focus_receiver(self):
        xdotool("search", "--name", "^VorlathReceiver$", "windowfocus", "--sync")
        self.clear()

    def clear(self):
        open(self.output, "w").close()

    def received(self):
        with open(self.output, encoding="latin-1") as file:
            return file.read()

    def wait_for(self, ending, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.received().endswith(ending):
                break
            time.sleep(0.05)
        time.sleep(3 * TICK)  # nothing may follow
        return self.received()

    def close(self):
        for process in self.editors + [self.receiver]:
            if process.poll() is None:
                process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def second_editor(editor):
    """Runs an editor while another holds F2: its stderr, exit code, whether its
    message box showed, and the largest window named Vorlath it mapped."""
    process = subprocess.Popen([editor], stderr=subprocess.PIPE, text=True)
    largest = (0, 0)
    box = None
    try:
        deadline = time.monotonic() + 20
        while process.poll() is None and time.monotonic() < deadline:
            for window in mapped_windows("^Vorlath$", process.pid):
                size = window_size(window)
                largest = max(largest, size)
                if box is None and size[0] < CLIENT_SIZE[0]:
                    box = window
                    xdotool("windowfocus", "--sync", window)
                    time.sleep(0.2)
                    xdotool("key", "Return")
            time.sleep(0.05)
        code = process.wait(timeout=10)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    return process.stderr.read(), code, box is not None, largest


def aborted_forms(full, abort_tail):
    """Every text a transfer aborted between two steps can leave."""
    forms = set()
    for end in range(len(full) + 1):
        head = full[:end]
        if head.endswith("\n\n") or end == 0:
            forms.add(head + "\n" + abort_tail)  # at OpenChat: Enter, banner, Enter
        if head.endswith("\n") and not head.endswith("\n\n") and head.count("\n") % 2 == 1:
            forms.add(head + abort_tail)  # at TypeLine: banner, Enter
        if not head.endswith("\n") and end > 0:
            forms.add(head + "\n\n" + abort_tail)  # at SendLine: Enter, Enter, banner, Enter
    return forms


def run(arguments):
    workdir = tempfile.mkdtemp(prefix="vorlath-e2e-")
    arena = os.path.join(workdir, "arena.vrl")
    lines = write_arena(arena, seed=4, terrain=3, pillar=2)
    full = typed(lines)
    assert len(lines) == 20 and set("^`\\").issubset(full)

    xdotool("key", "--clearmodifiers", "F2")  # nothing holds it yet: no effect
    session = Session(arguments.receiver, arguments.editor, workdir)
    try:
        editor = session.start_editor(arena)
        check(editor is not None, "the editor starts and loads the arena through its Load button")
        if editor is None:
            return 1

        def transfer(description):
            session.focus_receiver()
            xdotool("key", "F2")
            got = session.wait_for("\n" + END + "\n", 20 * TICK * 3 + 5)
            check(got == full, description)
            if got != full:
                print("  received %r" % got[:400])

        transfer("a transfer types the 20 lines, each between its two Enters")

        xdotool("key", "Caps_Lock", "Num_Lock")
        transfer("a transfer with Caps Lock and Num Lock on types the same lines")
        xdotool("key", "Caps_Lock", "Num_Lock")

        subprocess.run(["setxkbmap", "de"], check=True)
        transfer("a transfer under the German layout types the same lines")
        xdotool("key", "Caps_Lock")
        transfer("a transfer under the German layout with Caps Lock on types the same lines")
        xdotool("key", "Caps_Lock")
        subprocess.run(["setxkbmap", "us"], check=True)

        session.focus_receiver()
        xdotool("keydown", "F2")
        time.sleep(1.5)  # long enough for the key to repeat
        xdotool("keyup", "F2")
        got = session.wait_for("\n" + END + "\n", 20 * TICK * 3 + 5)
        check(got == full, "F2 held down starts one transfer and no abort")

        session.focus_receiver()
        xdotool("key", "--delay", "30", "F2", "F2")
        got = session.wait_for("\n" + ABORT + "\n", 3)
        check(got == "\n" + ABORT + "\n", "F2 twice at once types Enter, the abort banner, Enter")

        forms = aborted_forms(full, ABORT + "\n")
        for delay in (1.0, 1.0 + TICK, 1.0 + 2 * TICK):
            session.focus_receiver()
            xdotool("key", "F2")
            time.sleep(delay)
            xdotool("key", "F2")
            got = session.wait_for("\n" + ABORT + "\n", 3)
            check(got in forms and len(got) > 40,
                  "an abort after %.2f s leaves the lines so far and the abort banner on its own line" % delay)
            if got not in forms:
                print("  received %r" % got[-300:])

        stderr, code, box, largest = second_editor(arguments.editor)
        refused = ("Hot key (F2) registry failed!" in stderr and code != 0 and box
                   and largest[0] < CLIENT_SIZE[0])
        check(refused, "a second editor reports \"Hot key (F2) registry failed!\" in a message box "
              "and ends without its main window")
        if not refused:
            print("  stderr %r, exit code %s, largest window %s" % (stderr, code, largest))

        transfer("the first editor still holds F2")
        session.stop_editor(editor)
        editor = session.start_editor(arena)
        check(editor is not None, "an editor started after the first one ended loads the arena")
        if editor is not None:
            transfer("F2 is free again once the editor ends")
    finally:
        session.close()

    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    return 0


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--receiver", required=True)
    parser.add_argument("--editor", required=True)
    sys.exit(run(parser.parse_args()))
