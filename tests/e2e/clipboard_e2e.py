#!/usr/bin/env python3
"""The arena's picture through the X clipboard, with another program at the
other end (xclip): Edit > Copy Image offers a PNG that xclip reads as the
650 x 650 picture Export image... writes, and an image that xclip offers comes
in through Edit > Paste Image as Arena. Run it through with_xvfb.sh.
"""

import argparse
import contextlib
import os
import struct
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "windows"))
from wine_desktop import (ARENA_SIDE, BLACK, CELL, FILL, GRID, ICE, REVIVE,  # noqa: E402
                          arena_of, check, linux_editor, report, wait_for_arena, wait_until,
                          write_arena, xdotool)


def png_bytes(width, height, rows):
    """A truecolour PNG of rows of (red, green, blue) bytes."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    raw = b"".join(b"\0" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def png_pixels(data):
    """Width, height and a pixel function of an 8-bit RGB or RGBA PNG."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    offset, idat = 8, b""
    while offset < len(data):
        length, kind = struct.unpack(">I4s", data[offset:offset + 8])
        body = data[offset + 8:offset + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError("unexpected PNG format")
        elif kind == b"IDAT":
            idat += body
        offset += 12 + length
    size = 3 if colour == 2 else 4
    stride = width * size
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - size] if i >= size else 0
            up = previous[i]
            corner = previous[i - size] if i >= size else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                estimate = left + up - corner
                nearest = min((abs(estimate - left), 0, left), (abs(estimate - up), 1, up),
                              (abs(estimate - corner), 2, corner))[2]
                line[i] = (line[i] + nearest) & 0xFF
        rows.append(bytes(line))
        previous = line
    return width, height, lambda x, y: tuple(rows[y][x * size:x * size + 3])


def arena_picture(cell_type):
    """The editor's picture of an arena of one type, borders on."""
    fill, black = bytes(FILL[cell_type]), bytes(BLACK)
    edge = black * ARENA_SIDE
    inner = (black + fill * (CELL - 2) + black) * GRID
    return [edge if y % CELL in (0, CELL - 1) else inner for y in range(ARENA_SIDE)]


def clipboard_targets():
    result = subprocess.run(["xclip", "-selection", "clipboard", "-t", "TARGETS", "-o"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=10)
    return result.stdout.decode("ascii", "replace").split()


def clipboard_png():
    return subprocess.run(["xclip", "-selection", "clipboard", "-t", "image/png", "-o"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=10).stdout


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--editor", required=True)
    options = parser.parse_args()
    folder = tempfile.mkdtemp(prefix="clipboard-")
    arena = os.path.join(folder, "revive.vrl")
    write_arena(arena, REVIVE)
    with linux_editor([options.editor, arena]) as window, contextlib.ExitStack() as cleanup:
        if window is None:
            return report()
        xdotool("mousemove", "0", "0")
        origin, differences = wait_for_arena(arena_of(REVIVE), 30)
        check(origin is not None and not differences, "the revive arena shows")

        xdotool("windowfocus", "--sync", window)
        xdotool("key", "ctrl+shift+c")
        check(wait_until(lambda: "image/png" in clipboard_targets(), 10),
              "Copy Image offers a PNG on the clipboard")
        data = clipboard_png()
        width, height, pixel = png_pixels(data)
        check((width, height) == (ARENA_SIDE, ARENA_SIDE), f"it is 650 x 650 ({width} x {height})")
        check(pixel(5, 5) == FILL[REVIVE] and pixel(0, 5) == BLACK and pixel(649, 644) == BLACK,
              "it shows the arena's cells, borders on")

        picture = os.path.join(folder, "ice.png")
        with open(picture, "wb") as file:
            file.write(png_bytes(ARENA_SIDE, ARENA_SIDE, arena_picture(ICE)))
        offering = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-t",
                                     "image/png", "-i", picture],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        cleanup.callback(offering.wait)
        cleanup.callback(offering.kill)
        with open(picture, "rb") as file:
            ice = file.read()
        check(wait_until(lambda: clipboard_png() == ice, 10), "xclip offers the ice picture")
        xdotool("windowfocus", "--sync", window)
        xdotool("key", "ctrl+shift+v")
        origin, differences = wait_for_arena(arena_of(ICE), 15)
        check(origin is not None and not differences,
              "Paste Image as Arena turns the arena to the pasted picture's cells")
    return report()


if __name__ == "__main__":
    sys.exit(main())
