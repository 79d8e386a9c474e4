#!/usr/bin/env bash
# Installs what building, running and testing the guide needs, and nothing that is already there.
# Debian packages through apt-get; the embedded faces are copied from them into assets/fonts/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(
  build-essential cmake pkg-config git
  libsdl2-dev libcairo2-dev librsvg2-dev libharfbuzz-dev libicu-dev libfreetype-dev libpugixml-dev libpng-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-core unicode-data libharfbuzz-bin
  xvfb xauth
  clang libclang-rt-dev
)
# The text benchmark lays out its corpus with Pango beside our own layout; the guide never links Pango.
packages+=(libpango1.0-dev)
# Building and checking the Debian package needs a few tools more.
[ "${1:-}" = "--packaging" ] && packages+=(dpkg-dev lintian desktop-file-utils appstream lcdf-typetools librsvg2-bin)
# The browser build (tools/web.sh): Debian's emscripten and chromium, ICU's packaging tool for its data,
# the WebP encoder for the pictures' textures, and what unpacking the libraries' sources takes.
[ "${1:-}" = "--web" ] && packages+=(emscripten node-acorn chromium icu-devtools libwebp-dev dpkg-dev xz-utils bzip2)
sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get -o DPkg::Lock::Timeout=900 update -qq
  # The log goes to a file of our own (mktemp: private, never a fixed name another user could plant).
  apt_log="$(mktemp -t guide-setup-apt.XXXXXX)"
  $sudo_cmd apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}" >"$apt_log" 2>&1 \
    || { cat "$apt_log"; rm -f "$apt_log"; exit 1; }
  rm -f "$apt_log"
fi

# The faces built into the program, from Debian's fonts-noto-core; never committed. Why these:
# docs/typesetting.md (tools/compare-faces.sh sets the candidates side by side).
fonts="$here/assets/fonts"
mkdir -p "$fonts"
for face in NotoNaskhArabic-Bold.ttf NotoSerif-Bold.ttf; do
  if [ ! -f "$fonts/$face" ]; then
    from="$(dpkg -L fonts-noto-core | grep "/$face\$" | head -n 1)"
    [ -n "$from" ] || { echo "setup: fonts-noto-core has no $face" >&2; exit 1; }
    cp "$from" "$fonts/$face"
  fi
done
# The guillemets of the naskh face stand small and high; the sans face's, cut down to just them (the OFL
# allows a derived face; the cut keeps the face's notices and licence), have the words' height and weight.
guillemets="$fonts/GuillemetsSansArabic-Bold.ttf"
if [ ! -f "$guillemets" ]; then
  from="$(dpkg -L fonts-noto-core | grep "/NotoSansArabic-Bold.ttf\$" | head -n 1)"
  [ -n "$from" ] || { echo "setup: fonts-noto-core has no NotoSansArabic-Bold.ttf" >&2; exit 1; }
  hb-subset "$from" --unicodes=AB,BB --name-IDs='*' --name-languages='*' --output-file="$guillemets.part" && mv "$guillemets.part" "$guillemets"
fi
# The licence the embedded faces come under travels with the package that installs the program.
if [ ! -f "$fonts/OFL.txt" ]; then
  { echo "SIL OPEN FONT LICENSE Version 1.1 - 26 February 2007"; echo
    awk '/^License: OFL-1.1$/{n++} n==3' /usr/share/doc/fonts-noto-core/copyright | sed -n '2,$p' \
      | sed -e '/^[^ ]/,$d' -e 's/^ //' -e 's/^\.$//'; } >"$fonts/OFL.txt"
fi
