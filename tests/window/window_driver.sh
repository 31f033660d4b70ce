# The prologue and the tools of every window test script: drives ruota in its window on the
# virtual X server, the way a user does, and checks what the window shows against
# ruota-script's screenshot for the same keys. Each script begins with
#   . "$(dirname "$0")/window_driver.sh" "$@"
# and is run by with-xvfb.sh as: SCRIPT RUOTA RUOTA-SCRIPT RUOTA-WINDOW-MATCHES
# It leaves $ruota, $script, $matcher and a scratch directory $work, removed at the end.
# Needs xdotool and ImageMagick (import, identify, stream).
# shellcheck shell=bash disable=SC2034  # variables shared with the sourcing script
set -u
if [ $# -ne 3 ]; then
  echo "usage: $0 RUOTA RUOTA-SCRIPT RUOTA-WINDOW-MATCHES" >&2
  exit 2
fi
ruota=$1
script=$2
matcher=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
failures=0
pid=""
window=""
work=$(mktemp -d "${TMPDIR:-/tmp}/ruota-window.XXXXXX") || exit 1
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Where the images of failed comparisons are kept; made at the first failure, never removed.
kept=""
keep() {
  [ -n "$kept" ] || kept=$(mktemp -d "${TMPDIR:-/tmp}/ruota-window-failed.XXXXXX") || return 1
  cp "$1" "$kept/$2"
}

# Starts ruota; its standard error goes to $work/$1.stderr. Leaves its process in $pid and its
# window, once there and focused, in $window.
start_ruota() {
  "$ruota" </dev/null >/dev/null 2>"$work/$1.stderr" &
  pid=$!
  window=$(timeout 10 xdotool search --sync --pid "$pid" --name '^ruota' | head -n 1)
  [ -n "$window" ] || return 1
  timeout 10 xdotool windowfocus --sync "$window"
}

# Types keys written as for ruota-script: each character a key, {Enter}, {Esc} and {Bksp} the
# keys they name.
press() {
  local rest=$1 chunk
  while [ -n "$rest" ]; do
    case $rest in
      "{Enter}"*) xdotool key Return; rest=${rest#"{Enter}"} ;;
      "{Esc}"*) xdotool key Escape; rest=${rest#"{Esc}"} ;;
      "{Bksp}"*) xdotool key BackSpace; rest=${rest#"{Bksp}"} ;;
      *)
        chunk=${rest%%"{"*}
        [ -n "$chunk" ] || { echo "press: cannot type $rest" >&2; return 1; }
        xdotool type "$chunk"
        rest=${rest#"$chunk"}
        ;;
    esac
  done
}

# The raw 8-bit RGB of a picture file. ImageMagick saves a picture of few greys as a grey PNG
# of fewer bits, which stream(1) hands on unscaled: convert scales it back.
to_rgb() { convert "$1" -depth 8 "rgb:$2"; }

# Microseconds since the epoch.
now_us() { echo "${EPOCHREALTIME//[.,]/}"; }

# Waits up to 5 s for the window to show what ruota-script shows after the keys $1; on a
# mismatch names the step $2 and keeps both images. The typing cursor is drawn in the window
# only, blinking: the comparison lets its underline, and nothing else, differ. Blinking text may
# show in either phase.
shows() {
  local keys=$1 step=$2 want="$work/want.png" shot="$work/shot.png" size verdict
  "$script" --png "$want" "$keys" >/dev/null || { fail "$step: ruota-script failed"; return 1; }
  read -r -a size < <(identify -format '%w %h' "$want")
  to_rgb "$want" "$work/want.rgb"
  local deadline=$(($(now_us) + 5000000))
  for (( ; ; )); do
    if import -silent -window "$window" "$shot" 2>"$work/import.err"; then
      local shot_size
      read -r -a shot_size < <(identify -format '%w %h' "$shot")
      to_rgb "$shot" "$work/shot.rgb"
      verdict=$("$matcher" "$work/shot.rgb" "${shot_size[@]}" \
        "$work/want.rgb" "${size[@]}" "$keys") &&
        return 0
      # A window reaching beyond the screen comes out cut.
      eval "$(xdotool getwindowgeometry --shell "$window")"
      [ "$WIDTH x $HEIGHT" = "${shot_size[0]} x ${shot_size[1]}" ] ||
        verdict="the screenshot is ${shot_size[0]} x ${shot_size[1]}, the window $WIDTH x $HEIGHT"
    else
      verdict="no screenshot: $(cat "$work/import.err")"
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
      fail "$step: ruota ended before its window showed the screen of '$keys'"
      return 1
    fi
    if [ "$(now_us)" -ge "$deadline" ]; then
      fail "$step: after 5 s the window does not show the screen of '$keys': $verdict"
      keep "$shot" "$step.window.png" && keep "$want" "$step.expected.png" &&
        echo "  kept: $kept/$step.window.png and $step.expected.png" >&2
      return 1
    fi
    # A pause of its own length each time, so that the screenshots cannot keep step with the
    # cursor's blinking however long each one takes.
    sleep "$(printf '0.%02d' $((5 + RANDOM % 20)))"
  done
}

# Waits up to $1 tenths of a second for ruota to end; its status is left in $status ("timeout"
# if it had to be killed).
wait_for_end() {
  local tenths=$1
  for _ in $(seq "$tenths"); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    status=timeout
    kill "$pid"
    wait "$pid" 2>/dev/null
  else
    wait "$pid"
    status=$?
  fi
  pid=""
}

# Sound goes to a raw file: 16-bit mono samples at 48 kHz, written as they are played.
hear_bell_in() {
  export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$1
}

# How many tones a raw sound file holds: runs of sound parted by at least 20 ms of silence.
bursts() {
  [ -s "$1" ] || { echo 0; return; }
  perl -e 'local $/; my $d = <STDIN>; my ($n, $quiet) = (0, 960);
    for my $s (unpack("s<*", $d)) {
      if (abs($s) > 200) { $n++ if $quiet >= 960; $quiet = 0 } else { $quiet++ } }
    print "$n\n"' <"$1"
}

# Waits up to 5 s for the file $1 to hold $2 tones, then a moment for any tone beyond; prints
# how many it holds.
bursts_after() {
  for _ in $(seq 50); do
    [ "$(bursts "$1")" -ge "$2" ] && break
    sleep 0.1
  done
  sleep 0.4
  bursts "$1"
}

# Clicks the middle of a text cell (row, column from 1) of the graphics screen in the window,
# which shows the picture at the whole factor it opened with.
click_cell() {
  local row=$1 column=$2 WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local scale=$((WIDTH / 640))
  local x=$((((column - 1) * 8 + 4) * scale)) y=$((((row - 1) * 8 + 4) * scale + (HEIGHT - 480 * scale) / 2))
  xdotool mousemove --window "$window" "$x" "$y" click 1
}

# Asks the window to close, as a window manager's close button does.
close_ruota_window() {
  perl "$here/close_window.pl" "$window"
}

# The end of a test script: what ruota wrote on standard error if anything failed.
finish() {
  if [ "$failures" -ne 0 ]; then
    for f in "$work"/*.stderr; do [ -s "$f" ] && { echo "== $f"; cat "$f"; }; done >&2
    echo "$failures failed" >&2
    exit 1
  fi
  echo "all passed"
}
