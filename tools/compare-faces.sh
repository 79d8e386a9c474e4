#!/usr/bin/env bash
# Sets the guide's own texts in every candidate face and writes one PNG beside a table of what each face
# asks for and gets wrong: ./tools/compare-faces.sh [OUT.png] (default build/face-comparison.png).
# Candidates come from Debian packages, which it installs with apt-get when they are missing (and says so),
# and from the npm registry, fetched into build/face-candidates/ and never committed.
# The faces chosen, and why, are in docs/typesetting.md.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$here/build/face-comparison.png}"
"$here/tools/setup.sh"
cmake -S "$here" -B "$here/build" >/dev/null
cmake --build "$here/build" -j "$(nproc 2>/dev/null || echo 2)" --target guide >/dev/null

packages=(fonts-noto-core fonts-hosny-amiri fonts-farsiweb fonts-sil-scheherazade fonts-freefarsi)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "compare-faces: installing the candidate faces' Debian packages: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get -o DPkg::Lock::Timeout=900 update -qq
  $sudo_cmd apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
debian() { dpkg -L "$1" | grep "/$2\$" | head -n 1; }

cache="$here/build/face-candidates"
if [ ! -d "$cache/vazirmatn" ]; then
  echo "compare-faces: fetching vazirmatn@33.0.3 from npm into $cache"
  mkdir -p "$cache/vazirmatn"
  (cd "$cache" && npm pack --silent vazirmatn@33.0.3 >/dev/null && tar -xzf vazirmatn-33.0.3.tgz -C vazirmatn)
fi
vazirmatn="$cache/vazirmatn/package/fonts/ttf/Vazirmatn-Bold.ttf"
# Debian has only the older Scheherazade; Scheherazade New comes as web fonts (WOFF, which FreeType reads),
# its Arabic and Latin halves in two files.
if [ ! -d "$cache/scheherazade-new" ]; then
  echo "compare-faces: fetching @fontsource/scheherazade-new@5.3.0 from npm into $cache"
  mkdir -p "$cache/scheherazade-new"
  (cd "$cache" && npm pack --silent @fontsource/scheherazade-new@5.3.0 >/dev/null \
    && tar -xzf fontsource-scheherazade-new-5.3.0.tgz -C scheherazade-new)
fi
scheherazade_new="$cache/scheherazade-new/package/files/scheherazade-new"
serif="$(debian fonts-noto-core NotoSerif-Bold.ttf)"

"$here/build/src/guide" compare-faces --out "$out" \
  "Amiri Bold=$(debian fonts-hosny-amiri Amiri-Bold.ttf)" \
  "Noto Naskh Arabic Bold + Noto Serif Bold=$(debian fonts-noto-core NotoNaskhArabic-Bold.ttf),$serif" \
  "Noto Sans Arabic Bold + Noto Serif Bold=$(debian fonts-noto-core NotoSansArabic-Bold.ttf),$serif" \
  "Nazli Bold=$(debian fonts-farsiweb nazlib.ttf)" \
  "Scheherazade Bold=$(debian fonts-sil-scheherazade Scheherazade-Bold.ttf)" \
  "Scheherazade New Bold=$scheherazade_new-arabic-700-normal.woff,$scheherazade_new-latin-700-normal.woff" \
  "FreeFarsi Bold=$(debian fonts-freefarsi FreeFarsi-Bold.ttf)" \
  "Vazirmatn Bold=$vazirmatn"
echo "The comparison is in $out"
