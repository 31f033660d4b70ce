#!/usr/bin/env bash
# Runs the README's CSV examples of ruota-script --batch --json, as a reader would paste them,
# and checks what they make: both give the same gears.csv, which begins as the README says.
# Then the worked examples shown as a command and its output: each prints what the README shows.
#   readme_examples.test.sh README RUOTA_SCRIPT
set -euo pipefail
readme=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
script=$2
for tool in jq python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
ln -s "$(cd "$(dirname "$script")" && pwd)/$(basename "$script")" "$work/bin/ruota-script"
export PATH="$work/bin:$PATH"

# The code block after the marker line <!-- readme-example: NAME -->.
example() {
  awk -v want="<!-- readme-example: $1 -->" '
    $0 == want { found = 1; next }
    found && /^```/ { if (inside) exit; inside = 1; next }
    inside { print }' "$readme"
}
# The block after the line "Either way `gears.csv` begins:".
expected_start() {
  awk '/^Either way `gears.csv` begins:/ { found = 1; next }
    found && /^```/ { if (inside) exit; inside = 1; next }
    inside { print }' "$readme"
}

for name in csv python; do
  code=$(example "$name")
  [ -n "$code" ] || { echo "FAIL: the README has no example '$name'"; exit 1; }
  mkdir "$work/$name"
  (cd "$work/$name" && bash -euo pipefail -c "$code")
done
# shellcheck source=../support/fail.sh
. "$(dirname "$0")/../support/fail.sh"
cmp -s "$work/csv/gears.csv" "$work/python/gears.csv" || fail "the jq and Python examples differ"
lines=$(wc -l <"$work/csv/gears.csv")
[ "$lines" -eq 980 ] || fail "gears.csv has $lines lines, not a header and 11 x 89 wheels"
start=$(expected_start)
[ -n "$start" ] || fail "the README does not show how gears.csv begins"
[ "$(head -n "$(wc -l <<<"$start")" "$work/csv/gears.csv")" = "$start" ] ||
  fail "gears.csv does not begin as the README shows: $(head -n 3 "$work/csv/gears.csv")"
# Module 3, 20 teeth: the figures of the results table, exactly.
grep -qxF '20,3,9.424778,65.1,60,52.98,6,1591.5494,2864.789,4138.0283' "$work/csv/gears.csv" ||
  fail "no row for module 3 with 20 teeth as the table gives it"
for name in shifted-pinion pair-at-centre identify-shifted; do
  shown=$(example "$name")
  command=$(head -n 1 <<<"$shown")
  [[ $command == '$ '* ]] || fail "the README's example '$name' does not begin with a command"
  printed=$(bash -euo pipefail -c "${command#\$ }")
  [ "$printed" = "$(tail -n +2 <<<"$shown")" ] ||
    fail "'${command#\$ }' does not print what the README shows: $printed"
done
[ $failures -eq 0 ] || exit 1
echo "readme_examples: both CSV examples give the same $lines lines"
