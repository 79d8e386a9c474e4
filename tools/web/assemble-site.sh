#!/usr/bin/env bash
# Puts the site together: the page with its first picture, the program, its textures and icons, the
# manifest and the service worker that keeps them all; the site's version is in the cache's name, and text
# files get a gzip twin.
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
cp "$here/web/index.html" "$here/web/manifest.webmanifest" "$here/web/app.js" "$here/web/reading.js" "$site/"
# The first picture: the intro's first frame as the native program draws it, at the stage's scale on a
# phone (915x412 points at 2.625 pixels a point) and on a tablet (1024x768 at 2); lossy, since it stands only
# until the program's own first frame replaces it.
stills="$(mktemp -d)"
echo 'shot still.png' > "$stills/script"
for still in phone:1.6890625 tablet:2; do
  (cd "$stills" && "$here/build/src/guide" --headless --script script --scale "${still#*:}" >/dev/null)
  cwebp -quiet -q 80 -m 6 "$stills/still.png" -o "$site/still-${still%%:*}.webp"
done
# Half a kilobyte of it in the page itself, shown until the still has come.
cwebp -quiet -q 60 -resize 96 60 "$stills/still.png" -o "$stills/sketch.webp"
sed -i "s|@STILL_SKETCH@|data:image/webp;base64,$(base64 -w0 "$stills/sketch.webp")|" "$site/index.html"
rm -rf "$stills"
node "$here/tools/web/finish-site.mjs" "$site"
for f in "$site"/*.html "$site"/*.js "$site"/*.json "$site"/*.webmanifest "$site"/*.wasm; do
  gzip -9 -k -n "$f"
done
