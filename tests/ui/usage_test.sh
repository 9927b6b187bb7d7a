#!/usr/bin/env bash
# Runs the editor with arguments it does not take: each run must print the
# usage on standard error, nothing on standard output, and end with 2 without
# showing a window (a shown window would keep it running until the test's
# time runs out).
set -uo pipefail

editor=$1
usage_line="Usage: vorlath [FILE]"
failures=0

check() {
    local out err code
    out=$(mktemp) err=$(mktemp)
    "$editor" "$@" >"$out" 2>"$err" </dev/null
    code=$?
    if [ "$code" -eq 2 ] && [ ! -s "$out" ] && grep -Fxq "$usage_line" "$err"; then
        echo "ok   vorlath $*"
    else
        echo "FAIL vorlath $*: exit $code, stdout '$(cat "$out")', stderr '$(cat "$err")'"
        failures=$((failures + 1))
    fi
    rm -f "$out" "$err"
}

check a.vrl b.vrl
check --help
check -h
check -
check -x a.vrl
check a.vrl --version
exit $((failures > 0))
