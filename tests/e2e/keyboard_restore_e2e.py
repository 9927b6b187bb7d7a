#!/usr/bin/env python3
"""End-to-end test: the player's keyboard mapping is given back however the
editor ends.

Under the de layout a transfer borrows spare keys for the characters that de
has only with AltGr or on a dead key. The editor is ended in the middle of a
transfer: by SIGKILL, which nothing can catch, after which the next start must
give the keys back; and by SIGTERM, SIGINT and SIGHUP, which must end it as
closing its window does, keys given back with no restart. The mapping is
compared as `xmodmap -pke` prints it, before the first F2 and after. Run it
through with_xvfb.sh, which gives it a display.
"""

import argparse
import os
import signal
import subprocess
import sys
import tempfile
import time

import transfer_e2e as e2e
from transfer_e2e import check, xdotool

RECORD = "_VORLATH_BORROWED_KEYS"


def key_mapping():
    return subprocess.run(["xmodmap", "-pke"], check=True, stdout=subprocess.PIPE,
                          text=True).stdout


def has_record():
    output = subprocess.run(["xprop", "-root", RECORD], stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True).stdout
    return "not found" not in output and "no such atom" not in output


def record_owner():
    """The window that the record names as its owner, or None."""
    output = subprocess.run(["xprop", "-root", RECORD], stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True).stdout
    values = output.partition("=")[2].split(",")
    return int(values[1]) if len(values) > 1 else None


def window_exists(window):
    return subprocess.run(["xprop", "-id", str(window), RECORD], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0


def wait_until(condition, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.02)
    return condition()


def changed_keys(before, after):
    """The lines of `xmodmap -pke` that differ, as after has them."""
    old = set(before.splitlines())
    return [line for line in after.splitlines() if line not in old]


class Editor:
    """The editor with the test's arena opened from its command line."""

    def __init__(self, program, arena):
        self.process = subprocess.Popen([program, arena], stderr=subprocess.DEVNULL)
        title = "Vorlath \u2013 " + os.path.basename(arena)
        self.window = None
        if wait_until(lambda: any(e2e.window_name(window) == title for window in
                                  e2e.mapped_windows(".", self.process.pid)), 20):
            self.window = next(window for window in e2e.mapped_windows(".", self.process.pid)
                               if e2e.window_name(window) == title)

    def end(self, signal_number):
        """Sends the signal; the exit code, or None if it did not end."""
        self.process.send_signal(signal_number)
        try:
            return self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            return None

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def run(arguments):
    workdir = tempfile.mkdtemp(prefix="vorlath-keys-e2e-")
    arena = os.path.join(workdir, "arena.vrl")
    lines = e2e.write_arena(arena, seed=4, terrain=3, pillar=2)
    assert set("\\^]@`").issubset("".join(lines))  # characters de has not on two levels

    subprocess.run(["setxkbmap", "de"], check=True)
    receiver = e2e.NativeReceiver(arguments.receiver, workdir)
    editors = []

    def start_editor():
        editor = Editor(arguments.editor, arena)
        editors.append(editor)
        return editor

    def start_transfer(editor, what):
        """F2 into the receiver; true once keys are borrowed and a few lines
        have arrived, the transfer still running."""
        receiver.focus()
        xdotool("key", "F2")
        borrowed = wait_until(lambda: key_mapping() != before
                              and receiver.received().count("\n") >= 6, 20)
        running = e2e.END not in receiver.received() and editor.process.poll() is None
        check(borrowed and running, "%s: mid-transfer, keys are borrowed" % what)
        check(has_record(), "%s: the borrowed keys are recorded on the root window" % what)
        return borrowed and running

    try:
        before = key_mapping()

        # SIGKILL: nothing can catch it, the next start takes the keys back.
        editor = start_editor()
        check(editor.window is not None, "the editor starts with the arena")
        if editor.window is None:
            return 1
        if start_transfer(editor, "SIGKILL"):
            owner = record_owner()
            editor.end(signal.SIGKILL)
            # The server destroys the windows of a client once it has read to
            # the end of its connection, keystrokes still queued included;
            # until then the record belongs to a running copy.
            check(owner is not None and wait_until(lambda: not window_exists(owner), 20),
                  "the server lets go of the killed editor and its window")
            left = changed_keys(before, key_mapping())
            print("  after SIGKILL, keys left changed: %s" % "; ".join(left), flush=True)
            check(left and has_record(), "SIGKILL leaves the keys borrowed, and the record")
            restarted = start_editor()
            check(restarted.window is not None, "the editor starts again")
            check(key_mapping() == before and not has_record(),
                  "the start gives the keys back: the mapping is as before the first F2, and "
                  "the record is gone")
            if key_mapping() != before or has_record():
                print("  still changed: %s; record %s" % (
                    "; ".join(changed_keys(before, key_mapping())),
                    "left, its owner %s" % ("running" if window_exists(record_owner())
                                            else "gone") if has_record() else "gone"))
            code = restarted.end(signal.SIGTERM)
            check(code == 0, "the restarted editor ends on SIGTERM with exit code 0 (%s)" % code)

        # Signals that can be caught end the editor as closing its window does.
        for signal_number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            name = signal.Signals(signal_number).name
            editor = start_editor()
            if editor.window is None or not start_transfer(editor, name):
                check(False, "%s: the editor starts and types" % name)
                continue
            code = editor.end(signal_number)
            check(code == 0 and key_mapping() == before and not has_record(),
                  "%s mid-transfer: the editor ends with exit code 0, the mapping as before the "
                  "first F2, no record" % name)
            if key_mapping() != before:
                print("  still changed: %s" % "; ".join(changed_keys(before, key_mapping())))

        # With a message box open (its own event loop): the transfer stopped
        # because the focus moved, the keys still borrowed for the receiver.
        editor = start_editor()
        if editor.window is not None and start_transfer(editor, "SIGTERM, message box"):
            xdotool("windowfocus", "--sync", editor.window)
            box = e2e.wait_for_message_box(editor.process.pid, timeout=10)
            check(box is not None and key_mapping() != before,
                  "a focus change stops the transfer with a message, keys still borrowed")
            code = editor.end(signal.SIGTERM)
            check(code == 0 and key_mapping() == before and not has_record(),
                  "SIGTERM with the message box open ends the editor, keys given back")
    finally:
        for editor in editors:
            editor.close()
        receiver.close()
        subprocess.run(["setxkbmap", "us"])

    if e2e.failures:
        print("%d check(s) failed" % len(e2e.failures))
        return 1
    return 0


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--receiver", required=True)
    parser.add_argument("--editor", required=True)
    sys.exit(run(parser.parse_args()))
