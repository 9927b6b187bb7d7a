"""A headless Wayland session for the end-to-end tests: sway with XWayland.

sway refuses to run as root, so under root (as in CI) the session runs as a
system user of its own, made here when the machine lacks it; it gets a HOME and
an XDG_RUNTIME_DIR of its own in a folder that goes when the session ends. The
X clients of the tests (the editor, the receivers, Wine) stay with the caller
and reach XWayland through its display; the keyboard client and swaymsg reach
the compositor through the paths that the session gives.
"""

import glob
import os
import pwd
import re
import shutil
import signal
import subprocess
import tempfile
import time

USER = "vorlath-test"
X_SOCKETS = "/tmp/.X11-unix"

CONFIG = """\
# XWayland at once, not at its first client: the display is read from the log.
xwayland force
# The tests move no pointer, and the focus stays where swaymsg puts it.
focus_follows_mouse no
# Every window keeps the size it asks for.
for_window [class=".*"] floating enable
# A new window does not take the focus: the tests start one (Wine's) while a
# transfer types into another.
no_focus [class=".*"]
"""


class SessionError(Exception):
    pass


def ensure_user():
    """The uid and gid of the session's user, made as a system user if missing."""
    try:
        entry = pwd.getpwnam(USER)
    except KeyError:
        # A run beside this one may make it at the same moment: then its
        # useradd fails, and the user is there all the same.
        subprocess.run(["useradd", "--system", "--user-group", "--no-create-home",
                        "--home-dir", "/nonexistent", "--shell", "/usr/sbin/nologin", USER],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        entry = pwd.getpwnam(USER)
    return entry.pw_uid, entry.pw_gid


def ensure_x_socket_folder():
    """XWayland's socket goes into /tmp/.X11-unix, which every user may write."""
    try:
        os.mkdir(X_SOCKETS, 0o1777)
    except FileExistsError:
        pass
    if os.stat(X_SOCKETS).st_mode & 0o7777 != 0o1777:
        os.chmod(X_SOCKETS, 0o1777)


def private_folder(path, owner):
    os.mkdir(path, 0o700)
    if owner is not None:
        os.chown(path, *owner)


class SwaySession:
    """Starts sway on entry and stops it, with everything it made, on exit."""

    def __init__(self, timeout=60):
        self.timeout = timeout
        self.process = None
        self.folder = None
        self.display = None
        self.wayland_socket = None
        self.ipc_socket = None

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *_):
        self.close()

    def start(self):
        sway = shutil.which("sway")
        if sway is None:
            raise SessionError("sway is not installed")
        owner = ensure_user() if os.geteuid() == 0 else None
        ensure_x_socket_folder()

        self.folder = tempfile.mkdtemp(prefix="vorlath-wayland-")
        if owner is not None:
            os.chown(self.folder, *owner)
        home = os.path.join(self.folder, "home")
        runtime = os.path.join(self.folder, "runtime")
        private_folder(home, owner)
        private_folder(runtime, owner)
        config = os.path.join(self.folder, "config")
        with open(config, "w") as file:
            file.write(CONFIG)
        os.chmod(config, 0o644)
        self.log = os.path.join(self.folder, "sway.log")

        environment = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "LANG": "C.UTF-8",
            "WLR_BACKENDS": "headless",
            "WLR_RENDERER": "pixman",
            "WLR_LIBINPUT_NO_DEVICES": "1",
            "WLR_HEADLESS_OUTPUTS": "1",
        }
        as_owner = []
        if owner is not None:
            name = pwd.getpwuid(owner[0]).pw_name
            environment.update(USER=name, LOGNAME=name)
            as_owner = ["setpriv", "--reuid", str(owner[0]), "--regid", str(owner[1]),
                        "--clear-groups", "--"]
        command = as_owner + [sway, "--debug", "--config", config]
        with open(self.log, "wb") as log:
            # A session of its own, so that sway and its XWayland go as one group.
            self.process = subprocess.Popen(command, env=environment, cwd=self.folder,
                                            stdin=subprocess.DEVNULL, stdout=log,
                                            stderr=subprocess.STDOUT, start_new_session=True)
        started = time.monotonic()
        text = self.wait_for_log(r"Xserver is ready")
        display = re.search(r"Starting Xwayland on :(\d+)", text)
        wayland = re.search(r"Running compositor on wayland display '([^']+)'", text)
        if display is None or wayland is None:
            raise SessionError("sway's log names no X display or no Wayland display")
        self.display = ":" + display.group(1)
        self.wayland_socket = os.path.join(runtime, wayland.group(1))
        sockets = glob.glob(os.path.join(runtime, "sway-ipc.*.sock"))
        if len(sockets) != 1:
            raise SessionError("no IPC socket of sway's in %s" % runtime)
        self.ipc_socket = sockets[0]
        self.ready_after = time.monotonic() - started
        if owner is not None:
            # XWayland lets in only its own user's clients; the tests' X
            # clients are the caller's.
            caller = pwd.getpwuid(os.geteuid()).pw_name
            subprocess.run(as_owner + ["xhost", "+si:localuser:" + caller],
                           env=dict(environment, DISPLAY=self.display), check=True,
                           stdout=subprocess.DEVNULL, timeout=30)

    def wait_for_log(self, pattern):
        deadline = time.monotonic() + self.timeout
        while True:
            with open(self.log, encoding="utf-8", errors="replace") as file:
                text = file.read()
            if re.search(pattern, text):
                return text
            if self.process.poll() is not None:
                raise SessionError("sway ended with status %d:\n%s"
                                   % (self.process.returncode, text[-3000:]))
            if time.monotonic() > deadline:
                raise SessionError("no %r in sway's log after %d s:\n%s"
                                   % (pattern, self.timeout, text[-3000:]))
            time.sleep(0.05)

    def client_environment(self):
        """The environment of the session's Wayland clients."""
        return dict(os.environ, WAYLAND_DISPLAY=self.wayland_socket, SWAYSOCK=self.ipc_socket)

    def swaymsg(self, *arguments):
        """sway's answer to an IPC command; a refused command raises."""
        return subprocess.run(["swaymsg", "--socket", self.ipc_socket, *arguments], check=True,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                              timeout=30).stdout

    def close(self):
        if self.process is not None:
            if self.process.poll() is None:
                group = self.process.pid
                os.killpg(group, signal.SIGTERM)
                try:
                    self.process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    pass
                # XWayland and whatever sway started are in its group.
                try:
                    os.killpg(group, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                self.process.wait()
            self.process = None
        if self.display is not None:
            self.remove_stale_x_files(self.display[1:])
        if self.folder is not None:
            shutil.rmtree(self.folder, ignore_errors=True)
            self.folder = None

    @staticmethod
    def remove_stale_x_files(number):
        """The lock and socket of a killed XWayland, which would hold the display."""
        lock = "/tmp/.X%s-lock" % number
        try:
            with open(lock) as file:
                pid = int(file.read().strip() or 0)
        except (OSError, ValueError):
            return
        if pid > 0:
            try:
                os.kill(pid, 0)
                return  # still the lock of a live server
            except ProcessLookupError:
                pass
            except PermissionError:
                return
        for path in (lock, os.path.join(X_SOCKETS, "X" + number)):
            try:
                os.remove(path)
            except OSError:
                pass
