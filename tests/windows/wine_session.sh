# Sourced by the scripts that run Windows programs under Wine: an Xvfb of their
# own and a fresh Wine prefix in a temporary folder, both removed again when the
# script ends.
#
# start_wine_session sets WINE, WINESERVER, WINE_SESSION (the temporary folder),
# and exports DISPLAY, WINEPREFIX, WINEARCH, WINEDEBUG and WINEDLLOVERRIDES.
# It installs an EXIT trap that stops the prefix's wineserver and Xvfb.

WINE=$(command -v wine64 || echo /usr/lib/wine/wine64)
WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
WINE_SESSION=
wine_session_xvfb=

stop_wine_session() {
    if [ -n "$WINE_SESSION" ] && [ -d "$WINE_SESSION/prefix" ]; then
        WINEPREFIX="$WINE_SESSION/prefix" "$WINESERVER" -k 2>/dev/null || true
        WINEPREFIX="$WINE_SESSION/prefix" timeout 30 "$WINESERVER" -w 2>/dev/null || true
    fi
    if [ -n "$wine_session_xvfb" ]; then
        kill "$wine_session_xvfb" 2>/dev/null || true
        wait "$wine_session_xvfb" 2>/dev/null || true
    fi
    [ -z "$WINE_SESSION" ] || rm -rf "$WINE_SESSION"
}

wine_session_milliseconds() { echo $(($(date +%s%N) / 1000000)); }
wine_session_seconds_since() {
    local elapsed=$(($(wine_session_milliseconds) - $1))
    printf '%d.%d s' $((elapsed / 1000)) $((elapsed % 1000 / 100))
}

start_wine_session() {
    WINE_SESSION=$(mktemp -d "${TMPDIR:-/tmp}/vorlath-wine.XXXXXX")
    trap stop_wine_session EXIT

    # An Xvfb of our own, on the first free display from :70 on.
    local display_number
    for display_number in $(seq 70 99); do
        [ -e "/tmp/.X${display_number}-lock" ] || [ -e "/tmp/.X11-unix/X${display_number}" ] && continue
        Xvfb ":$display_number" -screen 0 1280x1024x24 -nolisten tcp >"$WINE_SESSION/xvfb.log" 2>&1 &
        wine_session_xvfb=$!
        for _ in $(seq 50); do
            [ -e "/tmp/.X11-unix/X${display_number}" ] && break
            kill -0 "$wine_session_xvfb" 2>/dev/null || break
            sleep 0.1
        done
        if kill -0 "$wine_session_xvfb" 2>/dev/null && [ -e "/tmp/.X11-unix/X${display_number}" ]; then
            break
        fi
        wait "$wine_session_xvfb" 2>/dev/null || true
        wine_session_xvfb=
    done
    [ -n "$wine_session_xvfb" ] || { echo "no free X display for Xvfb" >&2; return 1; }
    export DISPLAY=":$display_number"

    export WINEPREFIX="$WINE_SESSION/prefix" WINEARCH=win64 WINEDEBUG=-all
    # No prompts to install Mono or Gecko: no test needs either.
    export WINEDLLOVERRIDES="mscoree,mshtml="

    # A fresh prefix takes a while; doing it first keeps it out of the programs' waits.
    local started
    started=$(wine_session_milliseconds)
    timeout 120 "$WINE" wineboot --init </dev/null >"$WINE_SESSION/wineboot.log" 2>&1
    timeout 30 "$WINESERVER" -w
    echo "Wine prefix ready in $(wine_session_seconds_since "$started")"
}
