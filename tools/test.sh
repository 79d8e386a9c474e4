#!/usr/bin/env bash
# Sets up, builds and runs every test. With --sanitize, the same suite under address and undefined-behaviour sanitizers.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/tools/setup.sh"
jobs="$(nproc 2>/dev/null || echo 2)"
if [ "${1:-}" = "--sanitize" ]; then
  build="$here/build-sanitize"
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DGUIDE_WERROR=ON -DGUIDE_SANITIZE=ON -DGUIDE_BENCHMARKS=OFF >/dev/null
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
  export LSAN_OPTIONS="suppressions=$here/tools/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
else
  build="$here/build"
  cmake -S "$here" -B "$build" -DGUIDE_WERROR=ON >/dev/null
fi
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs"
