#!/usr/bin/env bash
# Output that cannot be written fails the run with a message, instead of ending with status 0 and the
# output lost. Usage: output_failures.sh GUIDE
set -u
guide="$1"
fail() { echo "FAIL: $*"; exit 1; }
err="$(echo tick | "$guide" --headless --trace /dev/full 2>&1 >/dev/null)"; status=$?
[ $status -eq 1 ] || fail "a trace to a full disk exits $status"
grep -q 'cannot write the trace to /dev/full' <<<"$err" || fail "a lost trace is not named: $err"
err="$(echo state | "$guide" --headless 2>&1 >/dev/full)"; status=$?
[ $status -eq 1 ] || fail "standard output to a full disk exits $status"
grep -q 'cannot write standard output' <<<"$err" || fail "lost output is not named: $err"
echo "output failures are reported"
