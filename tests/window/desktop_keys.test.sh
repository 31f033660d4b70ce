#!/usr/bin/env bash
# The keys the window keeps for itself and the mouse, under a window manager: F11 and Alt+Enter
# toggle fullscreen, Ctrl+V and Shift+Insert type the clipboard's first line, Ctrl+Shift+C
# copies the screen as ruota-script prints it, Ctrl+Shift+S saves the picture as ruota-script
# --png writes it into the pictures folder, Ctrl+Shift+E the outline as --svg and --dxf write it
# beside it, Ctrl+Shift+P the sheet as --pdf writes it; a click types the key under it. None of
# these beeps or reaches the program otherwise. Run by with-xvfb.sh (window_driver.sh names the
# arguments). Needs openbox and xclip.
# shellcheck source=window_driver.sh
. "$(dirname "$0")/window_driver.sh" "$@"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
openbox_pid=$!
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$XDG_CONFIG_HOME"
echo 'XDG_PICTURES_DIR="$HOME/Immagini"' >"$XDG_CONFIG_HOME/user-dirs.dirs"
hear_bell_in "$work/bell.raw"

geometry() {
  local WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$window")"
  echo "$WIDTH x $HEIGHT"
}

# Waits up to 3 s for the window to be $1 (as "W x H").
has_size() {
  for _ in $(seq 30); do
    [ "$(geometry)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# Prints the first picture folder file named ruota-*.$1 within 3 s, or nothing.
saved_file() {
  local found
  for _ in $(seq 30); do
    found=$(ls "$HOME/Immagini"/ruota-*."$1" 2>/dev/null | head -n 1)
    [ -n "$found" ] && break
    sleep 0.1
  done
  echo "$found"
}

if start_ruota desktop; then
  opened=$(geometry)
  echo "--- Ctrl+Shift+P before any wheel: no sheet, and the title says why"
  xdotool key ctrl+shift+p
  sleep 0.3
  title=$(xdotool getwindowname "$window")
  [ "$title" = "ruota - foglio non salvato: nessuna ruota intera da 5 a 10000 denti calcolata" ] ||
    fail "Ctrl+Shift+P on the main menu: the title is '$title'"
  [ -z "$(ls -A "$HOME/Immagini" 2>/dev/null)" ] || fail "Ctrl+Shift+P on the main menu wrote a file"
  shows "" "main menu after Ctrl+Shift+P"
  for toggle in F11 alt+Return; do
    echo "--- $toggle: fullscreen and back"
    xdotool key "$toggle"
    has_size "1600 x 1200" || fail "$toggle: the window is $(geometry), not the whole screen"
    shows "" "main menu fullscreen after $toggle"
    xdotool key "$toggle"
    has_size "$opened" || fail "$toggle again: the window is $(geometry), not $opened"
    shows "" "main menu back in the window after $toggle"
  done

  echo "--- a click on a numbered line and on the command bar"
  click_cell 18 22  # "4 - Il DIAMETRO della circonferenza esterna"
  shows "4" "outside diameter methods after a click"
  click_cell 58 40  # "<R=Ripete il calcolo>"
  shows "4r" "main menu after a click on R"
  click_cell 58 3  # "<D=Disegno>": refused on the main menu, with a beep
  [ "$(bursts_after "$work/bell.raw" 1)" = 1 ] || fail "a click on D: no beep, or more than one"

  echo "--- a paste where no number is typed beeps once and types nothing"
  printf 'qx' | xclip -selection clipboard
  xdotool key ctrl+v
  [ "$(bursts_after "$work/bell.raw" 2)" = 2 ] || fail "a paste on the main menu: no beep, or more than one"
  shows "4r" "main menu after a paste on it"

  echo "--- Ctrl+V and Shift+Insert type the clipboard's first line; Alt+Enter ends no line"
  press "41"
  # A clipboard of 2 MiB: pasted or, if the window cannot fetch it, one beep; never nothing.
  beeps_before=$(bursts "$work/bell.raw")
  head -c 2097152 /dev/zero | tr '\0' '9' | xclip -selection clipboard
  xdotool key ctrl+v
  sleep 1
  if [ "$(bursts "$work/bell.raw")" = "$beeps_before" ]; then
    shows "4r41$(printf '9%.0s' $(seq 255))" "a 2 MiB paste, with no beep: typed"
  else
    echo "(a 2 MiB clipboard: the window could not fetch it, and beeped)"
  fi
  xdotool key Escape
  beeps_so_far=$(bursts "$work/bell.raw")
  printf '2.5\nnot this line\n' | xclip -selection clipboard
  xdotool key ctrl+v
  xdotool key alt+Return
  has_size "1600 x 1200" || fail "Alt+Enter while typing: not fullscreen"
  xdotool key alt+Return
  has_size "$opened" || fail "Alt+Enter again while typing: the window is $(geometry)"
  press "{Enter}"
  printf '20' | xclip -selection clipboard
  xdotool key shift+Insert
  press "{Enter}"
  keys="4r41""2.5{Enter}20{Enter}"
  shows "$keys" "table from pasted numbers"

  echo "--- Ctrl+Shift+C copies the screen as ruota-script prints it"
  for more in "" d; do
    press "$more"
    keys+=$more
    shows "$keys" "screen of '$keys' before copying"
    xdotool key ctrl+shift+c
    sleep 0.3
    if ! diff <(xclip -o -selection clipboard) <("$script" "$keys") >"$work/copy.diff"; then
      fail "the copy of '$keys' is not what ruota-script prints:"
      cat "$work/copy.diff" >&2
    fi
    title=$(xdotool getwindowname "$window")
    [ "$title" = "ruota - schermo copiato negli appunti" ] ||
      fail "after the copy the title is '$title'"
  done

  echo "--- Ctrl+Shift+S saves the picture into the pictures folder and the title says where"
  xdotool key ctrl+shift+s
  saved=$(saved_file png)
  if [ -n "$saved" ]; then
    "$script" --png "$work/want.png" "$keys" >/dev/null
    to_rgb "$saved" "$work/saved.rgb"
    to_rgb "$work/want.png" "$work/want.rgb"
    [ "$(identify -format '%w %h' "$saved")" = "640 480" ] || fail "the saved picture is not 640 x 480"
    cmp -s "$work/saved.rgb" "$work/want.rgb" || fail "the saved picture is not ruota-script's"
    title=$(xdotool getwindowname "$window")
    case $title in
      ruota*"$saved"*) ;;
      *) fail "the title '$title' does not name $saved" ;;
    esac
    sleep 5.5
    title=$(xdotool getwindowname "$window")
    [ "$title" = "ruota - calcolo ruote dentate" ] || fail "after 5 s the title is still '$title'"
  else
    fail "no picture in $HOME/Immagini"
  fi
  echo "--- Ctrl+Shift+E saves the wheel's outline beside the pictures, as ruota-script writes it,"
  echo "    and the title names the tooth"
  sleep 1  # a second after the picture, so the names cannot be taken for each other's
  xdotool key ctrl+shift+e
  outline=$(saved_file dxf)
  if [ -n "$outline" ]; then
    "$script" --svg "$work/want.svg" --dxf "$work/want.dxf" "$keys" >/dev/null
    cmp -s "${outline%.dxf}.svg" "$work/want.svg" || fail "the saved SVG is not ruota-script's"
    cmp -s "$outline" "$work/want.dxf" || fail "the saved DXF is not ruota-script's"
    title=$(xdotool getwindowname "$window")
    case $title in
      ruota*"${outline%.dxf}.svg"*"(dente ISO 53 profilo A, 20°, spostamento 0)") ;;
      *) fail "the title '$title' does not name ${outline%.dxf}.svg and its tooth" ;;
    esac
  else
    fail "no outline in $HOME/Immagini"
  fi
  echo "--- Ctrl+Shift+P saves the wheel's sheet beside them, as ruota-script --pdf writes it,"
  echo "    and the title names the tooth"
  xdotool key ctrl+shift+p
  sheet=$(saved_file pdf)
  if [ -n "$sheet" ]; then
    "$script" --pdf "$work/want.pdf" "$keys" >/dev/null
    cmp -s "$sheet" "$work/want.pdf" || fail "the saved sheet is not ruota-script's"
    title=$(xdotool getwindowname "$window")
    [ "$title" = "ruota - foglio salvato in $sheet (dente ISO 53 profilo A, 20°, spostamento 0)" ] ||
      fail "the title '$title' does not name $sheet and its tooth"
  else
    fail "no sheet in $HOME/Immagini"
  fi
  shows "$keys" "the drawing, unchanged by the window's keys"
  [ "$(bursts "$work/bell.raw")" = "$beeps_so_far" ] || fail "the window's keys beeped"
  close_ruota_window
  wait_for_end 20
  [ "$status" = 0 ] || fail "after closing: status $status"
else
  fail "no ruota window appeared"
  wait_for_end 1
fi
kill "$openbox_pid" 2>/dev/null
finish
