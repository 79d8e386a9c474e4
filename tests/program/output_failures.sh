#!/usr/bin/env bash
# Output that cannot be written fails the run with a message, instead of ending with status 0 and the
# output lost; a screenshot is written whole or not at all, and one with a picture missing is not written.
# Usage: output_failures.sh GUIDE [sanitized]
set -u
guide="$1" sanitized="${2:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
err="$(echo tick | "$guide" --headless --trace /dev/full 2>&1 >/dev/null)"; status=$?
[ $status -eq 1 ] || fail "a trace to a full disk exits $status"
grep -q 'cannot write the trace to /dev/full' <<<"$err" || fail "a lost trace is not named: $err"
err="$(echo state | "$guide" --headless 2>&1 >/dev/full)"; status=$?
[ $status -eq 1 ] || fail "standard output to a full disk exits $status"
grep -q 'cannot write standard output' <<<"$err" || fail "lost output is not named: $err"

# A file size limit stands for a full disk: the shot fails with the system's own words, the good shot that
# stood there stays, and nothing half-written is left beside it.
printf 'the good shot' >"$work/shot.png"
err="$(trap '' XFSZ; ulimit -f 8; printf 'tick 150\nshot shot.png\n' | (cd "$work" && "$guide" --headless --scale 2) 2>&1)"; status=$?
[ $status -eq 1 ] || fail "a shot to a full disk exits $status: $err"
grep -q 'script line 2 (shot shot.png): cannot write ./shot.png: File too large' <<<"$err" || fail "a lost shot is not named: $err"
[ "$(cat "$work/shot.png")" = "the good shot" ] || fail "the shot that stood there was spoiled"
[ "$(ls -A "$work")" = "shot.png" ] || fail "a failed shot left $(ls -A "$work")"

# Short of memory, a picture does not draw: the page fails instead of being written with a hole in it.
# (The sanitizers reserve more address space than the limit allows, so they cannot run under it.)
if [ "$sanitized" != sanitized ]; then
  err="$(ulimit -v 300000; printf 'tick 150\nshot short.png\n' | (cd "$work" && "$guide" --headless --scale 8) 2>&1)"; status=$?
  [ $status -eq 1 ] || fail "a shot with a picture that did not draw exits $status: $err"
  grep -q 'guide: script line 2 (shot short.png): picture .* does not draw: .*; the frame is not written' <<<"$err" \
    || fail "a picture that did not draw is not named: $err"
  [ ! -e "$work/short.png" ] || fail "a shot with a picture missing was written"
fi
echo "output failures are reported"
