#!/usr/bin/env python3
"""The Windows editor, vorlath.exe, under Wine on an X server of the test's own.

It starts the editor and looks at its arena on the screen; paints through the
mouse and saves through the Save As button and the file dialog, then compares
the file with the record worked out here; presses F2 through XTest while the
project's receiver window (a Windows program too) has the focus, and compares
what the receiver got with the chat lines worked out here from the saved file;
aborts a transfer; and starts a second copy, which must refuse to run. Run it
through with-wine.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import threading
import time

from wine_desktop import (CLIENT_SIZE, GRID, ICE, LAVA, PLATFORM, REVIVE, WINE, cell_centre,
                          check, click, control_point, lava_arena, peak_memory_kib, report,
                          visible_windows, wait_for_arena, wait_until, window_geometry, xdotool)

START = "< VRL - Started (version 2.1) >"
END = "< VRL - Complete >"
ABORT = "< VRL - Aborted >"
CODE_LENGTH = 2113
RECORD_SIZE = 2964
TICK = 0.133
RECEIVER_TITLE = "^Vorlath Wine receiver$"

# Controls, by their centres in the main window's client area.
SWATCH_X = 695
SWATCH_Y = {REVIVE: 175, ICE: 207}
RADIO_FLOOD = (744, 368)
BUTTON_SAVE_AS = (712, 636)


class Receiver:
    """The receiver program; a thread gathers what it writes."""

    def __init__(self, program):
        self.process = subprocess.Popen([WINE, program], stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL)
        self.lock = threading.Lock()
        self.text = ""
        threading.Thread(target=self.gather, daemon=True).start()
        self.window = wait_until(lambda: visible_windows(RECEIVER_TITLE), 60)

    def gather(self):
        for chunk in iter(lambda: self.process.stdout.read1(4096), b""):
            with self.lock:
                self.text += chunk.decode("latin-1")

    def received(self):
        with self.lock:
            return self.text

    def focus(self):
        """Gives the receiver the keyboard focus and forgets what it got. A
        click below its EDIT control makes it Wine's foreground window too, the
        one that SendInput's keystrokes reach. The point is high in the window:
        the editor opens centred on the screen, over the receiver's lower part."""
        xdotool("windowfocus", "--sync", self.window[0])
        xdotool("mousemove", "--window", self.window[0], "400", "60", "click", "1")
        with self.lock:
            self.text = ""

    def wait_for(self, ending, timeout):
        wait_until(lambda: self.received().endswith(ending), timeout, step=0.05)
        time.sleep(3 * TICK)  # nothing may follow
        return self.received()


def chat_lines(record):
    """The 20 lines of a transfer of a saved arena file."""
    terrain, pillar = record[4], record[8]
    code = record[12:12 + CODE_LENGTH].decode("ascii")
    data = ["-t" + code[i:i + 125] for i in range(0, CODE_LENGTH, 125)]
    return [START, "-#VRreset%d%d" % (terrain, pillar)] + data + [END]


def typed(lines):
    """What the receiver shows for lines sent as Enter, text, Enter."""
    return "".join("\n" + line + "\n" for line in lines)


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


def record_of(cells):
    """The arena file of a new, unnamed arena with these cells: format version
    3, both styles Random, the code two cells a character, no description."""
    flat = [cells[column][row] for row in range(GRID) for column in range(GRID)] + [LAVA]
    code = bytes(32 + 10 * flat[i] + flat[i + 1] for i in range(0, GRID * GRID, 2))
    record = bytearray(RECORD_SIZE)
    record[0] = 3
    record[12:12 + CODE_LENGTH] = code
    return bytes(record)


def flood_fill(cells, column, row, new):
    old = cells[column][row]
    queue = [(column, row)]
    while queue:
        column, row = queue.pop()
        if 0 <= column < GRID and 0 <= row < GRID and cells[column][row] == old:
            cells[column][row] = new
            queue += [(column + 1, row), (column - 1, row), (column, row + 1), (column, row - 1)]


def start_editor(editor, workdir):
    """Starts the editor and waits for its arena; returns the process and the
    arena's screen position."""
    started = time.monotonic()
    process = subprocess.Popen([WINE, editor], cwd=workdir, stderr=subprocess.DEVNULL)
    mapped = wait_until(lambda: visible_windows("^Vorlath$"), 60)
    mapped_after = time.monotonic() - started
    origin, differences = wait_for_arena(lava_arena(), 30)
    print("  start to window: %.2f s, to the arena shown: %.2f s"
          % (mapped_after, time.monotonic() - started))
    check(mapped is not None and origin is not None and not differences,
          "the editor starts and its arena shows every cell as outlined lava")
    if mapped and origin:
        x, y, width, height = window_geometry(mapped[0])
        check(width == CLIENT_SIZE[0] and 0 < height - CLIENT_SIZE[1] < 100,
              "the main window's client area is 1045 wide and 724 high below the menu bar "
              "(%dx%d)" % (width, height))
    return process, origin if mapped and not differences else None


def paint(origin, cells):
    """Paints through the mouse, and makes the same changes to cells: a ring of
    platform (the type chosen at start), a revive cell, a cell painted and
    cleared with the right button, and a flood fill of ice from a corner, which
    leaves the ring's inside as lava."""
    ring = [(9 + i, 9 + j) for i in range(3) for j in range(3) if (i, j) != (1, 1)]
    for column, row in ring:
        click(cell_centre(origin, column, row))
        cells[column][row] = PLATFORM
    click(control_point(origin, SWATCH_X, SWATCH_Y[REVIVE]))
    click(cell_centre(origin, 30, 40))
    cells[30][40] = REVIVE
    click(cell_centre(origin, 50, 50))
    click(cell_centre(origin, 50, 50), button=3)
    click(control_point(origin, SWATCH_X, SWATCH_Y[ICE]))
    click(control_point(origin, *RADIO_FLOOD))
    click(cell_centre(origin, 0, 0))
    flood_fill(cells, 0, 0, ICE)
    # The outline of the cells a click would paint follows the pointer over
    # the arena; off it, the screen shows the cells alone.
    point = control_point(origin, 1000, 700)
    xdotool("mousemove", str(point[0]), str(point[1]))


def save_as(origin, path):
    """Saves through the Save As button and the file dialog; returns the bytes
    saved, or None."""
    click(control_point(origin, *BUTTON_SAVE_AS))
    dialog = wait_until(lambda: visible_windows("^Save As$"), 30)
    if not check(dialog is not None, "Save As opens the file dialog"):
        return None
    xdotool("windowfocus", "--sync", dialog[0])
    # The dialog's file name field has the focus; the dialog starts in the
    # folder arenas under the editor's folder.
    xdotool("type", "--delay", "20", os.path.basename(path))
    xdotool("key", "Return")
    saved = wait_until(lambda: os.path.exists(path) and os.path.getsize(path) == RECORD_SIZE
                       and not visible_windows("^Save As$"), 30)
    if not check(saved is not None, "the dialog closes and the arena file is written"):
        return None
    with open(path, "rb") as file:
        return file.read()


def second_copy(editor, workdir, main_window):
    """Runs a second editor while the first holds F2: its error output, exit
    code, whether a message box showed, and whether a main window did."""
    process = subprocess.Popen([WINE, editor], cwd=workdir, stderr=subprocess.PIPE)
    errors = []
    threading.Thread(target=lambda: errors.append(process.stderr.read()), daemon=True).start()
    box = wait_until(lambda: [w for w in visible_windows("^Vorlath$") if w != main_window], 60)
    main_shown = False
    if box:
        main_shown = window_geometry(box[0])[2] >= CLIENT_SIZE[0]
        xdotool("windowfocus", "--sync", box[0])
        xdotool("key", "Return")
    try:
        code = process.wait(timeout=30)
    except subprocess.TimeoutExpired:
        process.kill()
        code = process.wait()
    wait_until(lambda: errors, 10)
    text = errors[0].decode("latin-1") if errors else ""
    return text, code, box is not None, main_shown


def run(arguments):
    workdir = tempfile.mkdtemp(prefix="vorlath-wine-editor-")
    os.mkdir(os.path.join(workdir, "arenas"))
    path = os.path.join(workdir, "arenas", "painted.vrl")
    receiver = Receiver(arguments.receiver)
    if not check(receiver.window is not None, "the receiver window opens"):
        return report()

    editor, origin = start_editor(arguments.editor, workdir)
    if origin is None:
        return report()
    print("  peak memory after start: %d MiB" % (peak_memory_kib(editor.pid) // 1024))
    main_window = visible_windows("^Vorlath$")[0]

    cells = lava_arena()
    paint(origin, cells)
    _, differences = wait_for_arena(cells, 30)
    check(not differences, "the painted cells show on the screen (%d pixel rows differ)"
          % len(differences))

    saved = save_as(origin, path)
    if saved is None:
        return report()
    check(saved == record_of(cells), "the saved file holds exactly the painted arena")

    full = typed(chat_lines(saved))
    receiver.focus()
    xdotool("key", "F2")
    got = receiver.wait_for("\n" + END + "\n", 60 * TICK * 3 + 10)
    check(got == full, "F2 types the 20 lines of the saved arena into the focused receiver, "
          "each between its two Enters")
    if got != full:
        print("  received %r" % got[:300])

    receiver.focus()
    xdotool("key", "F2")
    wait_until(lambda: START in receiver.received(), 10, step=0.02)
    xdotool("key", "F2")
    got = receiver.wait_for("\n" + ABORT + "\n", 10)
    check(got.startswith("\n" + START) and got in aborted_forms(full, ABORT + "\n"),
          "F2 during a transfer types the abort banner on a line of its own")
    if got not in aborted_forms(full, ABORT + "\n"):
        print("  received %r" % got[-300:])

    errors, code, box, main_shown = second_copy(arguments.editor, workdir, main_window)
    check("Hot key (F2) registry failed!" in errors and code != 0 and box and not main_shown,
          "a second copy shows \"Hot key (F2) registry failed!\" and ends without its main window")
    if not box or code == 0:
        print("  error output %r, exit code %s, message box %s" % (errors, code, box))

    print("  peak memory at the end: %d MiB" % (peak_memory_kib(editor.pid) // 1024))
    editor.kill()
    receiver.process.kill()
    return report()


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--editor", required=True)
    parser.add_argument("--receiver", required=True)
    sys.exit(run(parser.parse_args()))
