#!/usr/bin/env bash
# Measures the guide in a real X window under Xvfb: CPU while the intro plays (from /proc/PID/stat),
# launch to window mapped and to first frame, key press to the new page on screen, and the peak memory.
#   tools/measure-window.sh [GUIDE_BINARY] [WIDTHxHEIGHT]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
guide="${1:-$here/build/src/guide}"
size="${2:-1024x640}"
# A display of its own: the server picks a number no other server holds and says which (as xvfb-run does),
# so the measurement never lands on a display another program is using.
number_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f "$number_file"' EXIT
for _ in $(seq 100); do [ -s "$number_file" ] && break; sleep 0.05; done
[ -s "$number_file" ] || { echo "measure-window: Xvfb did not start" >&2; exit 1; }
display=":$(head -n 1 "$number_file")"
export DISPLAY="$display" GUIDE_REPORT_TIMES=1
hz="$(getconf CLK_TCK)"
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
log="$(mktemp)"

# The intro lasts 5.25 s; four runs sample 5 s each, 20 s of the intro in all.
total_ticks=0
for run in 1 2 3 4; do
  start="$(date +%s%3N)"
  "$guide" 2>"$log" &
  pid=$!
  until grep -q first-frame "$log" 2>/dev/null; do sleep 0.01; done
  if [ "$size" != 1024x640 ]; then
    xdotool windowsize "$(xdotool search --sync --pid "$pid" | tail -1)" "${size%x*}" "${size#*x}"
  fi
  before="$(cpu_ticks "$pid")"
  sleep 5
  after="$(cpu_ticks "$pid")"
  total_ticks=$((total_ticks + after - before))
  mapped="$(awk '/mapped/ {print $3; exit}' "$log")"
  first="$(awk '/first-frame/ {print $3; exit}' "$log")"
  echo "run $run: mapped $(echo "$mapped - $start" | bc) ms, first frame $(echo "$first - $start" | bc) ms after launch ($(echo "$first - $mapped" | bc) ms after mapping)"
  kill "$pid"; wait "$pid" 2>/dev/null || true
done
echo "intro at $size: $(echo "scale=1; 100 * $total_ticks / $hz / 20" | bc) % of one core over 20 s"

# Key to frame: a page turn by the arrow key to every page from the shrine's first to the end, each page
# visited for the first time, 0.3 s apart (quicker than anyone reads); then the peak memory of the run.
"$guide" --page 3 2>"$log" &
pid=$!
until grep -q first-frame "$log" 2>/dev/null; do sleep 0.01; done
window="$(xdotool search --sync --pid "$pid" | head -1)"
if [ "$size" != 1024x640 ]; then xdotool windowsize "$window" "${size%x*}" "${size#*x}"; fi
sleep 1
for i in $(seq 150); do xdotool key --window "$window" Left; sleep 0.3; done
peak="$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")"
kill "$pid"; wait "$pid" 2>/dev/null || true
awk '/key-to-frame/ {print $3}' "$log" | sort -n | awk '{v[NR] = $1} END {
  printf "key to frame over %d first visits (ms): median %s, 90th percentile %s, largest %s\n", NR, v[int((NR + 1) / 2)], v[int(NR * 0.9)], v[NR] }'
echo "peak resident memory after the page turns: $((peak / 1024)) MB"
rm -f "$log"