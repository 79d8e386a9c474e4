#!/usr/bin/env bash
# Writes the package's copyright file in the machine-readable form: the head (the maker's files), then one
# paragraph for the program, which is the maker's work with the faces it embeds inside it (their notices
# read from the faces themselves), then the text of each licence named.
# Usage: make_copyright.sh HEAD LICENCE_TEXT OUT FONT...
set -euo pipefail
head="$1" licence="$2" out="$3"
shift 3
[ -f "$licence" ] || { echo "make_copyright: no licence text at $licence (run tools/setup.sh)" >&2; exit 1; }
maker="$(sed -n 's/^Copyright: *//p' "$head" | head -n 1)"
notices=() faces=()
for font in "$@"; do
  info="$(otfinfo -i "$font")"
  grep -q "SIL Open Font License, Version 1.1" <<<"$info" \
    || { echo "make_copyright: $font does not say it is under the SIL Open Font License 1.1" >&2; exit 1; }
  notice="$(sed -n 's/^Copyright: *//p' <<<"$info" | head -n 1)"
  notices+=("${notice#Copyright }")
  faces+=("$(sed -n 's/^Full name: *//p' <<<"$info" | head -n 1) ($(basename "$font"))")
done
{
  cat "$head"
  printf '\nFiles: usr/bin/guide\nCopyright: %s\n' "$maker"
  printf ' %s\n' "${notices[@]}"
  printf 'License: proprietary and OFL-1.1\n'
  printf 'Comment: The program is the maker'"'"'s work, under the maker'"'"'s licence. Built into it are\n'
  printf ' the faces %s, which stay under the SIL Open Font License 1.1.\n' "$(IFS=';'; sed 's/;/ and /g' <<<"${faces[*]}")"
  printf '\nLicense: proprietary\n All rights reserved by the maker of the guide.\n'
  printf '\nLicense: OFL-1.1\n'
  # The licence proper, from its title on, in the file's folded form: blank lines become " .".
  sed -n '/SIL OPEN FONT LICENSE/,$p' "$licence" | sed -e 's/\r$//' -e 's/^[[:space:]]*$/./' -e 's/^/ /'
} >"$out"
