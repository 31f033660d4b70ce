#!/usr/bin/env bash
# 10 000 calculations through one ruota-script --batch --json against 10 000 ruota-script --json
# processes, side by side: the two run in turn (A B A B ...) and the ratio is taken pair by pair,
# so a machine whose speed drifts moves both alike.
#   tools/bench-batch.sh RUOTA_SCRIPT OUT_FILE
# Environment: BENCH_BATCH_PAIRS (3), BENCH_BATCH_RUNS (10000).
set -euo pipefail
script=${1:?usage: tools/bench-batch.sh RUOTA_SCRIPT OUT_FILE}
out=${2:?usage: tools/bench-batch.sh RUOTA_SCRIPT OUT_FILE}
pairs=${BENCH_BATCH_PAIRS:-3}
runs=${BENCH_BATCH_RUNS:-10000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The standard modules against 12 to 100 teeth, over again up to `runs` lines.
keys=$work/keys
: >"$keys"
while [ "$(wc -l <"$keys")" -lt "$runs" ]; do
  for m in 1 1.25 1.5 2 2.5 3 4 5 6 8 10; do
    for z in $(seq 12 100); do echo "41${m}{Enter}${z}{Enter}"; done
  done >>"$keys"
done
head -n "$runs" "$keys" >"$work/lines"

seconds() { local t0 t1; t0=$(date +%s%N); "$@"; t1=$(date +%s%N); echo $(((t1 - t0) / 1000)); }
batch() { "$script" --batch --json <"$work/lines" >"$work/batch.jsonl"; }
processes() { xargs -d '\n' -n 1 "$script" --json <"$work/lines" >"$work/processes.jsonl"; }

batch_us=() processes_us=() ratios=()
for _ in $(seq "$pairs"); do
  a=$(seconds batch)
  b=$(seconds processes)
  batch_us+=("$a") processes_us+=("$b")
  ratios+=("$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.1f", b / a }')")
done
cmp -s "$work/batch.jsonl" "$work/processes.jsonl" || { echo "bench-batch: the outputs differ" >&2; exit 1; }
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
{
  echo "ruota-script, $runs calculations, $pairs pairs in turn (median):"
  echo "  one process, --batch --json        $(awk -v u="$(median "${batch_us[@]}")" 'BEGIN { printf "%.3f s (%.1f us a calculation)", u / 1e6, u / '"$runs"' }')"
  echo "  $runs processes, --json each      $(awk -v u="$(median "${processes_us[@]}")" 'BEGIN { printf "%.3f s (%.2f ms a process)", u / 1e6, u / 1e3 / '"$runs"' }')"
  echo "  processes / batch, pair by pair    ${ratios[*]}: median $(median "${ratios[@]}") (at least 50)"
} | tee "$out"
