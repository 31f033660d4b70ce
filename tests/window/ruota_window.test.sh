#!/usr/bin/env bash
# ruota in its window on the virtual X server: a refused key beeps and Q ends the program
# through the exit screen; closing the window ends it at once; with no display it says so and
# ends. Run by with-xvfb.sh (window_driver.sh names the arguments).
# shellcheck source=window_driver.sh
. "$(dirname "$0")/window_driver.sh" "$@"

# Whether a raw audio file holds anything but silence.
has_sound() { [ -s "$1" ] && [ -n "$(tr -d '\0' <"$1" | head -c 1)" ]; }

echo "--- a refused key beeps, Q ends the program after the exit screen"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/bell.raw"
if start_ruota beep; then
  sleep 0.5
  has_sound "$work/bell.raw" && fail "sound before any key"
  xdotool key x
  for _ in $(seq 50); do has_sound "$work/bell.raw" && break; sleep 0.1; done
  has_sound "$work/bell.raw" || fail "no beep on the refused key x"
  xdotool key q
  wait_for_end 100
  [ "$status" = 0 ] || fail "after Q: status $status, expected 0 within 10 s"
else
  fail "no ruota window appeared"
  wait_for_end 1
fi
unset SDL_DISKAUDIOFILE
export SDL_AUDIODRIVER=dummy

echo "--- closing the window ends the program at once"
if start_ruota close; then
  sleep 0.5
  close_ruota_window || fail "could not ask the window to close"
  wait_for_end 20
  [ "$status" = 0 ] || fail "after closing: status $status, expected 0 within 2 s"
else
  fail "no ruota window appeared"
  wait_for_end 1
fi

echo "--- without a display: one line on stderr, status 1"
# A login session always has a runtime directory; without one the Wayland library would add a
# complaint of its own.
mkdir -m 700 "$work/runtime"
env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work/runtime" \
  timeout 10 "$ruota" </dev/null >"$work/no-display.stdout" 2>"$work/no-display.err"
status=$?
[ "$status" = 1 ] || fail "without a display: status $status, expected 1"
lines=$(wc -l <"$work/no-display.err")
[ "$lines" = 1 ] || fail "without a display: $lines lines on stderr, expected 1"
grep -q '^ruota: ' "$work/no-display.err" || fail "without a display: stderr does not begin with 'ruota: '"
[ -s "$work/no-display.stdout" ] && fail "without a display: output on stdout"
cat "$work/no-display.err"

finish
