#!/usr/bin/env python3
"""The window at start on a screen with a work area set on the root window, as
desktops set it (_NET_WORKAREA): it opens whole within the work area, centred
in it, at its full size when the area holds it and shorter otherwise. Run it
through with_xvfb.sh, with the screen of VORLATH_E2E_SCREEN.
"""

import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "windows"))
from wine_desktop import (check, linux_editor, report, wait_until,  # noqa: E402
                          window_geometry, xdotool)

# The window's client area at start, below its menu bar, in logical pixels.
START_WIDTH, START_CLIENT_HEIGHT = 1045, 724


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--editor", required=True)
    parser.add_argument("--workarea", required=True, help="x,y,width,height in device pixels")
    parser.add_argument("--scale", default="1")
    parser.add_argument("--fits", action="store_true",
                        help="the work area holds the window at its start-up size")
    options = parser.parse_args()
    area = [int(value) for value in options.workarea.split(",")]
    scale = float(options.scale)
    subprocess.run(["xprop", "-root", "-f", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA",
                    ", ".join(str(value) for value in area)], check=True)
    xdotool("mousemove", str(area[0] + area[2] // 2), str(area[1] + area[3] // 2))

    with linux_editor([options.editor], QT_SCALE_FACTOR=options.scale) as window:
        if window is None:
            return report()
        x, y, width, height = wait_until(lambda: window_geometry(window), 10)
        print(f"window {width}x{height} at {x},{y} in work area {area}, scale {scale}")
        # One device pixel either way where the scale makes halves.
        slack = 0 if scale == int(scale) else 1

        def near(value, expected):
            return abs(value - expected) <= slack

        check(x >= area[0] and y >= area[1] and x + width <= area[0] + area[2]
              and y + height <= area[1] + area[3], "the window lies within the work area")
        check(near(x - area[0], (area[2] - width) // 2) or near(x - area[0], (area[2] - width + 1) // 2),
              "it is centred across the work area")
        check(near(y - area[1], (area[3] - height) // 2) or near(y - area[1], (area[3] - height + 1) // 2),
              "it is centred down the work area")
        check(near(width, round(START_WIDTH * scale)), "it has its start-up width")
        if options.fits:
            menu = height / scale - START_CLIENT_HEIGHT
            check(15 <= menu <= 40, "it has its start-up height: the client area and a menu bar")
        else:
            check(near(height, area[3]), "it takes the work area's height")
    return report()


if __name__ == "__main__":
    sys.exit(main())
