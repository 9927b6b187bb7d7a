#!/usr/bin/env bash
# Runs a command on an X server of its own: Xvfb on the first free display
# from :40 on (or from $VORLATH_E2E_DISPLAY), stopped again when the command
# ends. -noreset: the server stays up between tests that each connect and
# disconnect, instead of resetting while the next one connects. The screen is
# 1280 x 1024 unless $VORLATH_E2E_SCREEN gives another (as 1366x768x24).
set -euo pipefail

display=${VORLATH_E2E_DISPLAY:-40}
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do
    display=$((display + 1))
done

Xvfb ":${display}" -screen 0 "${VORLATH_E2E_SCREEN:-1280x1024x24}" -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true' EXIT

for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X${display}" ] && break
    if ! kill -0 "$xvfb" 2>/dev/null; then
        # Another server took the display first; try the next one.
        exec "$0" "$@"
    fi
    sleep 0.05
done

# The editor's data folder and settings, of this run alone: no test touches
# the user's, and runs side by side do not meet.
folders=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true; rm -rf "$folders"' EXIT
export XDG_DATA_HOME="$folders/data" XDG_CONFIG_HOME="$folders/config"
export DISPLAY=":${display}"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
"$@"
