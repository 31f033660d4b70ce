#!/usr/bin/env bash
# make soak: the key monkey with ten million keys (make test types 100 000), then Extended against
# x87 on a hundred million formula cases in four shards at once (make test runs a million).
#   tools/soak.sh BUILD_DIR [KEYS] [SEED]
# A failure prints the seed: RUOTA_SOAK_SEED=<seed> (or the third argument) replays the keys,
# RUOTA_EXACT_SEED=<seed> with RUOTA_EXACT_CASES=<cases> a shard of formula cases.
# RUOTA_SOAK_EXACT_CASES sets the formula cases in all.
set -euo pipefail
build=${1:?usage: tools/soak.sh BUILD_DIR [KEYS] [SEED]}
export RUOTA_SOAK_KEYS=${2:-${RUOTA_SOAK_KEYS:-10000000}}
[ -z "${3:-}" ] || export RUOTA_SOAK_SEED=$3
echo "key monkey: $RUOTA_SOAK_KEYS keys, seed ${RUOTA_SOAK_SEED:-the default}"
"$build/tests/ruota_tests" --gtest_filter='SoakKeyMonkey.*'

cases=${RUOTA_SOAK_EXACT_CASES:-100000000}
shards=4
per_shard=$(((cases + shards - 1) / shards))
first_seed=${RUOTA_EXACT_SEED:-1}
echo "Extended against x87: $((per_shard * shards)) cases, seeds $first_seed to $((first_seed + shards - 1))"
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
started=$(date +%s)
pids=()
for ((i = 0; i < shards; i++)); do
  RUOTA_EXACT_SEED=$((first_seed + i)) RUOTA_EXACT_CASES=$per_shard \
    "$build/tests/ruota_tests" --gtest_filter='ExtendedDifferential.*' >"$logs/$i.txt" 2>&1 &
  pids+=($!)
done
failed=0
for ((i = 0; i < shards; i++)); do
  if wait "${pids[$i]}"; then
    grep -A 11 'cases, seed' "$logs/$i.txt"
  else
    failed=1
    echo "shard with seed $((first_seed + i)) FAILED:"
    grep -E -A 3 'Failure|cases, seed' "$logs/$i.txt" | head -n 40
  fi
done
echo "$((per_shard * shards)) formula cases in $(($(date +%s) - started)) s"
exit "$failed"
