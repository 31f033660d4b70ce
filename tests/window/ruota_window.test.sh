#!/usr/bin/env bash
# ruota in its window on the virtual X server: a refused key beeps and Q ends the program
# through the exit screen; closing the window ends it at once; with no display it says so and
# ends. Run by with-xvfb.sh (window_driver.sh names the arguments).
# shellcheck source=window_driver.sh
. "$(dirname "$0")/window_driver.sh" "$@"

# What a run wrote to stderr: one line, matching a pattern.
one_line_on_stderr() {  # WHAT FILE PATTERN WHAT_IS_MISSING
  local lines
  lines=$(wc -l <"$2")
  [ "$lines" = 1 ] || fail "$1: $lines lines on stderr, expected 1"
  grep -q "$3" "$2" || fail "$1: $4"
}

echo "--- a refused key beeps, Q ends the program after the exit screen"
hear_bell_in "$work/bell.raw"
if start_ruota beep; then
  sleep 0.5
  [ "$(bursts "$work/bell.raw")" = 0 ] || fail "sound before any key"
  xdotool key x
  n=$(bursts_after "$work/bell.raw" 1)
  [ "$n" = 1 ] || fail "the refused key x: $n beeps, expected 1"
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

echo "--- --help and --version print and end with status 0; other arguments, status 2"
"$ruota" --help >"$work/help.out" 2>"$work/help.err"
status=$?
[ "$status" = 0 ] || fail "--help: status $status"
head -n 1 "$work/help.out" | grep -q '^Usage: ruota ' || fail "--help: no usage line first"
grep -q 'Ctrl+Shift+C' "$work/help.out" || fail "--help: the window's keys are not listed"
[ -s "$work/help.err" ] && fail "--help: output on stderr"
version=$("$ruota" --version)
status=$?
[ "$status" = 0 ] || fail "--version: status $status"
echo "$version" | grep -Eq '^ruota [0-9]+\.[0-9]+\.[0-9]+$' || fail "--version printed '$version'"
# Nothing written is not success: the full device, a closed descriptor (SIGPIPE ignored, a pipe
# nobody reads).
for option in --help --version; do
  for to in full closed pipe; do
    case $to in
      full) "$ruota" "$option" >/dev/full 2>"$work/lost.err" ;;
      closed) "$ruota" "$option" >&- 2>"$work/lost.err" ;;
      pipe) (trap '' PIPE; "$ruota" "$option" 2>"$work/lost.err" | true; exit "${PIPESTATUS[0]}") ;;
    esac
    status=$?
    [ "$status" = 1 ] || fail "$option to $to: status $status, expected 1"
    [ "$(wc -l <"$work/lost.err")" = 1 ] || fail "$option to $to: not one line on stderr"
  done
done
"$ruota" $'\e]0;x\a' 2>"$work/bad.err"
grep -qF "unknown argument '\\x1b]0;x\\x07'" "$work/bad.err" || fail "the argument is not quoted safely: $(cat -v "$work/bad.err")"
for bad in --colours -x extra; do
  "$ruota" "$bad" >"$work/bad.out" 2>"$work/bad.err"
  status=$?
  [ "$status" = 2 ] || fail "argument $bad: status $status, expected 2"
  grep -q '^Usage: ruota ' "$work/bad.err" || fail "argument $bad: no usage on stderr"
  [ -s "$work/bad.out" ] && fail "argument $bad: output on stdout"
done

echo "--- without a sound device: one line on stderr, and the program goes on in silence"
if SDL_AUDIODRIVER=alsa AUDIODEV=ruota_no_such_device start_ruota no-sound; then
  xdotool key x x
  sleep 0.5
  shows "" "main menu without sound"
  xdotool key q x
  wait_for_end 100
  [ "$status" = 0 ] || fail "without sound: status $status after Q"
  one_line_on_stderr "without sound" "$work/no-sound.stderr" '^ruota: no sound: ' \
    "no line 'ruota: no sound: '"
  cat "$work/no-sound.stderr"
else
  fail "no ruota window appeared"
  wait_for_end 1
fi

echo "--- without a display: one line on stderr naming the display, status 1"
# In a login session, with its runtime directory.
mkdir -m 700 "$work/runtime"
env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work/runtime" \
  timeout 10 "$ruota" </dev/null >"$work/no-display.stdout" 2>"$work/no-display.err"
status=$?
[ "$status" = 1 ] || fail "without a display: status $status, expected 1"
one_line_on_stderr "without a display" "$work/no-display.err" '^ruota: .*DISPLAY is not set' \
  "the line does not say that DISPLAY is not set"
[ -s "$work/no-display.stdout" ] && fail "without a display: output on stdout"
cat "$work/no-display.err"
# Outside a login session (su, ssh) there is no runtime directory either: the Wayland library
# must not add a complaint of its own.
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR \
  timeout 10 "$ruota" </dev/null >/dev/null 2>"$work/no-session.err"
status=$?
[ "$status" = 1 ] || fail "without a session: status $status, expected 1"
lines=$(wc -l <"$work/no-session.err")
[ "$lines" = 1 ] || fail "without a session: $lines lines on stderr, expected 1"
cat "$work/no-session.err"
# A display number no server answers on.
env -u WAYLAND_DISPLAY DISPLAY=:97 XDG_RUNTIME_DIR="$work/runtime" \
  timeout 10 "$ruota" </dev/null >/dev/null 2>"$work/wrong-display.err"
status=$?
[ "$status" = 1 ] || fail "on display :97: status $status, expected 1"
one_line_on_stderr "on display :97" "$work/wrong-display.err" '^ruota: .*DISPLAY=:97' \
  "the display is not named"
cat "$work/wrong-display.err"

finish
