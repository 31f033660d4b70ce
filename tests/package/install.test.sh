#!/usr/bin/env bash
# Installs a build into a scratch prefix as `make install` does, checks that every file is in
# its place, then removes it as `make uninstall` does and checks that nothing of it is left.
# The manifest gets a name of its own, so a real installation's manifest stays as it was.
#   install.test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/ruota-install.XXXXXX")
manifest=$build/install_manifest_Unspecified.txt
trap 'rm -rf "$scratch" "$manifest"' EXIT
# shellcheck source=../support/fail.sh
. "$(dirname "$0")/../support/fail.sh"

prefix=$scratch/prefix
# Something of another program's, in a folder the installation shares: it must survive.
mkdir -p "$prefix/share/icons/hicolor/48x48/apps"
echo other >"$prefix/share/icons/hicolor/48x48/apps/other.png"

cmake -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_COMPONENT=Unspecified \
  -P "$build/cmake_install.cmake" >"$scratch/install.log" ||
  { cat "$scratch/install.log" >&2; echo "FAIL: the installation failed" >&2; exit 1; }

expected=(bin/ruota bin/ruota-script share/applications/ruota.desktop
  share/man/man1/ruota.1.gz share/man/man1/ruota-script.1.gz share/doc/ruota/copyright
  share/icons/hicolor/scalable/apps/ruota.svg)
for size in 16 24 32 48 64 128 192 256 512; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/ruota.png")
done
for path in "${expected[@]}"; do
  [ -f "$prefix/$path" ] || fail "make install put no $path in place"
  grep -qxF "$prefix/$path" "$manifest" || fail "the manifest does not list $path"
done
[ -x "$prefix/bin/ruota" ] || fail "bin/ruota is not executable"
grep -q "^License: Expat" "$prefix/share/doc/ruota/copyright" || fail "the copyright file names no licence"

cmake -DMANIFEST="$manifest" -P "$source/cmake/uninstall.cmake" >"$scratch/uninstall.log" ||
  { cat "$scratch/uninstall.log" >&2; echo "FAIL: the uninstallation failed" >&2; exit 1; }
left=$(cd "$prefix" && find . -type f ! -name other.png)
[ -z "$left" ] || fail "make uninstall left: $left"
[ -f "$prefix/share/icons/hicolor/48x48/apps/other.png" ] || fail "make uninstall removed another program's icon"
for folder in share/doc/ruota share/icons/hicolor/16x16 share/icons/hicolor/scalable; do
  [ ! -e "$prefix/$folder" ] || fail "make uninstall left the empty folder $folder"
done
[ ! -e "$manifest" ] || fail "the manifest is still there after make uninstall"

[ $failures -eq 0 ] || exit 1
echo "package_install: make install puts ${#expected[@]} files in place, make uninstall takes them away"
