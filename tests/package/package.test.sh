#!/usr/bin/env bash
# Builds the Debian package from a build directory into a scratch directory, checks its control
# fields and contents, unpacks it into a scratch root and runs the packaged programs from there:
# the package must hold everything they need.
#   package.test.sh BUILD_DIR CPACK BUILT_RUOTA_SCRIPT SOURCE_DIR HOMEPAGE MAINTAINER HARDENED
set -euo pipefail
build=$1
cpack=$2
built_script=$3
source=$4
homepage=$5
maintainer=$6
hardened=${7:-ON}  # OFF for a build without the hardening flags (the sanitizers', Debug)

command -v dpkg-deb >/dev/null || { echo "SKIP: dpkg-deb is not installed"; exit 77; }
scratch=$(mktemp -d "${TMPDIR:-/tmp}/ruota-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# shellcheck source=../support/fail.sh
. "$(dirname "$0")/../support/fail.sh"

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" \
  </dev/null >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" >&2
  echo "FAIL: cpack could not build the package" >&2
  exit 1
fi
shopt -s nullglob
debs=("$scratch"/out/ruota_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "FAIL: expected one ruota_*.deb, found ${#debs[@]}" >&2; exit 1; }
deb=${debs[0]}

# --- Control fields ---
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = ruota ] || fail "Package is '$(field Package)'"
[ "$(field Section)" = science ] || fail "Section is '$(field Section)'"
[[ "$(field Maintainer)" == *"<"*"@"*">" ]] || fail "Maintainer '$(field Maintainer)' has no address"
[ "$(field Maintainer)" = "$maintainer" ] || fail "Maintainer is '$(field Maintainer)', not the setting '$maintainer'"
[ "$(field Homepage)" = "$homepage" ] || fail "Homepage is '$(field Homepage)', not the setting '$homepage'"
description=$(field Description)
[[ "$description" == *"spur gears"* ]] || fail "Description lacks its summary: $description"
[ "$(printf '%s\n' "$description" | wc -l)" -gt 3 ] || fail "Description has no long text"

# --- Contents ---
dpkg-deb -c "$deb" | awk '{ print $NF }' | sed 's|^\./|/|' >"$scratch/contents"
expected=(/usr/bin/ruota /usr/bin/ruota-script /usr/share/applications/ruota.desktop
  /usr/share/man/man1/ruota.1.gz /usr/share/man/man1/ruota-script.1.gz
  /usr/share/doc/ruota/copyright /usr/share/icons/hicolor/scalable/apps/ruota.svg)
for size in 16 24 32 48 64 128 192 256 512; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/ruota.png")
done
for path in "${expected[@]}"; do
  grep -qxF "$path" "$scratch/contents" || fail "the package lacks $path"
done

# --- Debian's checks: nothing at lintian's default level, and no info-level tag either ---
if command -v lintian >/dev/null; then
  lintian --display-info "$deb" >"$scratch/lintian.out" 2>"$scratch/lintian.err" || true
  grep -E '^[EWI]: ' "$scratch/lintian.out" >"$scratch/lintian.tags" || true
  if [ "$hardened" = OFF ]; then
    echo "note: a build without the hardening flags: lintian's hardening tags are not counted"
    sed -i '/: hardening-no-/d' "$scratch/lintian.tags"
  fi
  if [ -s "$scratch/lintian.tags" ]; then fail "lintian: $(cat "$scratch/lintian.tags")"; fi
else
  echo "note: lintian is not installed; the package is not checked by it"
fi

# --- The unpacked programs ---
root=$scratch/root
dpkg-deb -x "$deb" "$root"
# Every shared library the programs load must come from a package that Depends names.
depends=" $(field Depends | sed 's/([^)]*)//g; s/[,|]/ /g') "
for program in ruota ruota-script; do
  for soname in $(readelf -d "$root/usr/bin/$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    owners=$(dpkg -S "*/$soname" 2>/dev/null | sed 's|: /.*||; s|, |\n|g' | sed 's|:.*||' | sort -u) || true
    [ -n "$owners" ] || { fail "$program needs $soname, which no installed package holds"; continue; }
    declared=no
    for owner in $owners; do
      if [[ "$depends" == *" $owner "* ]]; then declared=yes; fi
    done
    [ $declared = yes ] || fail "$program needs $soname from ${owners//$'\n'/ }, not in Depends:$depends"
  done
done
for page in ruota ruota-script; do
  gzip -t "$root/usr/share/man/man1/$page.1.gz" || fail "$page.1.gz is not a valid gzip file"
  gzip -dc "$root/usr/share/man/man1/$page.1.gz" | cmp -s - "$source/packaging/$page.1" ||
    fail "the package's $page.1 is not the one in packaging/"
done

# The licence, in Debian's machine-readable form, with the project's address.
copyright=$root/usr/share/doc/ruota/copyright
head -n 1 "$copyright" | grep -qxF "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
  fail "the copyright file is not in the machine-readable format: $(head -n 1 "$copyright")"
for line in "Upstream-Name: ruota" "Source: $homepage" "Upstream-Contact: $maintainer" \
  "Files: *" "License: Expat"; do
  grep -qxF "$line" "$copyright" || fail "the copyright file lacks '$line'"
done
grep -qF "Permission is hereby granted, free of charge" "$copyright" ||
  fail "the copyright file lacks the licence's text"
diff <(sed -n '/^ Permission/,$p' "$copyright" | sed 's/^ //; s/^\.$//') \
  <(sed -n '/^Permission/,$p' "$source/LICENSE") >/dev/null ||
  fail "the copyright file's licence differs from LICENSE"

# The window program: --version answers before any window opens, which still proves that the
# binary starts with the libraries the package declares.
set +e
version=$("$root/usr/bin/ruota" --version </dev/null 2>"$scratch/ruota.err")
status=$?
set -e
[ $status -eq 0 ] || fail "ruota --version exited $status: $(cat "$scratch/ruota.err")"
[[ "$version" == "ruota "[0-9]* ]] || fail "ruota --version printed '$version'"

# The script program, run from inside the scratch root: Q leads to the exit screen.
set +e
(cd "$root" && ./usr/bin/ruota-script --status q </dev/null >"$scratch/exit.out" 2>"$scratch/exit.err")
status=$?
set -e
[ $status -eq 0 ] || fail "ruota-script --status q exited $status: $(cat "$scratch/exit.err")"
status_line=$(tail -n 1 "$scratch/exit.err")
[ "$status_line" = "screen=text beeps=0 state=ended" ] || fail "status line is '$status_line'"
[ "$(wc -l <"$scratch/exit.out")" -eq 25 ] || fail "the exit screen has $(wc -l <"$scratch/exit.out") rows, not 25"
for title in "CALCOLO DEI" "PARAMETRI" "DI UNA RUOTA DENTATA" "A DENTI DRITTI"; do
  grep -qF "$title" "$scratch/exit.out" || fail "the exit screen lacks '$title'"
done
"$built_script" q </dev/null >"$scratch/built.out" 2>/dev/null
cmp -s "$scratch/exit.out" "$scratch/built.out" ||
  fail "the packaged ruota-script shows another exit screen than the built one"

[ $failures -eq 0 ] || { cat "$scratch/exit.out" >&2; exit 1; }
echo "package_deb: $(basename "$deb") passes"
