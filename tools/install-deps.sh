#!/usr/bin/env bash
# Installs the Debian packages a make target needs, if any is missing.
#   tools/install-deps.sh run     the program alone (make run, make install)
#   tools/install-deps.sh test    everything make test needs
#   tools/install-deps.sh web     the browser build and its tests (make web, make test-web)
#   tools/install-deps.sh arm64   the arm64 cross build and qemu (make arm64, part of make test)
# As root it calls apt-get directly; otherwise through sudo. Without apt-get it names the
# packages to look for and goes on, so the build can still try with what is there.
set -euo pipefail
group=${1:-test}

run_packages=(
  g++ make cmake pkg-config
  libsdl2-dev          # window, keyboard and sound of the real program
  libpng-dev           # PNG screenshots
  console-setup-linux  # the Lat15 console fonts, embedded at build time
)
test_packages=(
  googletest libgtest-dev libgmock-dev  # unit tests
  xvfb xdotool imagemagick  # window tests on a virtual X server, with screenshots
  xclip x11-xkb-utils openbox  # ... of the clipboard, keyboard layouts and fullscreen
  clang                # make test: libFuzzer with ASan and UBSan
  clang-format         # make test: the layout of every source
  libbenchmark-dev     # make bench: Google Benchmark
  jq                   # make bench: reads the benchmark results
  dpkg-dev             # dpkg-shlibdeps: the Debian package's library dependencies
  lintian              # make test: Debian's checks of the package
  groff-base desktop-file-utils  # checks of the manual pages and the desktop entry
  x11-utils            # xprop: the window's icon
  libxml2-utils librsvg2-bin  # the scalable icon: well-formed, and drawn like the PNGs
  python3              # the README's ruota-script --batch --json examples, run as a test (and jq)
  librecad openscad python3-ezdxf python3-shapely  # the outline's DXF and SVG in real programs
  python3-mpmath       # the workshop's figures against 40-digit references
  qpdf poppler-utils mupdf-tools python3-fitz  # the wheel's sheet in real PDF readers
)
web_packages=(
  make cmake
  emscripten node-acorn  # make web: the core compiled to WebAssembly (acorn: its JS optimiser)
  nodejs               # ruota-script.js; npm brings playwright-core for the page's tests
  chromium             # make test: the page in a real browser, headless
  console-setup-linux  # the Lat15 console fonts, embedded at build time
)
arm64_packages=(
  g++-aarch64-linux-gnu  # make arm64: the cross compiler
  qemu-user              # runs the arm64 build on this machine
  libpng-dev:arm64 libgtest-dev:arm64  # the arm64 libraries, from Debian's multiarch
)

case "$group" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  web) packages=("${web_packages[@]}") ;;
  arm64) packages=("${arm64_packages[@]}") ;;
  *) echo "usage: $0 run|test|web|arm64" >&2; exit 2 ;;
esac

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
  echo "no apt-get here: these Debian packages (or your system's equivalents) must be installed:" >&2
  echo "  ${packages[*]}" >&2
  echo "going on with what is there" >&2
  exit 0
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

install_missing() {
  local missing=()
  for p in "$@"; do installed "$p" || missing+=("$p"); done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The arm64 libraries need the architecture added to dpkg; install_missing then updates apt.
if [ "$group" = arm64 ] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
  $sudo dpkg --add-architecture arm64
fi

install_missing "${packages[@]}"

if [ "$group" = test ]; then
  # libFuzzer's runtime is versioned with clang: take the one that matches the installed clang.
  clang_major=$(clang --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n 1)
  install_missing "libclang-rt-${clang_major}-dev"
fi

if [ "$group" = web ]; then
  # Some node packages carry their own npm; Debian's npm is needed only where none came along.
  command -v npm >/dev/null || install_missing npm
fi
