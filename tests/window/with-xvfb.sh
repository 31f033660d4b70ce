#!/usr/bin/env bash
# Runs a command on a virtual X server of its own and returns the command's status:
#   with-xvfb.sh command [arguments...]
# The server takes the first free display number, so several of these can run at once. Sound
# goes to SDL's dummy driver unless SDL_AUDIODRIVER says otherwise.
set -u

if [ $# -eq 0 ]; then
  echo "usage: with-xvfb.sh command [arguments...]" >&2
  exit 2
fi
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "with-xvfb.sh: Xvfb not found; install the Debian package xvfb (tools/install-deps.sh)" >&2
  exit 127
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/with-xvfb.XXXXXX") || exit 1
xvfb_pid=""
command_pid=""
cleanup() {
  [ -n "$command_pid" ] && kill "$command_pid" 2>/dev/null
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' INT TERM

# Xvfb writes its display number to the descriptor once it accepts connections.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset \
  3>"$work/display" </dev/null >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
if ! grep -q '^[0-9][0-9]*$' "$work/display"; then
  echo "with-xvfb.sh: Xvfb did not start within 10 s:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi

export DISPLAY=":$(cat "$work/display")"
unset WAYLAND_DISPLAY
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# SDL's own D-Bus connection, which it never frees, is no leak of ours.
for f in "$@"; do
  if [ -f "$f" ] && ldd "$f" 2>/dev/null | grep -q libasan; then
    export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$(dirname "$0")/lsan.supp:print_suppressions=0}"
  fi
done

# In the background, so that a signal to this script reaches the command too.
"$@" <&0 &
command_pid=$!
wait "$command_pid"
status=$?
command_pid=""
exit "$status"
