#!/usr/bin/env python3
"""End-to-end test of the transfer on a real X server.

A receiver window of the test's own holds the keyboard focus and records what
it receives; the editor runs beside it; F2 is pressed through XTest (xdotool).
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


class Session:
    def __init__(self, receiver, editor, workdir):
        self.editor = editor
        self.output = os.path.join(workdir, "received.txt")
        self.receiver = subprocess.Popen([receiver, self.output])
        xdotool("search", "--sync", "--name", "^VorlathReceiver$")
        self.editors = []

    def start_editor(self, arena):
        process = subprocess.Popen([self.editor, arena], stdout=subprocess.PIPE, text=True)
        line = process.stdout.readline().strip()
        self.editors.append(process)
        return process, line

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
            process.terminate()
            process.wait(timeout=10)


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
        editor, first_words = session.start_editor(arena)
        check(first_words == "ready", "the editor takes F2")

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

        second = subprocess.run([arguments.editor, arena], stdout=subprocess.PIPE, text=True,
                                timeout=30)
        check(second.returncode != 0 and "Hot key (F2) registry failed!" in second.stdout,
              "a second editor reports \"Hot key (F2) registry failed!\" and ends")

        transfer("the first editor still holds F2")
        editor.terminate()
        editor.wait(timeout=10)
        second = subprocess.Popen([arguments.editor, arena], stdout=subprocess.PIPE, text=True)
        session.editors.append(second)
        check(second.stdout.readline().strip() == "ready", "F2 is free again once the editor ends")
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
