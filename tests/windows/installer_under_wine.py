#!/usr/bin/env python3
"""The Windows installer under Wine: a silent install (/S) puts the program,
its licence notice, a Start-menu entry, the .vrl file type and an uninstaller
in place; the installed program starts and shows its arena; a silent uninstall
takes it all away again. Arena files opened as Explorer's double click opens
them, through the registered file type, show in the installed program: the
first starts it, the second goes to the same window. Run it through with-wine.
"""

import argparse
import glob
import os
import struct
import subprocess
import sys
import tempfile
import time

from wine_desktop import (ICE, REVIVE, WINE, arena_of, check, lava_arena, peak_memory_kib, report,
                          visible_windows, wait_for_arena, wait_until, window_name, write_arena)

SETTINGS_KEY = "HKCU\\Software\\Vorlath\\Vorlath"
RECORD_SIZE = 2964
INSTALLED = ["vorlath.exe", "NOTICE.txt", "LGPL-3.txt", "GPL-3.txt", "Uninstall.exe"]


def registry_value(key):
    """The default value of a registry key, or None."""
    result = subprocess.run([WINE, "reg", "query", key, "/ve"], stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, timeout=120)
    if result.returncode != 0:
        return None
    for line in result.stdout.decode("latin-1").splitlines():
        if "REG_SZ" in line:
            return line.split("REG_SZ", 1)[1].strip()
    return ""


def registry_key_exists(key):
    return subprocess.run([WINE, "reg", "query", key], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL, timeout=120).returncode == 0


def run(arguments):
    drive_c = os.path.join(os.environ["WINEPREFIX"], "drive_c")
    folder = os.path.join(drive_c, "Program Files", "Vorlath")

    started = time.monotonic()
    result = subprocess.run([WINE, arguments.installer, "/S"], timeout=240)
    print("  silent install: %.1f s" % (time.monotonic() - started))
    check(result.returncode == 0, "the installer runs silently with /S")
    missing = [name for name in INSTALLED if not os.path.isfile(os.path.join(folder, name))]
    check(not missing, "it installs the program, its notice, the licences and the uninstaller "
          "into Program Files\\Vorlath (missing: %s)" % missing)
    with open(os.path.join(folder, "NOTICE.txt"), encoding="latin-1") as notice:
        text = notice.read()
    check("LGPL" in text and "qt6-base" in text and "apt-get source" in text,
          "the notice names the LGPL and where the program's and Qt's sources are found")
    shortcuts = glob.glob(os.path.join(drive_c, "**", "Start Menu", "Programs", "Vorlath",
                                       "Vorlath.lnk"), recursive=True)
    check(len(shortcuts) == 1, "it adds a Start-menu entry, Vorlath\\Vorlath")
    check(registry_value("HKCR\\.vrl") == "Vorlath.Arena"
          and registry_value("HKCR\\Vorlath.Arena\\DefaultIcon") == folder_path("vorlath.exe,1")
          and registry_value("HKCR\\Vorlath.Arena\\shell\\open\\command")
          == '"%s" "%%1"' % folder_path("vorlath.exe"),
          "it registers the .vrl file type with its icon and the editor to open it")

    # An arena file given as the argument goes into the recent files, which
    # the program keeps under its registry key.
    arena = os.path.join(drive_c, "lava.vrl")
    with open(arena, "wb") as file:
        file.write(struct.pack("<iii", 3, 0, 0) + b" " * 2113 + bytes(RECORD_SIZE - 12 - 2113))
    started = time.monotonic()
    editor = subprocess.Popen([WINE, folder_path("vorlath.exe"), "C:\\lava.vrl"],
                              stderr=subprocess.DEVNULL)
    # Titled after the file it opened.
    mapped = wait_until(lambda: visible_windows("^Vorlath \u2013 lava.vrl$"), 60)
    mapped_after = time.monotonic() - started
    origin, differences = wait_for_arena(lava_arena(), 30)
    print("  installed program, start to window: %.2f s, to the arena shown: %.2f s, "
          "peak memory %d MiB" % (mapped_after, time.monotonic() - started,
                                  peak_memory_kib(editor.pid) // 1024))
    check(mapped is not None and origin is not None and not differences,
          "the installed program starts and shows its arena")
    kept = wait_until(lambda: registry_key_exists(SETTINGS_KEY), 30, step=0.5)
    check(kept is not None, "it keeps its recent files under HKCU\\Software\\Vorlath\\Vorlath")
    editor.kill()
    editor.wait()
    wait_until(lambda: not visible_windows("^Vorlath"), 30)

    open_files_as_explorer_does()

    # The uninstaller copies itself elsewhere and runs from there, so this
    # returns before the files are gone.
    subprocess.run([WINE, os.path.join(folder, "Uninstall.exe"), "/S"], timeout=240)
    gone = wait_until(lambda: not os.path.exists(os.path.join(folder, "vorlath.exe"))
                      and not glob.glob(os.path.join(drive_c, "**", "Start Menu", "Programs",
                                                     "Vorlath"), recursive=True), 120, step=0.5)
    check(gone is not None, "the uninstaller removes the program and its Start-menu entry")
    check(registry_value("HKCR\\.vrl") is None and registry_value("HKCR\\Vorlath.Arena") is None,
          "the uninstaller removes the .vrl file type")
    check(not registry_key_exists(SETTINGS_KEY)
          and not registry_key_exists("HKCU\\Software\\Vorlath"),
          "the uninstaller removes the program's settings from the registry")
    return report()


def start_file(path, wait):
    """Opens a file as Explorer's double click does: ShellExecute through the
    registered file type. With wait, the exit status of the program started."""
    command = [WINE, "start"] + (["/wait"] if wait else []) + ["/unix", path]
    return subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                          timeout=120).returncode


def open_files_as_explorer_does():
    workdir = tempfile.mkdtemp(prefix="vorlath-wine-open-")
    revive = os.path.join(workdir, "revive.vrl")
    ice = os.path.join(workdir, "ice.vrl")
    write_arena(revive, REVIVE)
    write_arena(ice, ICE)

    def named(name):
        # The title is "Vorlath – NAME"; how Wine passes the dash on to X is its own matter.
        return [w for w in visible_windows("^Vorlath") if window_name(w).endswith(" " + name)]

    start_file(revive, wait=False)
    window = wait_until(lambda: named("revive.vrl"), 90)
    _, differences = wait_for_arena(arena_of(REVIVE), 30)
    check(window is not None and not differences,
          "a .vrl file opened through its file type starts the installed program with that arena")
    if window is None:
        return
    code = start_file(ice, wait=True)
    shown = wait_until(lambda: named("ice.vrl") == window, 60)
    _, differences = wait_for_arena(arena_of(ICE), 30)
    check(code == 0 and shown is not None and not differences
          and visible_windows("^Vorlath") == window,
          "a second file opened the same way goes to the same window, and its start ends with 0 "
          "(exit %s, windows %s)" % (code, [window_name(w) for w in visible_windows("^Vorlath")]))
    subprocess.run([WINE, "taskkill", "/f", "/im", "vorlath.exe"], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, timeout=60)
    wait_until(lambda: not visible_windows("^Vorlath"), 30)


def folder_path(name):
    return "C:\\Program Files\\Vorlath\\" + name


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--installer", required=True)
    sys.exit(run(parser.parse_args()))
