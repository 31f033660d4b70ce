#!/usr/bin/env bash
# The window carries the program's gear as its icon (_NET_WM_ICON), the same pixels as the
# installed 64 x 64 icon. Run by with-xvfb.sh: window_icon.test.sh RUOTA RUOTA-SCRIPT
set -u
ruota=$1
script=$2
command -v xprop >/dev/null || { echo "window_icon: xprop not found (package x11-utils)" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/ruota-window-icon.XXXXXX") || exit 1
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=window_driver.sh
. "$(dirname "$0")/window_driver.sh"

if start_ruota icon; then
  # The property as numbers: width, height, then one ARGB value a pixel, row by row.
  xprop -notype -id "$window" 32c _NET_WM_ICON >"$work/icon.txt" 2>&1 ||
    fail "xprop: $(cat "$work/icon.txt")"
  tr -s ' ,=' '\n' <"$work/icon.txt" | grep -E '^[0-9]+$' >"$work/values"
  mapfile -t values <"$work/values"
  if [ ${#values[@]} -lt 2 ]; then
    fail "the window has no icon: $(head -c 200 "$work/icon.txt")"
  else
    width=${values[0]}
    height=${values[1]}
    [ "$width x $height" = "64 x 64" ] || fail "the icon is $width x $height, not 64 x 64"
    [ ${#values[@]} -eq $((2 + width * height)) ] ||
      fail "the icon holds ${#values[@]} values for $width x $height pixels"
    # Corners transparent, the middle of the top tooth the palette's yellow, fully opaque.
    yellow=$((0xFFFFFF55))
    corner=${values[2]}
    tooth=${values[$((2 + 8 * width + width / 2))]}
    [ "$((corner >> 24))" -eq 0 ] || fail "the icon's corner is not transparent: $corner"
    [ "$tooth" -eq "$yellow" ] || fail "the top tooth is $(printf '%08X' "$tooth"), not yellow"
  fi
  kill "$pid"
  wait "$pid" 2>/dev/null
  pid=""
else
  fail "no ruota window appeared"
  wait_for_end 1
fi

[ "$failures" -eq 0 ] || exit 1
echo "window_icon: the window shows the gear"
