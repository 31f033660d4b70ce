#!/usr/bin/env bash
# Closing ruota's window ends the program with status 0 within a second, whatever screen it
# shows: each case types its keys, waits for the window to show that screen, then asks the
# window to close. Run by with-xvfb.sh (window_driver.sh names the arguments).
# shellcheck source=window_driver.sh
. "$(dirname "$0")/window_driver.sh" "$@"

# Each case: its name, then the keys that lead to its screen.
cases=(
  "main menu" ""
  "calculation screen" "4"
  "typing a number" "413"
  "results table" "413{Enter}20{Enter}"
  "drawing" "413{Enter}20{Enter}d"
  "help screen" "413{Enter}20{Enter}h"
  "exit screen" "q"
)

# Closing the window races with redrawing it, and SDL's two ways of drawing load the X server
# differently: its default renderer, and its software one drawing straight into the window. A
# sanitizer build uses the software one only.
renderers=(default software)
[ -n "${SDL_RENDER_DRIVER:-}" ] && renderers=("$SDL_RENDER_DRIVER")

for renderer in "${renderers[@]}"; do
  if [ "$renderer" = software ]; then
    export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
  fi
  for ((i = 0; i < ${#cases[@]}; i += 2)); do
    name="${cases[i]} ($renderer renderer)"
    keys=${cases[i + 1]}
    echo "--- $name"
    if ! start_ruota "${name//[ ()]/-}"; then
      fail "$name: no ruota window appeared"
      wait_for_end 1
      continue
    fi
    press "$keys"
    if shows "$keys" "$name"; then
      close_ruota_window || fail "$name: could not ask the window to close"
      wait_for_end 10
      [ "$status" = 0 ] || fail "$name: after closing: status $status, expected 0 within 1 s"
    else
      wait_for_end 1
    fi
  done
done
finish
