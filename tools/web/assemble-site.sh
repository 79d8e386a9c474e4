#!/usr/bin/env bash
# Puts the site together: the page, the program, its textures and icons, the manifest and the service
# worker that keeps them all; each file's version is in the cache's name, and text files get a gzip twin.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
program="$1" site="$2"
rm -rf "$site"
mkdir -p "$site/pictures"
tool="$here/build/src/hosts/browser/guide-picture-textures"
"$tool" "$site"
# Every quarter step from 1 to 3, one process each, as many at once as there are cores; made again only
# when the pictures or the program that draws them change.
key="$(cat "$tool" "$here"/assets/pictures/*.svg | sha256sum | cut -c1-16)"
textures="$here/build-web/textures-$key"
if [ ! -f "$textures/done" ]; then
  rm -rf "$here"/build-web/textures-*
  mkdir -p "$textures"
  printf '%s\n' 1 1.25 1.5 1.75 2 2.25 2.5 2.75 3 | xargs -P "$(nproc 2>/dev/null || echo 2)" -I{} "$tool" "$textures" {}
  touch "$textures/done"
fi
cp -l "$textures"/*.webp "$site/pictures/"
cp "$program/guide.js" "$program/guide.wasm" "$site/"
cp "$here/web/index.html" "$here/web/style.css" "$here/web/manifest.webmanifest" "$here/web/app.js" "$here/web/reading.js" "$site/"
version="$(cd "$site" && find . -type f ! -name sw.js -print0 | sort -z | xargs -0 sha256sum | sha256sum | cut -c1-12)"
shell='["./", "index.html", "style.css", "app.js", "reading.js", "manifest.webmanifest", "guide.js", "guide.wasm", "textures.json", "icon-192.png", "icon-512.png"]'
sed -i "s/@VERSION@/$version/" "$site/app.js"
sed -e "s/@VERSION@/$version/" -e "s|@SHELL@|$shell|" "$here/web/sw.js" > "$site/sw.js"
for f in "$site"/*.html "$site"/*.css "$site"/*.js "$site"/*.json "$site"/*.webmanifest "$site"/*.wasm; do
  gzip -9 -k -n "$f"
done
