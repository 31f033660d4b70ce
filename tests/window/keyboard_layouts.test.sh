#!/usr/bin/env bash
# The keys a user types, as the program must get them: Alt with a digit or punctuation, Ctrl
# with a digit and Ctrl+Space are extended keys, refused with one beep each; the keypad's
# decimal key types the point on a German layout; on a Russian layout the command letters come
# from the keys' places. Run by with-xvfb.sh (window_driver.sh names the arguments).
# shellcheck source=window_driver.sh
. "$(dirname "$0")/window_driver.sh" "$@"

hear_bell_in "$work/bell.raw"

echo "--- Alt+1, Ctrl+1, Ctrl+Space, Alt+. on the main menu: one beep each, the menu stays"
if start_ruota extended; then
  expected=0
  for combination in alt+1 ctrl+1 ctrl+space alt+period; do
    expected=$((expected + 1))
    xdotool key "$combination"
    n=$(bursts_after "$work/bell.raw" "$expected")
    [ "$n" = "$expected" ] || fail "$combination: $n beeps in all, expected $expected"
    expected=$n
  done
  shows "" "main menu after the extended keys"
  close_ruota_window
  wait_for_end 20
else
  fail "no ruota window appeared"
  wait_for_end 1
fi

echo "--- German layout: the keypad's decimal key types the point of 2.5"
setxkbmap de
xdotool key Num_Lock
if start_ruota german; then
  press "41"
  xdotool key KP_2 KP_Separator KP_5 Return
  press "20{Enter}"
  shows "412.5{Enter}20{Enter}" "table from 2.5 typed on the German keypad"
  close_ruota_window
  wait_for_end 20
else
  fail "no ruota window appeared"
  wait_for_end 1
fi
xdotool key Num_Lock

echo "--- Russian layout: the keys of H, X and Q open the help, leave it and quit"
setxkbmap ru
if start_ruota russian; then
  xdotool key Cyrillic_er  # the key of H
  shows "h" "help from the key of H"
  xdotool key Cyrillic_che  # the key of X
  shows "hx" "main menu again"
  xdotool key Cyrillic_shorti  # the key of Q
  shows "hxq" "exit screen from the key of Q"
  close_ruota_window
  wait_for_end 20
else
  fail "no ruota window appeared"
  wait_for_end 1
fi
setxkbmap us
finish
