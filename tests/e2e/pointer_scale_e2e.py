#!/usr/bin/env python3
"""Which cell a click paints when the screen scales the window (QT_SCALE_FACTOR),
on a real X server, at 100 %: every device pixel maps as the logical pixel it
belongs to, the last device column of a cell included. Run it through
with_xvfb.sh, on a screen that holds the window at its full size.

The arena is all lava; the left button paints platform. Each click of a scan
paints a cell of a row (or a column) of its own, so one picture of the screen
tells which cell every click painted.
"""

import argparse
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "windows"))
from wine_desktop import (FILL, LAVA, PLATFORM, Screenshot, check, click,  # noqa: E402
                          linux_editor, report, wait_until, write_arena, xdotool)


def changed_pixels(before, after, area):
    """The pixels of area (x, y, width, height) that differ between two shots."""
    x0, y0, width, height = area
    changed = []
    for y in range(y0, y0 + height):
        if before.row(x0, y, width) == after.row(x0, y, width):
            continue
        for x in range(x0, x0 + width):
            if before.pixel(x, y) != after.pixel(x, y):
                changed.append((x, y))
    return changed


def extent(pixels, axis):
    values = [pixel[axis] for pixel in pixels]
    return (min(values), max(values)) if values else None


def find_lava(shot):
    """The first lava-coloured pixel of the screen, row by row: inside the
    arena's top-left cell."""
    return shot.find(shot.colour_bytes(FILL[LAVA]))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--editor", required=True)
    parser.add_argument("--scale", type=int, default=2)
    options = parser.parse_args()
    scale = options.scale
    cell = 10 * scale  # device pixels a cell at 100 %

    folder = tempfile.mkdtemp(prefix="scale-")
    arena = os.path.join(folder, "lava.vrl")
    write_arena(arena, LAVA)
    with linux_editor([options.editor, arena], QT_SCALE_FACTOR=str(scale)) as window:
        if window is None:
            return report()
        corner = wait_until(lambda: find_lava(Screenshot()), 30, step=0.2)
        check(corner is not None, "the lava arena shows")
        if corner is None:
            return report()
        # Off the arena, where no outline shows under the pointer.
        rest = (corner[0] + 66 * cell, corner[1] + 20)
        side = 65 * cell
        area = (corner[0] - cell, corner[1] - cell, side + cell, side + cell)

        def shot_after(clicks, expected_pixels=1):
            """The pixels the clicks changed, once at least as many as
            expected have and two pictures in a row agree: the outline drawn
            while the pointer was over the arena is gone by then."""
            before = Screenshot()
            for point in clicks:
                click(point)
            xdotool("mousemove", str(rest[0]), str(rest[1]))
            last = {"shot": None, "changed": []}

            def done():
                shot = Screenshot()
                settled = last["shot"] is not None and all(
                    shot.row(area[0], y, area[2]) == last["shot"].row(area[0], y, area[2])
                    for y in range(area[1], area[1] + area[3]))
                last["shot"] = shot
                last["changed"] = changed_pixels(before, shot, area)
                return settled and len(last["changed"]) >= expected_pixels

            wait_until(done, 10, step=0.2)
            return last["changed"]

        # One cell near the middle: its drawn extent, borders found by the
        # black gap to its lava neighbours being shared evenly.
        centre = (corner[0] + 32 * cell, corner[1] + 32 * cell)
        first = shot_after([centre])
        xs, ys = extent(first, 0), extent(first, 1)
        check(xs is not None, "a click paints a cell")
        if xs is None:
            return report()
        check(Screenshot().pixel(xs[0], ys[0]) == FILL[PLATFORM], "the cell is platform")
        inside = xs[1] - xs[0] + 1
        check(inside <= cell and ys[1] - ys[0] + 1 == inside,
              f"the painted cell is at most {cell} device pixels a side ({inside})")
        border = (cell - inside) // 2
        left, top = xs[0] - border, ys[0] - border
        print(f"cell at {left},{top}, {cell} device pixels, {inside} inside its border")

        # Across every device column of that column of cells, each click in a
        # row of its own further down: each paints the cell below, never a
        # neighbour.
        clicks = [(left + i, top + (2 + i) * cell + cell // 2) for i in range(cell)]
        painted = shot_after(clicks, cell * inside * inside)
        for i in range(cell):
            band_top = top + (2 + i) * cell
            here = [p for p in painted if band_top <= p[1] < band_top + cell]
            check(extent(here, 0) == xs,
                  f"device column {i} of the cell paints that cell ({extent(here, 0)} for {xs})")
        # Down every device row of the cell's row, each click in a column of
        # its own further right. The cell's top logical pixel row selects the
        # row above, as it does on an unscaled screen, and so do the device
        # rows that belong to it.
        clicks = [(left + (2 + i) * cell + cell // 2, top + i) for i in range(cell)]
        painted = shot_after(clicks, cell * inside * inside)
        for i in range(cell):
            band_left = left + (2 + i) * cell
            here = [p for p in painted if band_left <= p[0] < band_left + cell]
            expected = ys if i >= scale else (ys[0] - cell, ys[1] - cell)
            check(extent(here, 1) == expected,
                  f"device row {i} paints the row it belongs to ({extent(here, 1)} for {expected})")
    return report()


if __name__ == "__main__":
    sys.exit(main())
