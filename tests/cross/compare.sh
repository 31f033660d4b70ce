#!/usr/bin/env bash
# Compares two builds of ruota-script on every key script of calculations.txt: the screen text
# with --colours, the status line of --status, the exit status and every number of RUOTA to the
# bit (--json) byte for byte, and the PNG pixel for pixel.
#   tests/cross/compare.sh [--no-png] NATIVE_SCRIPT OTHER_RUNNER...
# OTHER_RUNNER is the command that runs the other build, its words given one by one, e.g.
#   qemu-aarch64 -L /usr/aarch64-linux-gnu build-arm64/ruota-script
#   node build-web/ruota-script.js
# --no-png leaves the images out, for a build that cannot write them.
# RUOTA_CROSS_TABLE names another table. Then the outline's SVG and DXF of every wheel of
# outlines.txt, and the sheet of every wheel of sheets.txt, byte for byte (KEYS "-": a wheel
# named by its flags). Prints each
# difference; exits 1 if there is any.
set -euo pipefail

png=true
if [ "${1:-}" = --no-png ]; then png=false; shift; fi
if [ $# -lt 2 ]; then
  echo "usage: $0 [--no-png] NATIVE_SCRIPT OTHER_RUNNER..." >&2
  exit 2
fi
native=$1
shift
other=("$@")
table=${RUOTA_CROSS_TABLE:-$(dirname "$0")/calculations.txt}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs one build: standard output, standard error and the exit status into files named $2.*.
run() {
  local keys=$1 out=$2
  shift 2
  local args=(--colours --status)
  $png && args+=(--png "$out.png")
  local status=0
  "$@" "${args[@]}" -- "$keys" >"$out.text" 2>"$out.status" || status=$?
  echo "$status" >>"$out.status"
  "$@" --json -- "$keys" >"$out.json" 2>&1 || echo "exit status $?" >>"$out.json"
}

# Same pixels: the same bytes, or else the same image once decoded.
same_pixels() {
  cmp -s "$1" "$2" && return 0
  command -v compare >/dev/null || return 1
  local differing
  differing=$(compare -metric AE "$1" "$2" null: 2>&1) || true
  [ "$differing" = 0 ]
}

cases=0
failures=0
while IFS=$'\t' read -r keys what || [ -n "$keys$what" ]; do
  case "$keys" in '#'*) continue ;; esac
  [ -z "$keys$what" ] && continue
  cases=$((cases + 1))
  run "$keys" "$work/native" "$native"
  run "$keys" "$work/other" "${other[@]}"
  problems=()
  cmp -s "$work/native.text" "$work/other.text" || problems+=("screen text")
  cmp -s "$work/native.status" "$work/other.status" || problems+=("status")
  cmp -s "$work/native.json" "$work/other.json" || problems+=("JSON")
  if $png; then
    if [ ! -s "$work/native.png" ] || [ ! -s "$work/other.png" ]; then
      problems+=("PNG missing")
    elif ! same_pixels "$work/native.png" "$work/other.png"; then
      problems+=("PNG pixels")
    fi
  fi
  if [ ${#problems[@]} -gt 0 ]; then
    failures=$((failures + 1))
    echo "DIFFERENT ($(IFS=,; echo "${problems[*]}")): $what: $keys"
    diff "$work/native.text" "$work/other.text" | head -n 20 || true
    diff "$work/native.status" "$work/other.status" || true
    diff "$work/native.json" "$work/other.json" | cut -c 1-300 || true
  fi
  rm -f "$work"/native.* "$work"/other.*
done <"$table"

# The files of each wheel of a table, and the exit status: for outlines.txt its SVG and DXF, for
# sheets.txt its PDF. The options are words of one line; a refused file is no file on either side;
# KEYS "-" is a wheel named by its flags.
compare_files() {
  local table=$1 label=$2
  shift 2
  local kinds=("$@")
  while IFS=$'\t' read -r keys options what || [ -n "$keys$what" ]; do
    case "$keys" in '#'*) continue ;; esac
    [ -z "$keys$what" ] && continue
    cases=$((cases + 1))
    words=()
    [ "$options" = - ] || read -r -a words <<<"$options"
    keyed=(-- "$keys")
    [ "$keys" = - ] && keyed=()
    for side in native other; do
      if [ $side = native ]; then runner=("$native"); else runner=("${other[@]}"); fi
      outputs=()
      for kind in "${kinds[@]}"; do outputs+=("--$kind" "$work/$side.$kind"); done
      status=0
      "${runner[@]}" "${outputs[@]}" "${words[@]}" "${keyed[@]}" >/dev/null 2>"$work/$side.err" ||
        status=$?
      echo "$status" >>"$work/$side.err"
    done
    problems=()
    cmp -s "$work/native.err" "$work/other.err" || problems+=(err)
    for kind in "${kinds[@]}"; do
      if [ -e "$work/native.$kind" ] || [ -e "$work/other.$kind" ]; then
        cmp -s "$work/native.$kind" "$work/other.$kind" || problems+=("$kind")
      fi
    done
    if [ ${#problems[@]} -gt 0 ]; then
      failures=$((failures + 1))
      echo "DIFFERENT $label ($(IFS=,; echo "${problems[*]}")): $what: $keys $options"
      diff "$work/native.err" "$work/other.err" || true
    fi
    rm -f "$work"/native.* "$work"/other.*
  done <"$(dirname "$0")/$table"
}
compare_files outlines.txt OUTLINE svg dxf
compare_files sheets.txt SHEET pdf
# The workshop's answers, text and JSON byte for byte: for the wheel of every key script of the
# table (one batch each), and a few identifications.
grep -v '^#' "$table" | cut -f1 | grep -v '^$' >"$work/keys" || true
workshop_runs=("--check --batch" "--check --batch --json" "--check --span 2 --pins 3.5 --batch --json"
  "--mate 40 --batch --json" "--mate 97 --internal --batch" "--mate 97 --internal --batch --json"
  "--identify 20 44.1 --json" "--identify 21 45.83 --odd" "--identify 40 16.74 --span 4:4.323:5.495 --json"
  "--check --batch --json --shift 0.3 --alpha 25" "--check --batch --rack table --shift -0.5 --bore 5"
  "--mate 40 --batch --json --rack table --alpha 14.5"
  "--check --teeth 12 --module 2 --shift 0.3" "--check --json --teeth 12 --module 10 --shift 0.3"
  "--check --json --teeth 9 --diametral-pitch 24 --alpha 14.5 --shift 1"
  "--check --json --teeth 7 --module 1.5 --shift -0.5 --rack table --bore 3"
  "--mate 97 --internal --json --teeth 20 --module 1.5"
  "--identify 24 80.4 --span 4:32.83:41.69 --resolution 0.01" "--identify 24 32.76 --json"
  "--identify 20 44 --span 3:15.32:21.22 --pins 3.5:44.93 --json" "--identify 40 --pins 0.7:17.4"
  "--identify 20 44 --span 3:44.6:50.5"
  "--check --json --teeth 20 --module 2 --span 3:15.5 --pins 3.5:45 --allowance=-0.05:-0.12"
  "--check --teeth 30 --diametral-pitch 7 --alpha 14.5 --allowance -0.03:-0.09")
for args in "${workshop_runs[@]}"; do
  cases=$((cases + 1))
  # shellcheck disable=SC2086 # the arguments are words
  "$native" $args <"$work/keys" >"$work/native.w" 2>&1 || echo "exit status $?" >>"$work/native.w"
  # shellcheck disable=SC2086
  "${other[@]}" $args <"$work/keys" >"$work/other.w" 2>&1 || echo "exit status $?" >>"$work/other.w"
  if ! cmp -s "$work/native.w" "$work/other.w"; then
    failures=$((failures + 1))
    echo "DIFFERENT (workshop): ruota-script $args"
    diff "$work/native.w" "$work/other.w" | cut -c 1-300 | head -n 20 || true
  fi
done

if [ "$cases" -eq 0 ]; then
  echo "no key scripts in $table" >&2
  exit 2
fi
echo "$cases key scripts: $((cases - failures)) the same, $failures different"
[ "$failures" -eq 0 ]
