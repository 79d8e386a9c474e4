#!/usr/bin/env bash
# Sets up, builds and opens the guide. Where there is no display it says so and renders the headless tour instead.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/tools/setup.sh"
cmake -S "$here" -B "$here/build" >/dev/null
cmake --build "$here/build" -j "$(nproc 2>/dev/null || echo 2)" --target guide
exec "$here/build/src/guide" "$@"
