#!/usr/bin/env bash
# The guide for phones and tablets, as a site that works offline.
#   ./tools/web.sh build   sets up what is missing (Debian packages with apt-get, an apt source for Debian's
#                          source packages, playwright-core from npm; each is named as it is added), builds
#                          the browser libraries once, writes build-web/site/
#   ./tools/web.sh serve   serves the site on 127.0.0.1 (port 8024, or PORT) for a person to try it
#   ./tools/web.sh test    builds, then runs the browser tests with Debian's chromium
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc 2>/dev/null || echo 2)"
site="$here/build-web/site"
export NODE_PATH="/usr/share/nodejs"

build() {
  "$here/tools/web/setup.sh"
  # The native program makes the textures now and the reference pictures and traces for the tests.
  cmake -S "$here" -B "$here/build" -DGUIDE_WERROR=ON >/dev/null
  cmake --build "$here/build" -j "$jobs" --target guide guide-picture-textures
  local prefix
  prefix="$("$here/tools/web/build-deps.sh" | tail -n 1)"
  emcmake cmake -S "$here" -B "$here/build-web/cmake" -DCMAKE_BUILD_TYPE=Release -DGUIDE_WERROR=ON \
    -DGUIDE_WEB_PREFIX="$prefix" >/dev/null
  cmake --build "$here/build-web/cmake" -j "$jobs" --target guide_web
  "$here/tools/web/assemble-site.sh" "$here/build-web/cmake/src/hosts/browser" "$site"
  echo "web: the site is in build-web/site/"
}

case "${1:-}" in
  build) build ;;
  serve)
    [ -f "$site/index.html" ] || build
    exec node "$here/tools/web/serve.mjs" "$site" "${PORT:-8024}" ;;
  test)
    build
    NODE_PATH="$("$here/tools/web/node-path.sh")" node --test --test-concurrency=1 "$here"/tests/web/*.test.mjs ;;
  *) echo "usage: tools/web.sh build|serve|test" >&2; exit 2 ;;
esac
