#!/usr/bin/env bash
# ruota-script's workshop as a user runs it: a bad request gets one line on standard error,
# exit status 2 and nothing on standard output; good ones answer with status 0.
#   workshop_process.test.sh RUOTA_SCRIPT
set -uo pipefail
script=${1:?usage: workshop_process.test.sh RUOTA_SCRIPT}
wheel='412{Enter}20{Enter}'  # module 2, 20 teeth
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

refused() {  # ARGS...: status 2, one line on stderr, nothing on stdout
  $script "$@" >"$work/out" 2>"$work/err" </dev/null
  local status=$?
  if [[ $status -ne 2 || -s $work/out || $(wc -l <"$work/err") -ne 1 ]]; then
    echo "not refused as it should be (status $status): $*"
    head -c 300 "$work/out"
    cat "$work/err"
    failed=1
  fi
}

refused_saying() {  # WORDS ARGS...: refused, and the line says WORDS
  local words=$1
  shift
  refused "$@"
  grep -q -- "$words" "$work/err" || { echo "refused without \"$words\": $* : $(cat "$work/err")"; failed=1; }
}

answered() {  # ARGS...: status 0, something on stdout, nothing on stderr
  $script "$@" >"$work/out" 2>"$work/err" </dev/null
  local status=$?
  if [[ $status -ne 0 || ! -s $work/out || -s $work/err ]]; then
    echo "not answered (status $status): $*"
    cat "$work/err"
    failed=1
  fi
}

# Keys that leave no whole wheel: none computed, a table not reached, N not whole, N below 5.
refused --check ""
refused --check "41"
refused --check "412{Enter}20.5{Enter}"
refused --mate 40 "412{Enter}4{Enter}"
refused --check "{Bogus}"
# Bad numbers and counts out of range.
refused --identify 20 abc
refused --identify 20 0
refused --identify 20 inf
refused --identify 4 44
refused --identify 10001 44
refused --identify 2.5 44
refused --identify 20 44 --odd
refused --identify 20 44 --span 3:9
refused --identify 20 44 --span 3:15:9
refused --identify 20 44 --span 19:9:15
refused --identify 20
refused --check --span 0 "$wheel"
refused --check --span 20 "$wheel"
refused --check --span x "$wheel"
refused --check --pins 0 "$wheel"
refused --check --pins 0x10 "$wheel"
refused --check --pins 8 "$wheel"  # too large to sit between the teeth
refused --check --pins 0.5 "$wheel"
refused --mate 4 "$wheel"
refused --mate 20 --internal "$wheel"
refused --mate x "$wheel"
refused --mate 40
refused --check
refused --check --odd "$wheel"
refused --mate 40 --pins 3 "$wheel"
refused --identify 20 44 --batch
refused --check --png x.png "$wheel"
refused --check --mate 40 "$wheel"
# Absurd sizes are refused, not answered with infinities or with figures that lost their digits:
# a module from 0.01 to 1000 mm, a measured length up to 1000000 mm.
refused --identify 5 1.7976931348623157e308 --odd --json
refused --identify 20 1e308
refused --identify 20 1000000.1
refused --identify 40 16.74 --span 4:4.326:1e300
refused_saying "module is above" --mate 10000 --json "411e35{Enter}20{Enter}"
refused_saying "module is below" --mate 40 --json "411e-45{Enter}20{Enter}"
refused_saying "module is below" --check "411e-30{Enter}20{Enter}"
refused_saying "module is below" --check "410.0099{Enter}20{Enter}"
# A pin is too large before it is too small: a huge one is too large, however its contact
# point comes out.
for pin in 8 1e10 1e12 1e300; do refused_saying "too large" --check --pins $pin "$wheel"; done
refused_saying "too small" --check --pins 0.5 "$wheel"
refused_saying "too small" --check --pins 1e-300 "$wheel"

answered --identify 20 44.1
answered --identify 21 45.83 --odd --json
answered --identify 40 16.74 --span 4:4.323:5.495
answered --check "$wheel"
answered --check --span 5 --pins 3.5 --json "$wheel"
answered --mate 40 "$wheel"
answered --mate 60 --internal --json "$wheel"
# The ends of the ranges are in them: the module typed as 0.01, 1000 mm, a reading of 1000000.
answered --check --json "410.01{Enter}20{Enter}"
answered --mate 10000 --json "410.01{Enter}5{Enter}"
answered --mate 5 --json "411000{Enter}10000{Enter}"
answered --identify 20 1000000 --json
answered --identify 5 1000000 --odd

# What a calliper reads: readings nothing explains, a resolution that is not positive and no
# reading at all are refused in one line; --batch answers one request a line, a bad one with its
# line number, and exits 2 when any was bad.
refused_saying "the span W(3) gives a shift out of -1 to 2" --identify 20 44 --span 3:44.6:50.5
refused_saying "the resolution must be a positive number" --identify 20 44 --resolution 0
refused_saying "the resolution must be a positive number" --identify 20 44 --resolution -0.01
refused_saying "needs a reading" --identify 20
refused_saying "the measurement over pins must be a positive" --identify 20 --pins 3.5:-44
answered --identify 24 --span 4:32.83:41.69 --pins 5.184:81.11 --resolution 0.01
answered --check --teeth 20 --module 2 --span 3:15.5 --pins 3.5:45 --allowance=-0.05:-0.12
printf '20 44.1\n24 abc\n24 --span 4:32.83:41.69\n' | $script --identify --batch --json \
  >"$work/out" 2>"$work/err"
status=$?
if [[ $status -ne 2 || $(wc -l <"$work/out") -ne 3 || -s $work/err ]] ||
  ! grep -q '^{"line":2,"error":"the outside diameter must be a number in mm' "$work/out" ||
  [ "$(sed -n 3p "$work/out" | jq -r '.candidates[0].module')" != 3 ]; then
  echo "--identify --batch --json: status $status"
  cat "$work/out" "$work/err"
  failed=1
fi
printf '20 44.1\n20\n' | $script --identify --batch >"$work/out" 2>"$work/err"
status=$?
if [[ $status -ne 2 || $(grep -c $'^\f$' "$work/out") -ne 2 ]] ||
  ! grep -q "^ruota-script: line 2: --identify needs a reading" "$work/err"; then
  echo "--identify --batch: status $status"
  cat "$work/err"
  failed=1
fi

# The outline takes the same module range, and a bore that leaves the teeth whole: its circle
# stays the chords' sag (the tolerance) inside the nearest point of the outline as written. On
# module 2, 20 teeth of the table's tooth, DI is 35.32 and the outline comes in to 17.65981 mm
# from the centre; of ISO's, the root is 35 mm.
answered --dxf - "410.01{Enter}20{Enter}"
refused_saying "module is above" --dxf - "411001{Enter}5{Enter}"
answered --dxf - --bore 35.31 --rack table "$wheel"
refused_saying "teeth whole" --dxf - --bore 35.3199 --rack table "$wheel"
refused_saying "teeth whole" --dxf - --bore 35.318 --rack table "$wheel"
refused_saying "teeth whole" --dxf - --bore 35.319 --tolerance 1 --rack table "$wheel"
refused_saying "teeth whole" --svg - --bore 34 --tolerance 1 --rack table "$wheel"
answered --dxf - --bore 34.99 "$wheel"
refused_saying "root circle of 35 mm" --dxf - --bore 35.1 "$wheel"

# A wheel named by flags in place of KEYS, and the tooth of either: refused with one line.
named=(--teeth 20 --module 2)
refused_saying "--teeth needs a whole number from 5 to 10000" --check --teeth 4 --module 2
refused_saying "--teeth needs a whole number from 5 to 10000" --check --teeth 20.5 --module 2
refused_saying "--teeth needs --module or --diametral-pitch" --check --teeth 20
refused_saying "--module needs --teeth" --check --module 2 "$wheel"
refused_saying "--module does not go with --diametral-pitch" --check "${named[@]}" --diametral-pitch 10
for m in 0 -2 inf nan 0.0099 1001 0x2; do
  refused_saying "--module needs a number of mm from 0.01 to 1000" --check --teeth 20 --module "$m"
done
for p in 0 -10 1e9 2541; do
  refused_saying "--diametral-pitch needs" --mate 40 --teeth 20 --diametral-pitch "$p"
done
for x in 2.01 -1.5 x inf; do
  refused_saying "--shift needs a number of modules from -1 to 2" --check "${named[@]}" --shift "$x"
done
refused_saying "--alpha needs 20, 14.5 or 25" --check "${named[@]}" --alpha 22.5
refused_saying "--rack needs iso or table" --check "${named[@]}" --rack din
refused_saying "extra argument" --check "${named[@]}" "$wheel"
refused_saying "--teeth does not go with --batch" --check "${named[@]}" --batch
refused_saying "--shift needs --svg, --dxf or --pdf" --shift 0.3 "$wheel"
refused_saying "--teeth needs --svg, --dxf or --pdf" "${named[@]}"
refused_saying "--teeth does not go with --png" --svg - "${named[@]}" --png x.png
refused_saying "--teeth does not go with --json" --svg - "${named[@]}" --json
refused_saying "--teeth does not go with --identify" --identify 20 44 "${named[@]}"
refused_saying "--bore needs --svg, --dxf or --pdf" --mate 40 --bore 10 "$wheel"
# A pair at a centre distance no shifts from -1 to 2 give: one line, exit status 2.
refused_saying "no profile shift reaches a centre distance of 40 mm" --mate 24 --teeth 12 --module 3 --centre 40
refused_saying "no shifts from -1 to 2 make it" --mate 24 --teeth 12 --module 3 --centre 80
refused_saying "the mate's shift would be -1.04" --mate 24 --teeth 12 --module 3 --shift 2 --centre 56.5
refused_saying "a ring has no outline yet" --mate 60 --internal --svg - "$wheel"
answered --mate 24 --teeth 12 --module 3 --centre 56.5 --json
refused_saying "tip inside the base circle" --check --teeth 5 --module 2 --alpha 14.5 --rack table --shift -1
refused_saying "tip inside the base circle" --svg - --teeth 5 --module 2 --alpha 14.5 --rack table --shift -1
answered --check "${named[@]}"
answered --check --teeth 12 --module 2 --shift 0.3 --alpha 25 --json
answered --check --teeth 20 --diametral-pitch 10 --alpha 14.5 --rack table
answered --check --shift -0.5 --rack table "$wheel"
answered --check --bore 10 "$wheel"
answered --mate 40 "${named[@]}" --json
answered --mate 40 --internal "${named[@]}"
answered --svg - "${named[@]}" --alpha 25 --bore 8
# Its files and nothing on standard output but them.
if [[ -n $($script --svg "$work/named.svg" "${named[@]}" </dev/null) || ! -s $work/named.svg ]]; then
  echo "--svg FILE with --teeth wrote to standard output, or no file"
  failed=1
fi

# KEYS that name a file still run as keys, with the screens' warning on standard error.
: >"$work/$wheel"
for request in --check "--mate 40"; do
  # shellcheck disable=SC2086 # the request's words
  (cd "$work" && $script $request "$wheel" >out 2>err </dev/null)
  status=$?
  warning="ruota-script: warning: $wheel is a file, but KEYS are typed as keys; to run its lines, use --batch < $wheel"
  if [[ $status -ne 0 || ! -s $work/out || $(cat "$work/err") != "$warning" ]]; then
    echo "$request of a file's name (status $status): $(cat "$work/err")"
    failed=1
  fi
done

# The published examples through the whole program: span m 2 z 20 k 3 = 15.321 (machinecalcs.com),
# pins dp 3.5 = 44.929 (tandwiel.info); the chordal height of the standard tooth, 2 + 0.062, and
# of the table's, 1.762.
check=$($script --check --pins 3.5 "$wheel")
grep -q "Quota W su 3 denti *15.321 mm" <<<"$check" || { echo "span: $check"; failed=1; }
grep -q "3.500 mm *44.929 mm" <<<"$check" || { echo "pins: $check"; failed=1; }
grep -q "Altezza cordale *2.062 mm" <<<"$check" || { echo "chordal height: $check"; failed=1; }
check=$($script --check --rack table "$wheel")
grep -q "Altezza cordale *1.762 mm" <<<"$check" || { echo "the table's height: $check"; failed=1; }
# Shifted: SDP/SI's m 10, z 12, x +0.3 (s 17.8918, chordal 17.8256 and 13.6657 mm), and
# machinecalcs.com's m 2, z 12, x 0.3 (s 3.578, tip land 0.871 mm).
check=$($script --check --teeth 12 --module 10 --shift 0.3)
for row in "Spessore sul primitivo *17.892 mm" "Spessore cordale *17.826 mm" \
  "Altezza cordale *13.666 mm" "Spostamento di profilo *+0.3"; do
  grep -q "$row" <<<"$check" || { echo "SDP/SI's shifted wheel, $row: $check"; failed=1; }
done
check=$($script --check --teeth 12 --module 2 --shift 0.3)
for row in "Spessore sul primitivo *3.578 mm" "Spessore in testa *0.871 mm" "Sottotaglio *no"; do
  grep -q "$row" <<<"$check" || { echo "machinecalcs.com's shifted wheel, $row: $check"; failed=1; }
done
# The flags and the KEYS of one wheel give one answer.
if [[ $($script --check --json "${named[@]}") != $($script --check --json "$wheel") ]]; then
  echo "--teeth 20 --module 2 is not the wheel of $wheel"
  failed=1
fi

# --batch: one answer a line; a line without a whole wheel is an error line and status 2.
out=$(printf '%s\n' "$wheel" "41" "413{Enter}30{Enter}" | $script --check --batch --json)
status=$?
lines=$(wc -l <<<"$out")
if [[ $status -ne 2 || $lines -ne 3 || $(sed -n 2p <<<"$out") != '{"line":2,"error":"the keys computed no wheel"}' ]]; then
  echo "batch (status $status): $out"
  failed=1
fi
exit $failed
