#!/usr/bin/env bash
# Fuzzing with libFuzzer: configures a clang build, builds the fuzz targets and runs each for a
# bounded time from its seed corpus in fuzz/corpus/<target>.
#   tools/fuzz.sh BUILD_DIR SECONDS_PER_TARGET [TARGET...]
# Any crash, sanitizer report, hang (over 10 s on one input), out-of-memory or broken property
# fails the run; the input that caused it is left in BUILD_DIR/fuzz-artifacts/. Inputs found on
# the way go to BUILD_DIR/fuzz-corpus/<target>, never into the repository's seeds.
set -euo pipefail
build=${1:?usage: tools/fuzz.sh BUILD_DIR SECONDS [TARGET...]}
seconds=${2:?usage: tools/fuzz.sh BUILD_DIR SECONDS [TARGET...]}
shift 2
root=$(cd "$(dirname "$0")/.." && pwd)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(number_parse format_line key_script)

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target ruota_fuzzers -j "$(nproc)"

status=0
for target in "${targets[@]}"; do
  corpus=$build/fuzz-corpus/$target
  artifacts=$build/fuzz-artifacts/$target
  mkdir -p "$corpus" "$artifacts"
  echo "== fuzz_$target for ${seconds} s"
  if ! UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=4096 -print_final_stats=1 -artifact_prefix="$artifacts/" \
      "$corpus" "$root/fuzz/corpus/$target" >"$build/fuzz-$target.log" 2>&1; then
    echo "fuzz_$target FAILED; the log is $build/fuzz-$target.log, the input in $artifacts/:"
    grep -E 'ERROR|property broken|runtime error|SUMMARY|Test unit written' "$build/fuzz-$target.log" | head -20
    status=1
  else
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$build/fuzz-$target.log" | tr '\n' ' '
    echo
  fi
done
exit $status
