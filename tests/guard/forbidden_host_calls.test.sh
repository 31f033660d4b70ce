#!/usr/bin/env bash
# The core's guard: each host call below must fail to compile with the guard included, as every
# core source is built; a plain core header must still compile with it.
#   forbidden_host_calls.test.sh CXX SOURCE_DIR
set -uo pipefail
cxx=${1:?usage: forbidden_host_calls.test.sh CXX SOURCE_DIR}
src=${2:?usage: forbidden_host_calls.test.sh CXX SOURCE_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

compiles() {
  printf '%s\n' "$1" >"$work/use.cpp"
  "$cxx" -std=c++20 -fsyntax-only -include "$src/src/forbidden_host_calls.h" -I "$src/src" \
    "$work/use.cpp" 2>"$work/errors"
}

status=0
if ! compiles $'#include "program/program.h"\nint f() { return 0; }'; then
  echo "the core's own headers do not compile with the guard:"
  cat "$work/errors"
  status=1
fi

uses=(
  'const char* f() { return std::getenv("HOME"); }'
  'void f() { std::exit(1); }'
  'void f() { std::printf("x"); }'
  'void f() { std::puts("x"); }'
  'void f() { std::fopen("x", "r"); }'
  'auto f() { return std::chrono::steady_clock::now(); }'
  'auto f() { return std::chrono::system_clock::now(); }'
  'auto f() { return std::time(nullptr); }'
  $'#include <thread>\nvoid f() {}'
  'void f() { SDL_Init(0); }'
)
for use in "${uses[@]}"; do
  if compiles "$use"; then
    echo "compiles, but must not: $use"
    status=1
  elif ! grep -q poison "$work/errors"; then
    echo "fails for another reason than the guard: $use"
    cat "$work/errors"
    status=1
  fi
done
exit $status
