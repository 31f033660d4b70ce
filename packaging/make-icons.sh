#!/usr/bin/env bash
# Makes the application icons from the tooth drawing: the program's own picture of the tooth,
# drawn without its labels (packaging/tooth_picture_png.cpp, built here against the libraries
# of a build directory), cropped to the tooth, without the leaders and the height dimension,
# lines thickened so they survive the scaling, on a black rounded square framed in yellow like
# the drawing's viewport.
# Needs g++, libpng-dev and ImageMagick; run by hand after the drawing changes, with a build
# without sanitizers, and commit packaging/icons/.
#   packaging/make-icons.sh BUILD_DIR
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: packaging/make-icons.sh BUILD_DIR}
out=$here/icons/hicolor
command -v convert >/dev/null || { echo "make-icons: ImageMagick's convert is needed" >&2; exit 1; }
scratch=$(mktemp -d "${TMPDIR:-/tmp}/ruota-icons.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

g++ -std=c++20 -O1 -I "$here/../src" -I "$here/../src/app" "$here/tooth_picture_png.cpp" \
  "$build/libruota_script_lib.a" "$build/libruota_core.a" -lpng -o "$scratch/tooth_picture_png"
"$scratch/tooth_picture_png" "$scratch/tooth.png"

# The red lines that only carry values, blanked so the icon keeps the tooth, its three circles,
# the thickness and the face width (screen pixels).
leaders=(
  "rectangle 100,108 262,137"  # outside circle
  "rectangle 345,136 575,181"  # tooth height
  "rectangle 348,262 535,303"  # face width
  "rectangle 486,86 600,94"    # tooth height, upper extension line
  "rectangle 538,327 600,335"  # tooth height, lower extension line
)
draw_leaders=()
for rectangle in "${leaders[@]}"; do draw_leaders+=(-draw "$rectangle"); done
convert \
  \( "$scratch/tooth.png" -fill black -fuzz 1% +opaque '#FFFFFF' \) \
  \( "$scratch/tooth.png" -fill black -fuzz 1% +opaque '#FF5555' "${draw_leaders[@]}" \) \
  -compose lighten -composite "$scratch/lines.png"

# The tooth with its back face and the arcs around it.
crop_size=400
crop_x=145
crop_y=40
for size in 48 64 256; do
  # Lines one pixel wide would vanish when scaled down: widen them to 1.6 target pixels or more.
  radius=$(awk -v s="$size" -v c="$crop_size" 'BEGIN { w = s / 100 > 1.6 ? s / 100 : 1.6; r = (w * c / s - 1) / 2; printf "%.1f", r < 0.5 ? 0.5 : r }')
  border=$(awk -v s="$size" 'BEGIN { printf "%.1f", s < 64 ? 1 : s / 64 }')
  far=$(awk -v s="$size" -v b="$border" 'BEGIN { printf "%.1f", s - 1 - b / 2 }')
  near=$(awk -v b="$border" 'BEGIN { printf "%.1f", b / 2 }')
  corner=$((size / 8))
  inner=$((size * 13 / 16))
  mkdir -p "$out/${size}x${size}/apps"
  convert "$scratch/lines.png" \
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
