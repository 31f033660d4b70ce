#!/usr/bin/env bash
# One whole calculation typed into ruota's window, through the drawing, a help screen and back:
# at every key wait the window shows, pixel for pixel, what ruota-script shows for the same
# keys, also once the window is resized, at a whole factor and smoothly scaled. Run by
# with-xvfb.sh (window_driver.sh names the arguments).
# shellcheck source=window_driver.sh
. "$(dirname "$0")/window_driver.sh" "$@"

# Each step: the keys typed now, then the name of the screen they lead to.
steps=(
  "" "main menu"
  "4" "outside diameter methods"
  "13{Enter}20{Enter}" "results table"
  "d" "drawing"
  "t" "table again"
  "h" "help of the table"
  "x" "table after the help"
)

typed=""
if start_ruota walk; then
  for ((i = 0; i < ${#steps[@]}; i += 2)); do
    keys=${steps[i]}
    echo "--- ${keys:-(no keys)}: ${steps[i + 1]}"
    press "$keys"
    typed+=$keys
    shows "$typed" "${steps[i + 1]}" || break
  done

  if [ "$failures" -eq 0 ]; then
    echo "--- the window resized: the table at twice its size, letterboxed"
    xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 1500 1000
    shows "$typed" "table letterboxed"
    echo "--- the window of a 1366 x 768 laptop: the table smoothly scaled"
    xdotool windowsize --sync "$window" 1366 768
    shows "$typed" "table smoothly scaled"
    echo "--- q: the exit screen's text at its own aspect"
    press q
    typed+=q
    shows "$typed" "exit screen"
    press x
    wait_for_end 20
    [ "$status" = 0 ] || fail "after the key on the exit screen: status $status, expected 0 within 2 s"
  fi
else
  fail "no ruota window appeared"
fi
[ -n "$pid" ] && wait_for_end 1
finish
