#!/usr/bin/env python3
"""End-to-end test of the transfer in a headless Wayland session.

Most Linux desktops start a Wayland session, where the game runs under Wine in
XWayland and so does the editor. Here sway runs headless with XWayland; the
editor and the receivers of transfer_e2e.py (a native X window, and the Windows
receiver under Wine) run under XWayland, and the keys come through the
compositor from a virtual keyboard, as a player's keyboard sends them: F2, and
the keymap of the layout of each row.

XWayland's XTEST device has a keymap of its own (us). The editor's first
keystroke switches the X clients to it, with a MappingNotify, and the next key
of the virtual keyboard (F2) switches them back to the layout. Under de, a
typer that looked its keys up in the layout's keymap would type "q" for "@",
or, right after the abort's F2, "/" for the abort banner's "-": every row types
the whole arena, "@" and the other characters that move between layouts
included, and the aborts come under de.
"""

import argparse
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import transfer_e2e as e2e  # noqa: E402
from sway_session import SessionError, SwaySession  # noqa: E402
from transfer_e2e import ABORT, END, START, TICK, check  # noqa: E402

# The layouts of the exactness table; each row types one whole transfer into
# every receiver.
LAYOUTS = ["us", "de", "fr"]
IDEAL_MS = 60 * TICK * 1000


class Keyboard:
    """The virtual keyboard client; each command returns once sway has it."""

    def __init__(self, program, environment):
        self.process = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        env=environment, text=True)
        self.command("layout us")

    def command(self, line, timeout=30):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        ready, _, _ = select.select([self.process.stdout], [], [], timeout)
        answer = self.process.stdout.readline().strip() if ready else "no answer"
        if answer != "ok":
            raise RuntimeError("the virtual keyboard, told %r: %s" % (line, answer))

    def layout(self, name):
        self.command("layout " + name)

    def key(self, *names):
        """Presses and releases each key in turn; they reach sway together."""
        self.command("key " + " ".join(names))

    def close(self):
        if self.process.poll() is None:
            self.process.stdin.close()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def focus(session, receiver, window_class, criteria=None):
    """Gives the receiver the focus through sway, as a click on it would, and
    waits until XWayland has it on the receiver's X window. The receiver is
    found by its class, or by other criteria of sway's."""
    window = e2e.wait_for_window("^%s$" % receiver.title)
    criteria = criteria or '[class="^%s$"]' % window_class
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        # sway may not manage a window yet that X already shows.
        moved = subprocess.run(["swaymsg", "--socket", session.ipc_socket,
                                criteria + " focus"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0
        if moved and e2e.xdotool_output("getwindowfocus").strip() == window:
            receiver.clear()
            return True
        time.sleep(0.05)
    return False


def start_editor(editor, arena, workdir):
    """The editor with the arena opened from its command line, once its window
    shows the arena; None when that failed."""
    process = subprocess.Popen([editor, arena], cwd=workdir)
    title = "Vorlath \u2013 " + os.path.basename(arena)
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline and process.poll() is None:
        if any(e2e.window_name(window) == title
               for window in e2e.mapped_windows("^Vorlath", process.pid)):
            return process
        time.sleep(0.1)
    print("  no editor window titled %r" % title)
    stop(process)
    return None


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def start_wine(arguments, workdir, result):
    """Makes the Wine prefix and starts the Windows receiver, in a thread of
    its own: Wine takes longer to start than the native rows take to run."""
    try:
        result.append(e2e.WineReceiver(arguments.wine, arguments.wine_receiver, workdir))
    except Exception as error:  # reported by the main thread
        result.append(error)


def transfer_table(session, keyboard, receiver, window_class, full, exact, paces):
    """One whole transfer into the receiver under each layout."""
    for layout in LAYOUTS:
        keyboard.layout(layout)
        if not focus(session, receiver, window_class):
            check(False, "%s, %s: sway gives the receiver the focus" % (layout, receiver.name))
            continue
        started = time.monotonic()
        keyboard.key("F2")
        # Wine reads a line in about a tick, but falls behind on a busy machine.
        got, arrived = receiver.wait_for("\n" + END + "\n", 20 * TICK * 3 + 60)
        exact[layout, receiver.name] = got == full
        check(got == full, "%s, %s: a transfer types the 20 lines, each between its two Enters"
              % (layout, receiver.name))
        if got != full:
            print(e2e.first_difference(got, full))
        if arrived is not None:
            paces.setdefault(receiver.name, []).append(1000 * (arrived - started))


def print_table(receivers, exact, paces):
    print("\nExactness in the Wayland session (layout x receiver):")
    print("  %-6s" % "" + "".join("%-10s" % receiver.name for receiver, _ in receivers))
    for layout in LAYOUTS:
        print("  %-6s" % layout + "".join(
            "%-10s" % {True: "exact", False: "WRONG", None: "-"}[
                exact.get((layout, receiver.name))] for receiver, _ in receivers))
    for name, values in paces.items():
        print("Pace into the %s receiver, F2 (sent) to the last Enter seen in the file: median "
              "%.0f ms, %.0f to %.0f ms (60 x 133 ms = %.0f ms)"
              % (name, statistics.median(values), min(values), max(values), IDEAL_MS))
    print(flush=True)


def abort(session, keyboard, receiver, window_class, forms, after_banner):
    """F2 again, under de: the abort's F2 switches the X clients from XTEST's
    keymap back to the layout's right before the editor types the banner."""
    keyboard.layout("de")
    if not focus(session, receiver, window_class):
        check(False, "de, %s: sway gives the receiver the focus" % receiver.name)
        return
    if after_banner:
        keyboard.key("F2")
        receiver.wait_until(lambda text: text.endswith(START), 10)
        keyboard.key("F2")
        when = "after the start banner"
    else:
        keyboard.key("F2", "F2")
        when = "twice at once"
    got, _ = receiver.wait_for("\n" + ABORT + "\n", 30)
    check(got in forms, "de, %s: F2 %s leaves the lines so far and the abort banner on its own "
          "line (%s)" % (receiver.name, when, forms.get(got, "at an unknown step")))
    if got not in forms:
        print("  received %r" % got[-300:])


def closed_mid_transfer(arguments, session, keyboard, workdir, editor, full):
    """The game window closes mid-transfer: sway gives the focus to another
    window, which must get nothing; the editor stops with its message."""
    keyboard.layout("us")
    bystander = e2e.NativeReceiver(arguments.receiver, workdir, title="VorlathBystander",
                                   place=(860, 0))
    target = e2e.NativeReceiver(arguments.receiver, workdir, title="VorlathTarget",
                                place=(0, 0))
    try:
        if not focus(session, target, None, criteria='[title="^VorlathTarget$"]'):
            check(False, "sway gives the game window the focus")
            return
        bystander.clear()
        keyboard.key("F2")
        target.wait_until(lambda text: text.count("\n") >= 6, 15)
        started = target.received().count("\n") >= 6
        target.process.kill()
        target.process.wait()
        ending = "\n" + END + "\n"
        box = e2e.wait_until_box_or(editor.pid, lambda: bystander.received().endswith(ending), 20)
        time.sleep(3 * TICK)  # nothing may follow
        stray = bystander.received()
        check(started and box is not None and not stray and full.startswith(target.received()),
              "the game window closed mid-transfer: the transfer stops with its message, and the "
              "window that sway focuses next gets nothing")
        if not started or box is None or stray:
            print("  %s; %s; %d characters to the other window: %r"
                  % ("lines arrived" if started else "no lines arrived in the game window",
                     "message shown" if box is not None else "no message", len(stray),
                     stray[:120]))
        if box is not None:
            e2e.close_message_box(box, editor.pid)
    finally:
        bystander.close()
        target.close()


def run_cases(arguments, session, keyboard, workdir):
    arena = os.path.join(workdir, "arena.vrl")
    lines = e2e.write_arena(arena, seed=4, terrain=3, pillar=2)
    full = e2e.typed(lines)
    # Characters that move between us, de and fr, "@" among them.
    assert len(lines) == 20 and set("@#^`\\]\"()-_:0AMW").issubset(full)
    forms = e2e.aborted_forms(full, ABORT + "\n")

    native = e2e.NativeReceiver(arguments.receiver, workdir)
    wine_start = []
    wine_thread = None
    if arguments.wine:
        wine_thread = threading.Thread(target=start_wine, args=(arguments, workdir, wine_start))
        wine_thread.start()
    editor = None
    try:
        editor = start_editor(arguments.editor, arena, workdir)
        check(editor is not None, "the editor starts in XWayland with the arena")
        if editor is None:
            return

        receivers = [(native, "e2e_receiver")]
        exact = {}
        paces = {}
        transfer_table(session, keyboard, native, "e2e_receiver", full, exact, paces)
        # After the start banner: the abort's keys follow a line already typed.
        abort(session, keyboard, native, "e2e_receiver", forms, after_banner=True)

        if wine_thread is not None:
            wine_thread.join()
            wine = wine_start[0]
            ready = isinstance(wine, e2e.WineReceiver) and wine.window is not None
            check(ready, "the Windows receiver runs under Wine in XWayland")
            if not ready:
                print("  %s" % (wine if not isinstance(wine, e2e.WineReceiver) else "no window"))
                return
            receivers.append((wine, "wine_receiver.exe"))
            transfer_table(session, keyboard, wine, "wine_receiver.exe", full, exact, paces)
            # Twice at once: Wine may read the lines seconds behind the editor on
            # a busy machine, so that the start banner can show after the last line
            # was typed; and a focus change (the F2 grab) while Wine is still
            # behind on capitals may cost it their Shift.
            abort(session, keyboard, wine, "wine_receiver.exe", forms, after_banner=False)
        print_table(receivers, exact, paces)

        closed_mid_transfer(arguments, session, keyboard, workdir, editor, full)
    finally:
        if editor is not None:
            stop(editor)
        native.close()
        if wine_thread is not None:
            wine_thread.join()
            if isinstance(wine_start[0], e2e.WineReceiver):
                wine_start[0].close()


def run(arguments):
    started = time.monotonic()
    workdir = tempfile.mkdtemp(prefix="vorlath-e2e-wayland-")
    try:
        with SwaySession() as session:
            print("Wayland session (sway, XWayland on %s) ready %.1f s after sway started"
                  % (session.display, session.ready_after), flush=True)
            # The editor, the receivers and Wine are X clients of XWayland.
            os.environ["DISPLAY"] = session.display
            os.environ["QT_QPA_PLATFORM"] = "xcb"
            os.environ.pop("WAYLAND_DISPLAY", None)
            keyboard = Keyboard(arguments.keyboard, session.client_environment())
            try:
                run_cases(arguments, session, keyboard, workdir)
            finally:
                keyboard.close()
    except SessionError as error:
        check(False, "the Wayland session starts: %s" % error)
    finally:
        shutil.rmtree(workdir, ignore_errors=True)
    print("The Wayland session's tests took %.0f s" % (time.monotonic() - started))

    if e2e.failures:
        print("%d check(s) failed" % len(e2e.failures))
        return 1
    return 0


if __name__ == "__main__":
    # Stopped from outside, the session and the programs still go.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    parser = argparse.ArgumentParser()
    parser.add_argument("--keyboard", required=True, help="the virtual keyboard client")
    parser.add_argument("--receiver", required=True)
    parser.add_argument("--editor", required=True)
    parser.add_argument("--wine", help="Wine's program; without it, no Windows receiver")
    parser.add_argument("--wine-receiver", help="the Windows receiver program")
    sys.exit(run(parser.parse_args()))
