#!/usr/bin/env bash
# Installs what the browser build and its tests need beyond the native build: the Debian packages that
# tools/setup.sh --web names, a deb-src entry for the libraries' sources, and playwright-core from npm into
# a cache outside the checkout (it never downloads a browser).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
"$here/tools/setup.sh" --web
sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"

if ! apt-cache showsrc zlib 2>/dev/null | grep -q '^Version:'; then
  . /etc/os-release
  echo "setup: adding Debian's source packages to apt, in /etc/apt/sources.list.d/guide-web-src.sources"
  $sudo_cmd tee /etc/apt/sources.list.d/guide-web-src.sources >/dev/null <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: ${VERSION_CODENAME} ${VERSION_CODENAME}-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: ${VERSION_CODENAME}-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  $sudo_cmd apt-get -o DPkg::Lock::Timeout=900 update -qq
fi

node_dir="${GUIDE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/guide-web}/node"
if [ ! -f "$node_dir/node_modules/playwright-core/package.json" ]; then
  echo "setup: fetching playwright-core@1.66.1 from npm"
  mkdir -p "$node_dir"
  (cd "$node_dir" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --silent --no-audit --no-fund playwright-core@1.66.1 >/dev/null)
fi
