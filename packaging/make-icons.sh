#!/usr/bin/env bash
# Makes the application icons from a screenshot of the tooth drawing (640 x 480, as
# tools/screenshots.sh writes docs/screenshots/drawing.png): the white and light red lines of the
# tooth, cropped, thickened so they survive the scaling, on a black rounded square framed in
# yellow like the drawing's own viewport.
# Needs ImageMagick; run by hand after the drawing changes and commit packaging/icons/.
#   packaging/make-icons.sh [DRAWING.png]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_png=${1:-$here/../docs/screenshots/drawing.png}
out=$here/icons/hicolor
command -v convert >/dev/null || { echo "make-icons: ImageMagick's convert is needed" >&2; exit 1; }
[ -f "$source_png" ] || { echo "make-icons: $source_png not found" >&2; exit 1; }

# The tooth with its back face and the arcs around it, in screen pixels.
crop_size=440
crop_x=130
crop_y=30

for size in 48 64 256; do
  # Lines one pixel wide would vanish when scaled down: widen them to 1.6 target pixels or more.
  radius=$(awk -v s="$size" -v c="$crop_size" 'BEGIN { w = s / 100 > 1.6 ? s / 100 : 1.6; r = (w * c / s - 1) / 2; printf "%.1f", r < 0.5 ? 0.5 : r }')
  border=$(awk -v s="$size" 'BEGIN { printf "%.1f", s < 64 ? 1 : s / 64 }')
  far=$(awk -v s="$size" -v b="$border" 'BEGIN { printf "%.1f", s - 1 - b / 2 }')
  near=$(awk -v b="$border" 'BEGIN { printf "%.1f", b / 2 }')
  corner=$((size / 8))
  inner=$((size * 13 / 16))
  mkdir -p "$out/${size}x${size}/apps"
  convert \
    \( "$source_png" -fill black -fuzz 1% +opaque '#FFFFFF' \) \
    \( "$source_png" -fill black -fuzz 1% +opaque '#FF5555' \) \
    -compose lighten -composite \
    -crop "${crop_size}x${crop_size}+${crop_x}+${crop_y}" +repage \
    -morphology Dilate "Disk:$radius" \
    -filter Box -resize "${inner}x${inner}" \
    -background black -gravity center -extent "${size}x${size}" \
    \( -size "${size}x${size}" xc:none -fill white \
    -draw "roundrectangle 0,0 $((size - 1)),$((size - 1)) $corner,$corner" \) \
    -compose copy_opacity -composite \
    -fill none -stroke '#FFFF55' -strokewidth "$border" \
    -draw "roundrectangle $near,$near $far,$far $corner,$corner" \
    -strip -define png:exclude-chunks=date,time \
    "PNG32:$out/${size}x${size}/apps/ruota.png"
done
echo "make-icons: wrote $out/{48x48,64x64,256x256}/apps/ruota.png"
