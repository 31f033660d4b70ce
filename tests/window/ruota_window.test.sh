#!/usr/bin/env bash
# ruota in its window on the virtual X server: a refused key beeps and Q ends the program
# through the exit screen; closing the window ends it at once; with no display it says so and
# ends. Run by with-xvfb.sh: ruota_window.test.sh RUOTA RUOTA-SCRIPT
set -u
ruota=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/ruota-window.XXXXXX") || exit 1
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Waits up to $2 tenths of a second for process $1 to end; its status is left in $status.
wait_for_end() {
  local tenths=$2
  for _ in $(seq "$tenths"); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$1" 2>/dev/null; then
    status=timeout
    kill "$1"
    wait "$1" 2>/dev/null
  else
    wait "$1"
    status=$?
  fi
  pid=""
}

# The window of ruota, once it is there, with the keyboard focus on it.
ruota_window() {
  local id
  id=$(timeout 10 xdotool search --sync --name '^ruota' | head -n 1)
  [ -n "$id" ] || return 1
  xdotool windowfocus --sync "$id" || return 1
  echo "$id"
}

# Whether a raw audio file holds anything but silence.
has_sound() { [ -s "$1" ] && [ -n "$(tr -d '\0' <"$1" | head -c 1)" ]; }

echo "--- a refused key beeps, Q ends the program after the exit screen"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/bell.raw"
"$ruota" 2>"$work/stderr1" &
pid=$!
if window=$(ruota_window); then
  sleep 0.5
  has_sound "$work/bell.raw" && fail "sound before any key"
  xdotool key x
  for _ in $(seq 50); do has_sound "$work/bell.raw" && break; sleep 0.1; done
  has_sound "$work/bell.raw" || fail "no beep on the refused key x"
  xdotool key q
  wait_for_end "$pid" 100
  [ "$status" = 0 ] || fail "after Q: status $status, expected 0 within 10 s"
else
  fail "no ruota window appeared"
  wait_for_end "$pid" 1
fi
unset SDL_DISKAUDIOFILE
export SDL_AUDIODRIVER=dummy

echo "--- closing the window ends the program at once"
"$ruota" 2>"$work/stderr2" &
pid=$!
if window=$(ruota_window); then
  sleep 0.5
  perl "$here/close_window.pl" "$window" || fail "could not ask the window to close"
  wait_for_end "$pid" 20
  [ "$status" = 0 ] || fail "after closing: status $status, expected 0 within 2 s"
else
  fail "no ruota window appeared"
  wait_for_end "$pid" 1
fi

echo "--- without a display: one line on stderr, status 1"
# A login session always has a runtime directory; without one the Wayland library would add a
# complaint of its own.
mkdir -m 700 "$work/runtime"
env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work/runtime" \
  timeout 10 "$ruota" </dev/null >"$work/stdout3" 2>"$work/stderr3"
status=$?
[ "$status" = 1 ] || fail "without a display: status $status, expected 1"
lines=$(wc -l <"$work/stderr3")
[ "$lines" = 1 ] || fail "without a display: $lines lines on stderr, expected 1"
grep -q '^ruota: ' "$work/stderr3" || fail "without a display: stderr does not begin with 'ruota: '"
[ -s "$work/stdout3" ] && fail "without a display: output on stdout"
cat "$work/stderr3"

if [ "$failures" -ne 0 ]; then
  for f in "$work"/stderr[12]; do [ -s "$f" ] && { echo "== $f"; cat "$f"; }; done >&2
  exit 1
fi
echo "all passed"
