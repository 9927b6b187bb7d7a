#!/usr/bin/env python3
"""End-to-end test of the transfer on a real X server.

A receiver window of the test's own holds the keyboard focus and records what
it receives: a native X window, and a Windows program under Wine, where the
game runs on Linux. The editor runs beside them, with the test's arena loaded
through its Load button and file dialog; F2 is pressed through XTest (xdotool).
The expected chat lines are worked out here from the arena file, independently
of the editor's code. Run it through with_xvfb.sh, which gives it a display.
"""

import argparse
import os
import random
import shutil
import statistics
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


class Receiver:
    """A window that records what it receives in a file the test reads."""

    def __init__(self, name, title, output):
        self.name = name
        self.title = title
        self.output = output
        self.process = None

    def focus(self):
        xdotool("search", "--name", "^%s$" % self.title, "windowfocus", "--sync")
        self.clear()

    def clear(self):
        open(self.output, "w").close()

    def received(self):
        with open(self.output, encoding="latin-1") as file:
            return file.read()

    def wait_until(self, condition, timeout):
        """Polls what arrived until condition(text) holds or the time is up."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline and not condition(self.received()):
            time.sleep(0.005)

    def wait_for(self, ending, timeout):
        """What arrived once it ends with ending (or the time is up) and a few
        ticks more have shown that nothing follows; and when the ending came."""
        deadline = time.monotonic() + timeout
        arrived = None
        while time.monotonic() < deadline:
            if self.received().endswith(ending):
                arrived = time.monotonic()
                break
            time.sleep(0.005)
        time.sleep(3 * TICK)  # nothing may follow
        return self.received(), arrived

    def close(self):
        if self.process is not None and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class NativeReceiver(Receiver):
    def __init__(self, program, workdir, title="VorlathReceiver", place=None):
        super().__init__("X window", title, os.path.join(workdir, title + ".txt"))
        placing = [title, str(place[0]), str(place[1])] if place else []
        self.arguments = [program, self.output] + placing
        self.restart()

    def restart(self):
        self.process = subprocess.Popen(self.arguments)
        self.window = wait_for_window("^%s$" % self.title)


class WineReceiver(Receiver):
    """The Windows receiver under Wine, in a Wine prefix made for this run."""

    def __init__(self, wine, program, workdir):
        super().__init__("Wine", "VorlathWineReceiver", os.path.join(workdir, "wine-received.txt"))
        self.times = os.path.join(workdir, "wine-times.txt")
        self.wineserver = next((path for path in (
            os.path.join(os.path.dirname(wine), "wineserver64"),
            os.path.join(os.path.dirname(wine), "wineserver"),
            shutil.which("wineserver")) if path and os.path.exists(path)), None)
        self.wine = wine
        self.program = program
        self.workdir = workdir
        self.environment = dict(os.environ, WINEPREFIX=os.path.join(workdir, "wine-prefix"),
                                WINEARCH="win64", WINEDEBUG="-all",
                                WINEDLLOVERRIDES="mscoree,mshtml=")
        started = time.monotonic()
        quiet = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run([wine, "wineboot", "--init"], env=self.environment, timeout=180, **quiet)
        # Without a window manager nothing offers Wine the focus (WM_TAKE_FOCUS);
        # told so, Wine activates its window when the X focus comes to it, as
        # it does under a window manager.
        subprocess.run([wine, "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v",
                        "UseTakeFocus", "/t", "REG_SZ", "/d", "N", "/f"],
                       env=self.environment, timeout=60, **quiet)
        self.wait_for_wineserver()
        print("Wine prefix ready in %.1f s" % (time.monotonic() - started), flush=True)
        # The program runs under Wine's Z: drive, which is the root folder.
        self.process = subprocess.Popen(
            [wine, program, "Z:" + self.output.replace("/", "\\"),
             "Z:" + self.times.replace("/", "\\")],
            env=self.environment, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        self.window = wait_for_window("^VorlathWineReceiver$", timeout=120)

    def another(self, title, place):
        """A second Windows receiver in the same prefix, with a file of its own."""
        return WineTarget(self, title, place)

    def wait_for_wineserver(self):
        if self.wineserver:
            subprocess.run([self.wineserver, "-w"], env=self.environment, timeout=60)

    def clear(self):
        super().clear()
        open(self.times, "w").close()

    def line_times(self):
        """For each Enter received: the characters of the line before it, the
        milliseconds from their first to their last, and the Enter's time."""
        with open(self.times) as file:
            return [(int(count), float(ms), float(at)) for count, ms, at in
                    (line.split() for line in file if line.strip())]

    def close(self):
        super().close()
        if self.wineserver:
            subprocess.run([self.wineserver, "-k"], env=self.environment)
            try:
                self.wait_for_wineserver()
            except subprocess.TimeoutExpired:
                pass


class WineTarget(Receiver):
    def __init__(self, wine, title, place):
        super().__init__("Wine", title, os.path.join(wine.workdir, title + ".txt"))
        times = os.path.join(wine.workdir, title + "-times.txt")
        self.arguments = [wine.wine, wine.program, "Z:" + self.output.replace("/", "\\"),
                          "Z:" + times.replace("/", "\\"), title, str(place[0]), str(place[1])]
        self.environment = wine.environment
        self.restart()

    def restart(self):
        self.process = subprocess.Popen(self.arguments, env=self.environment,
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.window = wait_for_window("^%s$" % self.title, timeout=120)


class Session:
    def __init__(self, receiver, editor, workdir):
        self.editor = editor
        self.native = NativeReceiver(receiver, workdir)
        self.output = self.native.output
        self.editors = []
        self.extra = []  # receivers of single tests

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
        self.native.focus()

    def received(self):
        return self.native.received()

    def wait_for(self, ending, timeout):
        return self.native.wait_for(ending, timeout)[0]

    def close(self):
        for process in self.editors:
            if process.poll() is None:
                process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        for receiver in self.extra:
            receiver.close()
        self.native.close()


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
    """Every text a transfer aborted between two steps can leave, with the step."""
    forms = {}
    for end in range(len(full) + 1):
        head = full[:end]
        if head.endswith("\n\n") or end == 0:
            forms[head + "\n" + abort_tail] = "OpenChat"  # Enter, banner, Enter
        if head.endswith("\n") and not head.endswith("\n\n") and head.count("\n") % 2 == 1:
            forms[head + abort_tail] = "TypeLine"  # banner, Enter
        if not head.endswith("\n") and end > 0:
            forms[head + "\n\n" + abort_tail] = "SendLine"  # Enter, Enter, banner, Enter
    return forms


def first_difference(got, expected):
    at = next((i for i, (a, b) in enumerate(zip(got, expected)) if a != b),
              min(len(got), len(expected)))
    return "  at %d: expected %r, received %r" % (at, expected[max(0, at - 20):at + 40],
                                                 got[max(0, at - 20):at + 40])


def message_box(pid):
    """A window of the editor smaller than its main window: a message box."""
    return next((window for window in mapped_windows("^Vorlath$", pid)
                 if window_size(window)[0] < CLIENT_SIZE[0]), None)


def wait_for_message_box(pid, timeout=5):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        box = message_box(pid)
        if box is not None:
            return box
        time.sleep(0.05)
    return None


def wait_until_box_or(pid, done, timeout):
    """A message box of the editor, or None once done() holds or the time is up."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline and not done():
        box = message_box(pid)
        if box is not None:
            return box
        time.sleep(0.05)
    return message_box(pid)


def close_message_box(box, pid):
    xdotool("windowfocus", "--sync", box)
    xdotool("key", "Return")
    deadline = time.monotonic() + 5
    while box in mapped_windows("^Vorlath$", pid) and time.monotonic() < deadline:
        time.sleep(0.05)


def x_focus():
    """The X input focus as xdpyinfo names it, for the log."""
    info = subprocess.run(["xdpyinfo"], stdout=subprocess.PIPE, text=True).stdout
    return next((line.split(":", 1)[1].strip() for line in info.splitlines()
                 if line.startswith("focus:")), "unknown")


def point_at(receiver):
    xdotool("mousemove", "--window", receiver.window, "200", "100")


# Where the windows of the focus drills stand: below the editor, side by side.
TARGET_PLACES = {"X window": (0, 800), "Wine": (430, 800)}
BYSTANDER_PLACE = (860, 800)


def focus_drills(target, bystander, set_focus, editor, full):
    """The keystrokes go only to the game window, the target, whatever happens
    to it. In each drill F2 starts a transfer into the target; once three lines
    have arrived, the keystrokes could reach another window (the bystander,
    which records what it gets) or none. The transfer must stop then, with its
    message, and type nothing more anywhere. Returns, by drill, the characters
    that reached a window other than the target at the moment of F2."""
    astray = {}

    def set_x_focus(where, falls_back_to=None):
        subprocess.run([set_focus, where] + ([falls_back_to] if falls_back_to else []), check=True)

    def begin(pointer_root=False, falls_back_to=None):
        target.focus()  # also makes a Wine target Wine's active window
        bystander.clear()
        if pointer_root:
            set_x_focus("pointer-root")
            point_at(target)
        else:
            if falls_back_to:
                set_x_focus(target.window, falls_back_to)
            point_at(bystander)
        xdotool("key", "F2")
        if pointer_root and target.name == "Wine":
            # Wine reads keystrokes only while its window holds the X focus:
            # with the focus on PointerRoot it gives up being active. So
            # nothing shows how far the transfer is; a second puts the next
            # move in its middle, as in the abort drills.
            time.sleep(1.0)
            return True
        target.wait_until(lambda text: text.count("\n") >= 6, 15)
        return target.received().count("\n") >= 6

    def stopped():
        """Whether the message box came once the transfer stopped, rather than
        the end banner typed anywhere; the box is closed again."""
        ending = "\n" + END + "\n"
        box = wait_until_box_or(editor.pid, lambda: bystander.received().endswith(ending) or
                                target.received().endswith(ending), 20)
        time.sleep(3 * TICK)  # nothing may follow
        if box is not None:
            close_message_box(box, editor.pid)
        return box is not None

    def report(drill, told, started, elsewhere, stray):
        astray[drill] = len(stray)
        check(started and told and not stray and full.startswith(target.received()),
              "%s, %s: the transfer stops with its message, and %s gets nothing"
              % (target.name, drill, elsewhere))
        if not started or not told or stray:
            print("  %s; %s; %d characters to %s: %r"
                  % ("lines arrived" if started else "no lines arrived in the target",
                     "message shown" if told else "no message", len(stray), elsewhere, stray[:120]))

    # The focus goes nowhere: what would follow once it comes back must not.
    started = begin(pointer_root=False)
    set_x_focus("none")
    box = wait_for_message_box(editor.pid)
    if box is not None:
        close_message_box(box, editor.pid)
    before = target.received()
    xdotool("windowfocus", "--sync", target.window)
    target.wait_until(lambda text: text.endswith("\n" + END + "\n"), 20 * TICK * 3 if box is None
                      else 3 * TICK)
    report("focus moved to None", box is not None, started, "the target after the focus came back",
           target.received()[len(before):])

    # Focus following the pointer: the game is the window under it at F2.
    started = begin(pointer_root=True)
    point_at(bystander)
    report("PointerRoot, the pointer moved to another window", stopped(), started,
           "the window now under the pointer", bystander.received())

    # The target closes while the pointer rests on the bystander. Where the
    # focus falls back to was set with it: PointerRoot hands the keystrokes to
    # the window under the pointer, as without a window manager.
    for falls_back_to in ("pointer-root", "parent", "none"):
        if target.process.poll() is not None:
            target.restart()
        started = begin(falls_back_to=falls_back_to)
        focused = x_focus()
        target.process.kill()
        target.process.wait()
        print("  %s closed: X focus before %s; after %s" % (target.name, focused, x_focus()))
        told = stopped()
        report("the target closed mid-transfer, the focus falling back to %s" % falls_back_to,
               told, started, "the window under the pointer", bystander.received())
    return astray


# The layouts of the exactness table, with the lock keys on for the row. Each
# row types one whole transfer into every receiver.
LAYOUTS = [
    ("us", ["us"], []),
    ("us, Caps Lock and Num Lock", ["us"], ["Caps_Lock", "Num_Lock"]),
    ("de", ["de"], []),
    ("de, Caps Lock", ["de"], ["Caps_Lock"]),
    ("fr", ["fr"], []),
    ("us intl", ["us", "-variant", "intl"], []),
]
IDEAL_MS = 60 * TICK * 1000


def run(arguments):
    workdir = tempfile.mkdtemp(prefix="vorlath-e2e-")
    arena = os.path.join(workdir, "arena.vrl")
    lines = write_arena(arena, seed=4, terrain=3, pillar=2)
    full = typed(lines)
    # Characters that need a dead key, the third level or a keypad key somewhere.
    assert len(lines) == 20 and set("^`\\@]\"#()").issubset(full)

    xdotool("key", "--clearmodifiers", "F2")  # nothing holds it yet: no effect
    session = Session(arguments.receiver, arguments.editor, workdir)
    wine = None
    try:
        if arguments.wine:
            wine = WineReceiver(arguments.wine, arguments.wine_receiver, workdir)
            check(wine.window is not None, "the Windows receiver runs under Wine")
            if wine.window is None:
                return 1
        receivers = [session.native] + ([wine] if wine else [])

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
                print(first_difference(got, full))

        exact = {}
        paces = {}
        enters = []
        line_ms = []
        for name, layout, locks in LAYOUTS:
            subprocess.run(["setxkbmap", *layout], check=True)
            if locks:
                xdotool("key", *locks)
            for receiver in receivers:
                receiver.focus()
                started = time.monotonic()
                xdotool("key", "F2")
                # Wine reads a line in about a tick, but falls behind on a busy machine.
                got, arrived = receiver.wait_for("\n" + END + "\n", 20 * TICK * 3 + 60)
                exact[name, receiver.name] = got == full
                check(got == full, "%s, %s: a transfer types the 20 lines, each between its two "
                      "Enters" % (name, receiver.name))
                if got != full:
                    print(first_difference(got, full))
                if arrived is not None:
                    paces.setdefault(receiver.name, []).append(1000 * (arrived - started))
                if receiver is wine and got == full:
                    times = wine.line_times()
                    enters.append(times[-1][2] - times[0][2])
                    line_ms += [ms for count, ms, _ in times if count == 127]
            if locks:
                xdotool("key", *locks)
        subprocess.run(["setxkbmap", "us"], check=True)

        print("\nExactness (layout x receiver):")
        print("  %-28s" % "" + "".join("%-10s" % receiver.name for receiver in receivers))
        for name, _, _ in LAYOUTS:
            print("  %-28s" % name + "".join(
                "%-10s" % ("exact" if exact[name, receiver.name] else "WRONG")
                for receiver in receivers))
        for name, values in paces.items():
            print("Pace into the %s receiver, F2 (xdotool started) to the last Enter seen in the "
                  "file: median %.0f ms, %.0f to %.0f ms (60 x 133 ms = %.0f ms: median %+.2f%%)"
                  % (name, statistics.median(values), min(values), max(values), IDEAL_MS,
                     100 * (statistics.median(values) / IDEAL_MS - 1)))
        if enters:
            ideal = 59 * TICK * 1000
            print("Pace inside the Wine program, first to last Enter: median %.0f ms, %.0f to "
                  "%.0f ms (59 x 133 ms = %.0f ms: median %+.2f%%)"
                  % (statistics.median(enters), min(enters), max(enters), ideal,
                     100 * (statistics.median(enters) / ideal - 1)))
        if line_ms:
            print("A 127-character line into Wine, first to last character: median %.1f ms, "
                  "longest %.1f ms (%d lines)" % (statistics.median(line_ms), max(line_ms),
                                                   len(line_ms)))
        print(flush=True)

        forms = aborted_forms(full, ABORT + "\n")
        if wine:
            # The second F2 comes at a different step each time. It never comes
            # while Wine still reads a line with capitals: the key grab that
            # takes F2 moves the focus away from Wine and back, and Wine, still
            # behind, can then lose the Shift of a character it has yet to read
            # (as it would for a player's F2). So the first press comes half a
            # tick in, before the start banner is typed, and the other two once
            # Wine has read the whole banner, right away and a tick later; the
            # first data line follows two ticks after the banner.
            for wait_for_banner, delay, layout in ((False, 0.5 * TICK, ["de"]),
                                                   (True, 0, ["fr"]),
                                                   (True, TICK, ["us", "-variant", "intl"])):
                subprocess.run(["setxkbmap", *layout], check=True)
                wine.focus()
                xdotool("key", "F2")
                if wait_for_banner:
                    wine.wait_until(lambda text: text.endswith(START), 10)
                time.sleep(delay)
                xdotool("key", "F2")
                got, _ = wine.wait_for("\n" + ABORT + "\n", 30)
                check(got in forms,
                      "%s, Wine: an abort at %s leaves the lines so far and the abort banner on "
                      "its own line" % (" ".join(layout), forms.get(got, "an unknown step")))
                if got not in forms:
                    print("  received %r" % got[-300:])
            subprocess.run(["setxkbmap", "us"], check=True)

        # F2 with the editor itself active would type into its own controls.
        main_window = next(window for window in mapped_windows(".", editor.pid)
                           if window_size(window)[0] == CLIENT_SIZE[0])
        for receiver in receivers:
            receiver.clear()
        xdotool("windowfocus", "--sync", main_window)
        xdotool("key", "F2")
        box = wait_for_message_box(editor.pid)
        time.sleep(3 * TICK)
        check(box is not None and all(receiver.received() == "" for receiver in receivers),
              "F2 with the editor active types nothing and shows a message")
        if box is not None:
            close_message_box(box, editor.pid)
        transfer("after that, F2 in the receiver types the same lines")

        # The focus moves to another window after line 5. Whatever the editor
        # typed after the move would reach the second window, so the first one
        # needs no count of its own.
        if wine:
            session.focus_receiver()
            wine.clear()
            xdotool("key", "F2")
            deadline = time.monotonic() + 10
            while session.received().count("\n") < 10 and time.monotonic() < deadline:
                time.sleep(0.01)
            xdotool("search", "--name", "^VorlathWineReceiver$", "windowfocus", "--sync")
            box = wait_for_message_box(editor.pid)
            time.sleep(3 * TICK)
            first = session.received()
            check(box is not None and wine.received() == "" and full.startswith(first)
                  and 10 <= first.count("\n") < 40,
                  "a focus change after line 5 stops the transfer with a message: the second "
                  "window gets nothing, the first no more")
            if box is None or wine.received() or not full.startswith(first):
                print("  message box %s; second window %r; first window %d characters, %s"
                      % ("shown" if box else "not shown", wine.received()[:200], len(first),
                         "a start of the lines" if full.startswith(first) else
                         first_difference(first, full)))
            if box is not None:
                close_message_box(box, editor.pid)

        # Typed only into the game window, whatever happens to it.
        bystander = NativeReceiver(arguments.receiver, workdir, "VorlathBystander",
                                   BYSTANDER_PLACE)
        session.extra.append(bystander)
        drills = {}
        for kind in ["X window"] + (["Wine"] if wine else []):
            place = TARGET_PLACES[kind]
            target = (NativeReceiver(arguments.receiver, workdir, "VorlathTarget", place)
                      if kind == "X window" else wine.another("VorlathWineTarget", place))
            session.extra.append(target)
            check(target.window is not None, "%s: the target window opens" % kind)
            if target.window is not None:
                drills[kind] = focus_drills(target, bystander, arguments.set_focus, editor, full)
        print("\nCharacters that reached a window other than the game window:")
        for kind, astray in drills.items():
            for drill, count in astray.items():
                print("  %-9s %-50s %d" % (kind, drill, count))
        print(flush=True)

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
        refused = ("Hot key (F2) registry failed!" in stderr and "another program holds F2" in stderr
                   and code != 0 and box and largest[0] < CLIENT_SIZE[0])
        check(refused, "a second editor reports \"Hot key (F2) registry failed!\" in a message box, "
              "the reason on standard error, and ends without its main window")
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
        if wine:
            wine.close()

    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    return 0


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--receiver", required=True)
    parser.add_argument("--editor", required=True)
    parser.add_argument("--set-focus", required=True, help="the program that sets the X focus")
    parser.add_argument("--wine", help="Wine's program; without it, no Windows receiver")
    parser.add_argument("--wine-receiver", help="the Windows receiver program")
    sys.exit(run(parser.parse_args()))
