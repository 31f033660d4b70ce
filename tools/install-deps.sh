#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, if any is missing.
# As root it calls apt-get directly; otherwise through sudo.
set -euo pipefail
packages=(
  g++ make cmake pkg-config
  libsdl2-dev        # window, keyboard and sound of the real program
  libpng-dev         # PNG screenshots of ruota-script
  console-setup-linux  # the Lat15 console fonts, embedded at build time
  googletest libgtest-dev libgmock-dev  # unit tests
  xvfb xdotool imagemagick  # window tests on a virtual X server, with screenshots
  clang libclang-rt-14-dev  # make test: libFuzzer with ASan and UBSan
  clang-format       # make test: the layout of every source
  libbenchmark-dev   # make bench: Google Benchmark
  dpkg-dev           # dpkg-shlibdeps: the Debian package's library dependencies
  groff-base desktop-file-utils  # checks of the manual pages and the desktop entry
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
