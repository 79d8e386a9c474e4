#!/usr/bin/env bash
# Fuzzes the markup reader and layout for SECONDS (default 60) with clang's libFuzzer, starting from the
# literals the guide itself registers and mutating with the words of fuzz/markup.dict. The corpus grows in
# build-fuzz/corpus; a crash is kept in build-fuzz/ as crash-* and fails the run. Needs clang (the set-up step installs it) and build/ configured.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is not installed; run tools/setup.sh" >&2
  exit 1
fi
jobs="$(nproc 2>/dev/null || echo 2)"
fuzz="$here/build-fuzz"
CC=clang CXX=clang++ cmake -S "$here" -B "$fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGUIDE_FUZZ=ON -DBUILD_TESTING=OFF \
  -DGUIDE_BENCHMARKS=OFF >/dev/null
cmake --build "$fuzz" -j "$jobs" --target guide_markup_fuzz
cmake --build "$here/build" -j "$jobs" --target guide_fuzz_seeds
rm -rf "$fuzz/seeds"
"$here/build/fuzz/guide_fuzz_seeds" "$fuzz/seeds"
mkdir -p "$fuzz/corpus"
cd "$fuzz"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$here/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
./fuzz/guide_markup_fuzz -dict="$here/fuzz/markup.dict" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 corpus seeds
