#!/usr/bin/env bash
# Builds the Debian package of the guide and checks it as a real package: lintian, the desktop entry, the
# AppStream metadata, and the installed program run headless from a fresh unpacked tree.
# Usage: tools/package.sh [--no-check]      the package is written to build-package/
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/tools/setup.sh" --packaging
build="$here/build-package"
# Two builds of one commit give the same package byte for byte: every time stamp in it is the last commit's
# (a checkout with no history takes the release date beside the version in CMakeLists.txt).
if ! SOURCE_DATE_EPOCH="$(git -C "$here" log -1 --format=%ct 2>/dev/null)" || [ -z "$SOURCE_DATE_EPOCH" ]; then
  SOURCE_DATE_EPOCH="$(date -u -d "$(sed -n 's/^set(GUIDE_RELEASE_DATE \(.*\))$/\1/p' "$here/CMakeLists.txt") 12:00:00" +%s)"
fi
export SOURCE_DATE_EPOCH
# Debian's hardening flags, as a package built by dpkg-buildpackage would get them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CFLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CFLAGS CXXFLAGS LDFLAGS
# Warnings are errors in the test builds; the package is built as a distribution builds it, with warnings
# shown but not fatal, since the hardening flags make the compiler guess at false alarms in the standard library.
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DGUIDE_PACKAGING=ON -DGUIDE_WERROR=OFF \
      -DBUILD_TESTING=OFF -DGUIDE_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)"
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls -t "$build"/guide_*.deb | head -n 1)"
echo "package: $deb"
[ "${1:-}" = "--no-check" ] && exit 0
"$here/tools/check_package.sh" "$deb"
