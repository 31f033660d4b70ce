#!/usr/bin/env bash
# The expected floats of formulas_test.cpp are those exact_reference.py works out today: the
# script checks itself against the documented edge cases, then every line of the table it
# prints must stand in the test as it is.
#   reference_table.test.sh SOURCE_DIR
set -euo pipefail
src=${1:?usage: reference_table.test.sh SOURCE_DIR}
table=$(python3 "$src/tests/gear/exact_reference.py")
missing=0
while IFS= read -r line; do
  if ! grep -qF -- "$line" "$src/tests/gear/formulas_test.cpp"; then
    echo "not in formulas_test.cpp: $line"
    missing=1
  fi
done <<<"$table"
python3 "$src/tests/results/derived_expectations.py" >/dev/null
exit $missing
