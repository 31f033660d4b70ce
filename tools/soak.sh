#!/usr/bin/env bash
# make soak: the key monkey with ten million keys (make test types 100 000).
#   tools/soak.sh BUILD_DIR [KEYS] [SEED]
# A failure prints the seed; RUOTA_SOAK_SEED=<seed> (or the third argument) replays it.
set -euo pipefail
build=${1:?usage: tools/soak.sh BUILD_DIR [KEYS] [SEED]}
export RUOTA_SOAK_KEYS=${2:-${RUOTA_SOAK_KEYS:-10000000}}
[ -z "${3:-}" ] || export RUOTA_SOAK_SEED=$3
echo "key monkey: $RUOTA_SOAK_KEYS keys, seed ${RUOTA_SOAK_SEED:-the default}"
exec "$build/ruota_tests" --gtest_filter='SoakKeyMonkey.*'
