#!/usr/bin/env bash
# Runs the editor with arguments that end it before any window is shown (a
# shown window would keep it running until the test's time runs out): a wrong
# use prints the usage on standard error, nothing on standard output, and ends
# with 2; --help prints it on standard output, nothing on standard error, and
# ends with 0.
set -uo pipefail

editor=$1
usage_line="Usage: vorlath [FILE]"
failures=0

# check EXPECTED_CODE STREAM_WITH_USAGE ARGUMENTS...
check() {
    local expected=$1 stream=$2 out err code usage silent
    shift 2
    out=$(mktemp) err=$(mktemp)
    "$editor" "$@" >"$out" 2>"$err" </dev/null
    code=$?
    if [ "$stream" = stdout ]; then usage=$out silent=$err; else usage=$err silent=$out; fi
    if [ "$code" -eq "$expected" ] && [ ! -s "$silent" ] && grep -Fxq "$usage_line" "$usage"; then
        echo "ok   vorlath $*"
    else
        echo "FAIL vorlath $*: exit $code, stdout '$(cat "$out")', stderr '$(cat "$err")'"
        failures=$((failures + 1))
    fi
    rm -f "$out" "$err"
}

check 2 stderr a.vrl b.vrl
check 2 stderr -h
check 2 stderr -
check 2 stderr -x a.vrl
check 2 stderr a.vrl --version
check 2 stderr a.vrl -- b.vrl
check 2 stderr -x -- a.vrl
# Had Qt been given "-platform x", it would have ended for want of a platform "x".
check 2 stderr -- -platform x
check 0 stdout --help
check 0 stdout a.vrl b.vrl --help
# Help needs no display.
DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM=xcb check 0 stdout --help
exit $((failures > 0))
