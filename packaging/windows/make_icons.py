#!/usr/bin/env python3
"""Draws the program's icons and writes them as Windows icon files.

vorlath.ico is a small arena: lava with black cell outlines, a platform and
its revive area. arena-file.ico is a sheet of paper with such an arena on it,
for the .vrl files. Each file holds the sizes 16, 32 and 48 as 32-bit pictures.

Usage: make_icons.py OUTPUT_FOLDER
"""

import os
import struct
import sys

LAVA = (128, 0, 0)
PLATFORM = (86, 100, 107)
REVIVE = (0, 128, 0)
BLACK = (0, 0, 0)
PAPER = (255, 255, 255)
FOLD = (192, 192, 192)
CLEAR = None

SIZES = (16, 32, 48)


def arena_cell(column, row, cells):
    """The terrain of a cell of a cells x cells arena: a platform in the middle
    with a revive area at its centre, lava around it."""
    middle = cells // 2
    distance = max(abs(column - middle), abs(row - middle))
    if distance == 0:
        return REVIVE
    if distance <= cells // 3:
        return PLATFORM
    return LAVA


def arena_pixel(x, y, side):
    """A pixel of an arena picture of side x side pixels, drawn as the editor
    draws its arena: each cell filled and outlined in black."""
    cells = 7 if side >= 24 else 5
    cell = side / cells
    column, row = int(x / cell), int(y / cell)
    inside_x, inside_y = x - column * cell, y - row * cell
    if side >= 24 and (inside_x < 1 or inside_y < 1 or x == side - 1 or y == side - 1):
        return BLACK
    return arena_cell(column, row, cells)


def program_pixel(x, y, size):
    return arena_pixel(x, y, size)


def file_pixel(x, y, size):
    """A sheet with a folded corner and an arena picture on it."""
    left, right = size // 8, size - size // 8
    fold = size // 4
    if x < left or x >= right:
        return CLEAR
    corner = x - (right - fold)
    if corner > y:
        return CLEAR
    if corner == y or x == left or x == right - 1 or y == 0 or y == size - 1:
        return BLACK
    if corner >= 0 and y <= fold:
        return FOLD if y < fold and corner > 0 else BLACK
    margin = size // 16 + 1
    top = fold + margin // 2
    side = min(right - left - 2 * margin, size - top - margin)
    start_x = left + (right - left - side) // 2
    if start_x <= x < start_x + side and top <= y < top + side:
        return arena_pixel(x - start_x, y - top, side)
    return PAPER


def bitmap(draw, size):
    """One icon picture: a bottom-up 32-bit BGRA bitmap with its mask."""
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, 0, 0, 0, 0, 0)
    colours = bytearray()
    mask_row_bytes = ((size + 31) // 32) * 4
    mask = bytearray()
    for y in reversed(range(size)):
        bits = bytearray(mask_row_bytes)
        for x in range(size):
            colour = draw(x, y, size)
            if colour is CLEAR:
                colours += b"\0\0\0\0"
                bits[x // 8] |= 0x80 >> (x % 8)
            else:
                red, green, blue = colour
                colours += bytes((blue, green, red, 255))
        mask += bits
    return header + bytes(colours) + bytes(mask)


def icon_file(draw):
    pictures = [bitmap(draw, size) for size in SIZES]
    directory = struct.pack("<HHH", 0, 1, len(pictures))
    offset = len(directory) + 16 * len(pictures)
    entries = b""
    for size, picture in zip(SIZES, pictures):
        entries += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(picture), offset)
        offset += len(picture)
    return directory + entries + b"".join(pictures)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, draw in (("vorlath.ico", program_pixel), ("arena-file.ico", file_pixel)):
        with open(os.path.join(folder, name), "wb") as output:
            output.write(icon_file(draw))


if __name__ == "__main__":
    main()
