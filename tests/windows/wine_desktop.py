"""What the tests of the Windows editor under Wine share: xdotool, pictures of
the X screen, the editor's arena as it shows on the screen, and the editor's
memory. The tests run through with-wine, which gives them an X server (Xvfb)
and a Wine prefix of their own. The end-to-end tests of the Linux editor on
Xvfb use them too, and start that editor with linux_editor.
"""

import contextlib
import os
import struct
import subprocess
import tempfile
import time

WINE = os.environ.get("WINE", "wine64")

GRID = 65
CELL = 10
ARENA_SIDE = GRID * CELL
# The editor's client area below the menu bar.
CLIENT_SIZE = (1045, 724)
# Where the arena image sits in the client area.
ARENA_IN_CLIENT = (8, 8)

LAVA, PLATFORM, REVIVE, ICE = 0, 2, 4, 5
FILL = {
    LAVA: (128, 0, 0),
    PLATFORM: (86, 100, 107),
    REVIVE: (0, 128, 0),
    ICE: (28, 130, 255),
}
BLACK = (0, 0, 0)

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def report():
    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    print("PASSED")
    return 0


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, stdout=subprocess.DEVNULL, timeout=30)


def xdotool_output(*arguments):
    return subprocess.run(["xdotool", *arguments], stdout=subprocess.PIPE, text=True,
                          timeout=30).stdout


def visible_windows(name):
    return xdotool_output("search", "--all", "--onlyvisible", "--name", name).split()


def wait_until(condition, timeout, step=0.1):
    """Polls condition until it gives a true value or the time is up; returns
    that value, or None."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            return None
        time.sleep(step)


@contextlib.contextmanager
def linux_editor(command, **environment):
    """Starts the Linux editor (command: the program and its arguments) with a
    runtime folder of its own and environment added, and gives its first
    visible window, or None when none opens within a minute. The editor is
    killed afterwards."""
    environment = dict(os.environ, XDG_RUNTIME_DIR=tempfile.mkdtemp(prefix="runtime-"),
                       **environment)
    editor = subprocess.Popen(command, env=environment, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE)
    try:
        windows = wait_until(lambda: visible_windows("^Vorlath"), 60)
        check(bool(windows), "the window opens")
        yield windows[0] if windows else None
    finally:
        editor.kill()
        editor.communicate()


def window_geometry(window):
    values = dict(line.split("=", 1) for line in
                  xdotool_output("getwindowgeometry", "--shell", window).split())
    return (int(values.get("X", 0)), int(values.get("Y", 0)),
            int(values.get("WIDTH", 0)), int(values.get("HEIGHT", 0)))


class Screenshot:
    """The whole X screen, taken with xwd: rows of blue, green, red pixels of 3
    or 4 bytes (a fourth byte is not part of the colour and is set to 0 here)."""

    def __init__(self):
        data = subprocess.run(["xwd", "-root", "-silent"], stdout=subprocess.PIPE, check=True,
                              timeout=30).stdout
        fields = struct.unpack(">25I", data[:100])
        header_size, bits_per_pixel = fields[0], fields[11]
        self.width, self.height, byte_order = fields[4], fields[5], fields[7]
        self.stride = fields[12]
        masks = fields[14:17]
        colours = fields[19]
        if bits_per_pixel not in (24, 32) or byte_order != 0 or masks != (0xFF0000, 0xFF00, 0xFF):
            raise RuntimeError("unexpected screen format: %d bits a pixel, byte order %d, "
                               "masks %s" % (bits_per_pixel, byte_order, masks))
        self.size = bits_per_pixel // 8
        start = header_size + 12 * colours
        self.pixels = bytearray(data[start:start + self.stride * self.height])
        if self.size == 4:
            self.pixels[3::4] = bytes(len(self.pixels) // 4)

    def pixel(self, x, y):
        offset = y * self.stride + self.size * x
        blue, green, red = self.pixels[offset:offset + 3]
        return red, green, blue

    def row(self, x, y, length):
        offset = y * self.stride + self.size * x
        return bytes(self.pixels[offset:offset + self.size * length])

    def find(self, pattern, first_row=0):
        """Where pattern (pixel bytes) first starts at a whole pixel on row
        first_row or below, as (x, y); or None."""
        start = first_row * self.stride
        while True:
            found = self.pixels.find(pattern, start)
            if found < 0:
                return None
            y, rest = divmod(found, self.stride)
            if rest % self.size == 0:
                return rest // self.size, y
            start = found + 1

    def colour_bytes(self, colour):
        red, green, blue = colour
        return bytes((blue, green, red, 0)[:self.size])

    def arena_row(self, cells, y):
        """Pixel row y of the arena image as the editor draws it with borders
        on: each cell filled with its colour inside a black outline.
        cells[column][row], row 0 at the bottom."""
        row = GRID - 1 - y // CELL
        black = self.colour_bytes(BLACK)
        pixels = []
        for column in range(GRID):
            fill = self.colour_bytes(FILL[cells[column][row]])
            if y % CELL in (0, CELL - 1):
                pixels.append(black * CELL)
            else:
                pixels.append(black + fill * (CELL - 2) + black)
        return b"".join(pixels)


def lava_arena():
    return [[LAVA] * GRID for _ in range(GRID)]


def arena_of(cell_type):
    return [[cell_type] * GRID for _ in range(GRID)]


def write_arena(path, cell_type):
    """Writes an arena file whose every cell is cell_type: format version 3,
    both styles Random, the code two cells a character, no description."""
    cells = [cell_type] * (GRID * GRID) + [LAVA]
    record = bytearray(2964)
    record[0] = 3
    record[12:12 + 2113] = bytes(32 + 10 * cells[i] + cells[i + 1]
                                 for i in range(0, GRID * GRID, 2))
    with open(path, "wb") as file:
        file.write(record)


def window_name(window):
    return subprocess.run(["xdotool", "getwindowname", window], stdout=subprocess.PIPE,
                          encoding="utf-8", errors="replace", timeout=30).stdout.rstrip("\n")


def find_arena(shot, cells):
    """The screen position of the arena image's top-left pixel, found by the
    second pixel row of the picture that cells give; or None."""
    found = shot.find(shot.arena_row(cells, 1), first_row=1)
    return (found[0], found[1] - 1) if found else None


def arena_differences(shot, origin, cells):
    """The pixel rows of the arena image on the screen that differ from the
    picture of cells."""
    x, y = origin
    return [row for row in range(ARENA_SIDE)
            if shot.row(x, y + row, ARENA_SIDE) != shot.arena_row(cells, row)]


def wait_for_arena(cells, timeout):
    """Waits until the screen shows the picture of cells; returns the arena's
    screen position and the rows that differ at the end (empty when shown)."""
    last = [None, []]

    def shown():
        shot = Screenshot()
        origin = find_arena(shot, cells)
        if origin is None:
            return None
        last[0], last[1] = origin, arena_differences(shot, origin, cells)
        return not last[1]

    wait_until(shown, timeout, step=0.2)
    return last[0], last[1]


def cell_centre(origin, column, row):
    return origin[0] + CELL * column + CELL // 2, origin[1] + CELL * (GRID - 1 - row) + CELL // 2


def control_point(origin, x, y):
    """A point given in the main window's client area, on the screen."""
    return origin[0] - ARENA_IN_CLIENT[0] + x, origin[1] - ARENA_IN_CLIENT[1] + y


def click(point, button=1):
    xdotool("mousemove", str(point[0]), str(point[1]), "click", str(button))


def peak_memory_kib(pid):
    """The peak resident memory of a process, from /proc, or 0."""
    try:
        with open("/proc/%d/status" % pid) as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def windows_path(path):
    """A Linux path as Wine's Z: drive shows it."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")
