#!/usr/bin/env python3
"""Checks of the editor's Debian package, built by cpack -G DEB.

  contents DIR   the files the package in DIR installs, its dependencies, and the
                 validators of Debian and freedesktop.org on them
  start DIR      the program of the package, unpacked into a folder of its
                 own, started on an X server with an arena file as argument;
                 run it through with_xvfb.sh, which gives it a display
"""

import glob
import os
import re
import struct
import subprocess
import sys
import tempfile
import time

APP_ID = "org.example.vorlath"
MIME_ICON = "application-x-vorlath-arena"
ICON_SIZES = [16, 24, 32, 48, 64, 128, 256]

# What the package must install, and its mode.
EXPECTED = {
    "./usr/bin/vorlath": "-rwxr-xr-x",
    "./usr/share/applications/%s.desktop" % APP_ID: "-rw-r--r--",
    "./usr/share/metainfo/%s.metainfo.xml" % APP_ID: "-rw-r--r--",
    "./usr/share/mime/packages/vorlath-arena.xml": "-rw-r--r--",
    "./usr/share/icons/hicolor/scalable/apps/%s.svg" % APP_ID: "-rw-r--r--",
    "./usr/share/icons/hicolor/scalable/mimetypes/%s.svg" % MIME_ICON: "-rw-r--r--",
    "./usr/share/man/man1/vorlath.1.gz": "-rw-r--r--",
    "./usr/share/doc/vorlath/copyright": "-rw-r--r--",
    "./usr/share/doc/vorlath/changelog.gz": "-rw-r--r--",
}
for size in ICON_SIZES:
    folder = "./usr/share/icons/hicolor/%dx%d" % (size, size)
    EXPECTED["%s/apps/%s.png" % (folder, APP_ID)] = "-rw-r--r--"
    EXPECTED["%s/mimetypes/%s.png" % (folder, MIME_ICON)] = "-rw-r--r--"

# Libraries the program links, which dpkg-shlibdeps must have found, and the
# platform plugin that Qt loads at run time.
EXPECTED_DEPENDS = ["libc6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libxcb-xtest0",
                    "qt6-qpa-plugins"]

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


def run(*command, **options):
    return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                          **options)


def png_size(path):
    with open(path, "rb") as file:
        header = file.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", header[16:24])


def contents(deb):
    listing = run("dpkg-deb", "--contents", deb).stdout.splitlines()
    modes = {line.split()[-1]: line.split()[0] for line in listing if line.strip()}
    for path, mode in EXPECTED.items():
        check(modes.get(path) == mode, "%s %s (found %s)" % (mode, path, modes.get(path)))
    unexpected = [path for path, mode in modes.items()
                  if not mode.startswith("d") and path not in EXPECTED]
    check(not unexpected, "no other files: %s" % unexpected)

    depends = run("dpkg-deb", "--field", deb, "Depends").stdout
    names = {part.split()[0] for part in depends.replace("|", ",").split(",") if part.strip()}
    for name in EXPECTED_DEPENDS:
        check(name in names, "depends on %s" % name)

    with tempfile.TemporaryDirectory() as root:
        check(run("dpkg-deb", "--extract", deb, root).returncode == 0, "unpacks")
        share = os.path.join(root, "usr/share")
        desktop = os.path.join(share, "applications", APP_ID + ".desktop")
        result = run("desktop-file-validate", desktop)
        check(result.returncode == 0 and not result.stdout.strip(),
              "desktop-file-validate: %s" % result.stdout.strip())
        with open(desktop, encoding="utf-8") as file:
            entry = dict(line.rstrip("\n").split("=", 1) for line in file if "=" in line)
        check(entry.get("Exec") == "vorlath %f", "Exec=vorlath %f")
        check("Graphics" in entry.get("Categories", "").split(";"), "in the Graphics category")
        check(entry.get("MimeType") == "application/x-vorlath-arena;", "handles the arena type")
        check(entry.get("Icon") == APP_ID, "names its icon")

        result = run("appstreamcli", "validate", "--no-net", "--pedantic",
                     os.path.join(share, "metainfo", APP_ID + ".metainfo.xml"))
        check(result.returncode == 0, "appstreamcli validate: %s" % result.stdout.strip())

        # The shared MIME database built from the package alone knows *.vrl,
        # in any letter case.
        mime = os.path.join(root, "mime")
        os.makedirs(os.path.join(mime, "packages"))
        os.link(os.path.join(share, "mime/packages/vorlath-arena.xml"),
                os.path.join(mime, "packages/vorlath-arena.xml"))
        result = run("update-mime-database", mime)
        check(result.returncode == 0, "update-mime-database: %s" % result.stdout.strip())
        with open(os.path.join(mime, "globs2"), encoding="utf-8") as file:
            globs = file.read()
        check(re.search(r"^\d+:application/x-vorlath-arena:\*\.vrl$", globs, re.M) is not None
              and ":cs" not in globs, "*.vrl, any case, is application/x-vorlath-arena")

        for size in ICON_SIZES:
            for name in ("apps/" + APP_ID, "mimetypes/" + MIME_ICON):
                path = os.path.join(share, "icons/hicolor/%dx%d/%s.png" % (size, size, name))
                check(png_size(path) == (size, size), "%s is %d x %d" % (path[len(root):],
                                                                          size, size))

    result = run("lintian", "--fail-on", "error", "--allow-root", deb)
    check(result.returncode == 0, "lintian finds no error:\n" + result.stdout.strip())


def window_names(pid):
    """Name of each mapped window of the process."""
    ids = run("xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid),
              "--name", ".").stdout.split()
    return [subprocess.run(["xdotool", "getwindowname", window], stdout=subprocess.PIPE,
                           encoding="utf-8", errors="replace").stdout.rstrip("\n")
            for window in ids]


def start(deb):
    with tempfile.TemporaryDirectory() as root:
        check(run("dpkg", "--extract", deb, root).returncode == 0, "dpkg -x")
        program = os.path.join(root, "usr/bin/vorlath")
        # A whole arena file: all Revive.
        arena = os.path.join(root, "arena.vrl")
        record = bytearray(2964)
        struct.pack_into("<iii", record, 0, 3, 0, 0)
        record[12:12 + 2113] = b"L" * 2112 + bytes([72])
        with open(arena, "wb") as file:
            file.write(record)

        process = subprocess.Popen([program, arena], stderr=subprocess.PIPE, text=True)
        title = "Vorlath \u2013 arena.vrl"
        names = []
        try:
            # Until the window shows the file or the program ends; a program
            # that hangs at start ends the wait after a minute.
            deadline = time.monotonic() + 60
            while process.poll() is None and title not in names and time.monotonic() < deadline:
                names = window_names(process.pid)
                time.sleep(0.05)
            check(title in names, "the window shows %r (windows: %s)" % (title, names))
            check(names == [title], "and no other window: %s" % names)
        finally:
            process.terminate()
            process.wait()
        print(process.stderr.read(), end="")


def main():
    command, folder = sys.argv[1:3]
    debs = glob.glob(os.path.join(os.path.abspath(folder), "vorlath_*.deb"))
    if len(debs) != 1:
        print("FAIL one package in %s: %s" % (folder, debs))
        return 1
    {"contents": contents, "start": start}[command](debs[0])
    print("%d failed" % len(failures) if failures else "all passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
