#!/usr/bin/env bash
# Checks the icons the build drew: a PNG of each size with those dimensions and an alpha
# channel, and a scalable SVG that is well-formed XML and, drawn at 256 x 256, looks like the
# 256 x 256 PNG; the copies kept in packaging/icons/ are the same files.
#   icons.test.sh ICON_DIR (build/icons/hicolor) PACKAGING_DIR
set -euo pipefail
icons=$1
packaging=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/ruota-icons.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# shellcheck source=../support/fail.sh
. "$(dirname "$0")/../support/fail.sh"

# Width, height, bit depth and colour type from a PNG's header chunk.
png_header() { od -An -tu1 -j16 -N10 "$1" | awk '{ print $1*2^24+$2*2^16+$3*2^8+$4, $5*2^24+$6*2^16+$7*2^8+$8, $9, $10 }'; }

for size in 16 24 32 48 64 128 192 256 512; do
  png=$icons/${size}x${size}/apps/ruota.png
  [ -f "$png" ] || { fail "no $png"; continue; }
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png is not a PNG"
  read -r width height depth type < <(png_header "$png")
  [ "$width x $height" = "$size x $size" ] || fail "$png is $width x $height"
  [ "$depth $type" = "8 6" ] || fail "$png is not 8-bit RGBA (depth $depth, colour type $type)"
done

svg=$icons/scalable/apps/ruota.svg
if [ ! -f "$svg" ]; then
  fail "no $svg"
else
  if command -v xmllint >/dev/null; then
    xmllint --noout "$svg" || fail "$svg is not well-formed XML"
  else
    echo "note: xmllint is not installed (package libxml2-utils); the SVG's XML is not checked"
  fi
  if command -v rsvg-convert >/dev/null && command -v compare >/dev/null; then
    rsvg-convert -w 256 -h 256 -b black "$svg" -o "$scratch/svg.png"
    convert "$icons/256x256/apps/ruota.png" -background black -flatten "$scratch/png.png"
    # RMSE as a fraction of full scale; the two differ only in anti-aliasing at the edges.
    # compare exits 1 when the images differ at all.
    difference=$(compare -metric RMSE "$scratch/svg.png" "$scratch/png.png" null: 2>&1 || true)
    difference=$(sed -n 's/.*(\(.*\)).*/\1/p' <<<"$difference")
    awk -v d="$difference" 'BEGIN { exit !(d != "" && d < 0.02) }' ||
      fail "the SVG drawn at 256 differs from the 256 PNG by $difference (RMSE)"
  else
    echo "note: rsvg-convert (librsvg2-bin) or ImageMagick missing; the SVG is not drawn"
  fi
fi

# The same bytes, or (another machine's maths library may round an edge pixel otherwise) the
# same picture within a trace.
same_picture() {
  cmp -s "$1" "$2" && return 0
  command -v compare >/dev/null || return 1
  local a=$1 b=$2 difference
  if [[ "$a" == *.svg ]]; then
    command -v rsvg-convert >/dev/null || return 1
    rsvg-convert -w 256 -h 256 -b black "$a" -o "$scratch/a.png"
    rsvg-convert -w 256 -h 256 -b black "$b" -o "$scratch/b.png"
    a=$scratch/a.png b=$scratch/b.png
  fi
  difference=$(compare -metric RMSE "$a" "$b" null: 2>&1 || true)
  difference=$(sed -n 's/.*(\(.*\)).*/\1/p' <<<"$difference")
  awk -v d="$difference" 'BEGIN { exit !(d != "" && d < 0.002) }'
}
for copy in "ruota-32.png 32x32/apps/ruota.png" "ruota-192.png 192x192/apps/ruota.png" \
  "ruota-256.png 256x256/apps/ruota.png" "ruota-512.png 512x512/apps/ruota.png" \
  "ruota.svg scalable/apps/ruota.svg"; do
  read -r kept drawn <<<"$copy"
  same_picture "$packaging/icons/$kept" "$icons/$drawn" ||
    fail "packaging/icons/$kept differs from the drawn $drawn: copy it again (packaging/icons/README.md)"
done

[ $failures -eq 0 ] || exit 1
echo "package_icons: every size and the SVG pass"
