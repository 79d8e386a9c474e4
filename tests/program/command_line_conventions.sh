#!/usr/bin/env bash
# The program answers --help and --version as command-line programs do, and refuses what it does not know.
# Usage: command_line_conventions.sh GUIDE VERSION
set -u
guide="$1" version="$2"
fail() { echo "FAIL: $*"; exit 1; }
out="$("$guide" --help 2>/dev/null)"; status=$?
[ $status -eq 0 ] || fail "--help exits $status"
grep -q '^usage:' <<<"$out" || fail "--help does not print the usage on standard output"
out="$("$guide" --version 2>/dev/null)"; status=$?
[ $status -eq 0 ] || fail "--version exits $status"
[ "$out" = "guide $version" ] || fail "--version prints \"$out\""
err="$("$guide" --no-such-flag 2>&1 >/dev/null)"; status=$?
[ $status -eq 2 ] || fail "an unknown argument exits $status"
grep -q 'unknown argument "--no-such-flag"' <<<"$err" || fail "an unknown argument is not named: $err"
echo "command line conventions hold"
