#!/usr/bin/env bash
# Regenerates docs/screenshots/ (or OUT_DIR): one PNG of every screen, made by the built
# ruota-script from the keys that lead to it. The same keys always give the same picture.
#   tools/screenshots.sh BUILD_DIR [OUT_DIR]
set -euo pipefail
build=${1:?usage: tools/screenshots.sh BUILD_DIR [OUT_DIR]}
script=$build/ruota-script
out=${2:-$(cd "$(dirname "$0")/.." && pwd)/docs/screenshots}
[ -x "$script" ] || { echo "screenshots: $script not found; build first" >&2; exit 1; }
mkdir -p "$out"

# name, keys: the screen and how to reach it (module 3 and 20 teeth for the calculation).
shots=(
  main-menu ""
  calculation "4"
  results "413{Enter}20{Enter}"
  drawing "413{Enter}20{Enter}d"
  help "h"
  exit "q"
)
for ((i = 0; i < ${#shots[@]}; i += 2)); do
  name=${shots[i]}
  keys=${shots[i + 1]}
  "$script" --png "$out/$name.png" -- "$keys" </dev/null >/dev/null
  echo "screenshots: $name.png  (keys \"$keys\")"
done

# The first page of the wheel's sheet, as poppler renders it (pdftoppm, of poppler-utils).
if command -v pdftoppm >/dev/null; then
  keys="413{Enter}20{Enter}"
  "$script" --pdf "$out/sheet.pdf" --lang en --bore 10 -- "$keys" </dev/null >/dev/null
  pdftoppm -r 50 -png -singlefile "$out/sheet.pdf" "$out/sheet"
  rm -f "$out/sheet.pdf"
  echo "screenshots: sheet.png  (--pdf --lang en --bore 10, keys \"$keys\")"
else
  echo "screenshots: no pdftoppm (poppler-utils): sheet.png not made" >&2
fi
