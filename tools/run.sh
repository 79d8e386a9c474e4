#!/usr/bin/env bash
# Sets up, builds and opens the guide. Where there is no display it says so and renders the headless tour
# to tour/ instead.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/tools/setup.sh"
cmake -S "$here" -B "$here/build" >/dev/null
cmake --build "$here/build" -j "$(nproc 2>/dev/null || echo 2)" --target guide
# The installed program refuses to run without a display; from the checkout, with no arguments, the tour
# shows what the guide looks like instead.
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display was found, so the guide cannot open a window here; rendering the headless tour to tour/"
  exec "$here/build/src/guide" tour "$here/tour"
fi
exec "$here/build/src/guide" "$@"
