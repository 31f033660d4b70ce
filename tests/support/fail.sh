# Sourced by the shell tests. fail says what is wrong and the test goes on, so one run names
# every fault; the test ends with `[ $failures -eq 0 ] || exit 1`.
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
