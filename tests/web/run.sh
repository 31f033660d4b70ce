#!/usr/bin/env bash
# make test-web: ruota-script under node against the native one, then the page in chromium.
#   tests/web/run.sh BUILD_DIR WEB_BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: tests/web/run.sh BUILD_DIR WEB_BUILD_DIR}" && pwd)
web=$(cd "${2:?usage: tests/web/run.sh BUILD_DIR WEB_BUILD_DIR}" && pwd)

tables=("$here/calculations.txt")
[ -f "$here/../cross/calculations.txt" ] && tables+=("$here/../cross/calculations.txt")
echo "== ruota-script.js under node against the native ruota-script"
node "$here/script_matches_native.js" "$build/ruota-script" "$web/ruota-script.js" "${tables[@]}"

echo "== the outline's files of ruota-script.js against the native ones"
RUOTA_CROSS_TABLE=/dev/null "$here/../cross/compare.sh" --no-png "$build/ruota-script" \
  node "$web/ruota-script.js"

echo "== ruota-script.js under node: failing outputs, hostile and huge input, interrupted writes"
wrapper=$(mktemp "${TMPDIR:-/tmp}/ruota-script-node.XXXXXX")
trap 'rm -f "$wrapper"' EXIT
printf '#!/bin/sh\nexec node "%s" "$@"\n' "$web/ruota-script.js" >"$wrapper"
chmod 755 "$wrapper"  # some tests run it as nobody
RUOTA_SCRIPT=$wrapper "$build/tests/ruota_tests" --gtest_brief=1 \
  --gtest_filter='ScriptRobustness.*:InterruptedWrite.CaughtSignalsLeaveNoTemporaryFile'

echo "== ruota-script.js under node: the workshop's and the outline's requests, good and bad"
"$here/../workshop/workshop_process.test.sh" "$wrapper"

echo "== the page in chromium"
RUOTA_SCRIPT="$build/ruota-script" RUOTA_WEB_BUILD="$web" node --test "$here"/*.test.js
