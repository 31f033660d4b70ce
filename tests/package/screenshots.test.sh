#!/usr/bin/env bash
# Runs tools/screenshots.sh into a scratch directory: every screen gives a PNG of the screen's
# size (640 x 480 graphics, 640 x 400 for the exit screen's text screen).
#   screenshots.test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/ruota-screenshots.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

"$source_dir/tools/screenshots.sh" "$build" "$scratch" >/dev/null

# Width and height from the PNG header, whose IHDR chunk starts at byte 16.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'; }
failures=0
for shot in main-menu:640x480 calculation:640x480 results:640x480 drawing:640x480 help:640x480 \
  exit:640x400; do
  name=${shot%%:*}
  expected=${shot#*:}
  file=$scratch/$name.png
  if [ ! -f "$file" ]; then
    echo "FAIL: no $name.png" >&2
    failures=$((failures + 1))
  elif [ "$(png_size "$file")" != "$expected" ]; then
    echo "FAIL: $name.png is $(png_size "$file"), not $expected" >&2
    failures=$((failures + 1))
  fi
done
[ $failures -eq 0 ] || exit 1
echo "screenshots: $(find "$scratch" -name '*.png' | wc -l) pictures pass"
