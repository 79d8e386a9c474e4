#!/usr/bin/env bash
# The program answers as an installed command-line program does: --help, -h and --version, options
# written --name=value, usage errors in one line that point to --help, every message led by "guide:",
# no window where there is no display, and a page that does not exist refused before any window.
# Usage: command_line_conventions.sh GUIDE VERSION
set -u
guide="$1" version="$2"
fail() { echo "FAIL: $*"; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
for help in --help -h; do
  out="$("$guide" $help 2>/dev/null)"; status=$?
  [ $status -eq 0 ] || fail "$help exits $status"
  grep -q '^usage:' <<<"$out" || fail "$help does not print the usage on standard output"
done
out="$("$guide" --version 2>/dev/null)"; status=$?
[ $status -eq 0 ] || fail "--version exits $status"
[ "$out" = "guide $version" ] || fail "--version prints \"$out\""
out="$("$guide" render-block --help 2>/dev/null)"; status=$?
[ $status -eq 0 ] && grep -q '^usage: guide render-block' <<<"$out" || fail "render-block --help exits $status: $out"

# A usage error is one line that names the fault and points to --help, whatever the fault.
check_usage_error() {
  local says="$1"; shift
  err="$("$@" 2>&1 </dev/null >/dev/null)"; status=$?
  [ $status -eq 2 ] || fail "$* exits $status"
  [ "$(wc -l <<<"$err")" -eq 1 ] || fail "$* answers in more than one line: $err"
  grep -q "^guide: .*$says.*; try 'guide --help'\$" <<<"$err" || fail "$* answers: $err"
}
check_usage_error 'unknown argument "--no-such-flag"' "$guide" --no-such-flag
check_usage_error '--scale takes a number from 0.25 to 8, not "0.0001"' "$guide" --headless --scale 0.0001
check_usage_error '--scale takes a number from 0.25 to 8, not "1e-300"' "$guide" tour out --scale=1e-300
check_usage_error '--scale takes a number from 0.25 to 8' "$guide" render-pages out --scale 0.1
check_usage_error 'there is no label "zzz"' "$guide" --page zzz
check_usage_error 'there is no page "999"' env DISPLAY= WAYLAND_DISPLAY= "$guide" --page=999
check_usage_error 'unknown argument "\\x1B\]0;x\\x07"' "$guide" $'\e]0;x\a'
# Control characters in an argument reach the terminal written out, wherever the argument is quoted.
err="$("$guide" --headless --script $'no\e[31mfile\a' 2>&1 >/dev/null)"; status=$?
[ $status -eq 2 ] && [ "$err" = 'guide: cannot read the script no\x1B[31mfile\x07' ] || fail "a script's name is quoted raw: $err"
err="$("$guide" render-block 2>&1 >/dev/null)"; status=$?
[ $status -eq 2 ] && [ "$err" = "guide: render-block: no input file (use - for standard input); try 'guide render-block --help'" ] \
  || fail "render-block with nothing exits $status: $err"

# Options written with an equals sign are the same options.
out="$(echo state | "$guide" --headless --page=5 --scale=2 2>&1)"; status=$?
[ $status -eq 0 ] && grep -q '"frame": 5' <<<"$out" || fail "--page=5 --scale=2 exits $status: $out"

# With no display the program says so and exits 1, writing nothing.
err="$(env -u DISPLAY -u WAYLAND_DISPLAY "$guide" 2>&1 >/dev/null)"; status=$?
[ $status -eq 1 ] || fail "with no display the program exits $status"
grep -q '^guide: no display was found' <<<"$err" || fail "with no display the program says: $err"
[ -z "$(ls -A)" ] || fail "with no display the program wrote $(ls -A)"
echo "command line conventions hold"
