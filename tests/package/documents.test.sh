#!/usr/bin/env bash
# Checks the installed documents against the programs: the desktop entry is valid, the manual
# pages format without warnings, carry the project's version, and ruota-script's page names
# every option and key token its --help names, ruota's page every option and window key its
# --help names.
#   documents.test.sh PACKAGING_DIR RUOTA_SCRIPT VERSION RUOTA
set -euo pipefail
packaging=$1
script=$2
version=$3
ruota=$4

command -v groff >/dev/null || { echo "SKIP: groff is not installed"; exit 77; }
# shellcheck source=../support/fail.sh
. "$(dirname "$0")/../support/fail.sh"

# --- Desktop entry ---
desktop=$packaging/ruota.desktop
if command -v desktop-file-validate >/dev/null; then
  report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
  [ -z "$report" ] || fail "desktop-file-validate: $report"
else
  echo "note: desktop-file-validate is not installed (package desktop-file-utils); fields only"
fi
for line in "[Desktop Entry]" "Type=Application" "Name=Ruota" "Exec=ruota" "Icon=ruota" \
  "Terminal=false"; do
  grep -qxF "$line" "$desktop" || fail "ruota.desktop lacks the line $line"
done
for key in "Comment=" "Comment[it]=" "Categories="; do
  awk -v k="$key" 'index($0, k) == 1 && length($0) > length(k) { found = 1 } END { exit !found }' \
    "$desktop" || fail "ruota.desktop lacks $key"
done

# --- Manual pages ---
# Wide lines and no hyphenation, so every token stays whole on one line.
render() { LC_ALL=C.UTF-8 groff -man -Tutf8 -P-cbou -rLL=200n -rHY=0 "$1"; }
for page in ruota.1 ruota-script.1; do
  warnings=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$packaging/$page" 2>&1)
  [ -z "$warnings" ] || fail "$page: $warnings"
  th_version=$(sed -n 's/^\.TH [^"]*"[^"]*" "ruota \([^"]*\)".*/\1/p' "$packaging/$page")
  [ "$th_version" = "$version" ] || fail "$page is for version '$th_version', the project is $version"
done

usage=$("$script" --help)
page=$(render "$packaging/ruota-script.1")
synopsis=$(printf '%s\n' "$usage" | sed -n '1s/^Usage: //p')
grep -qF -- "$synopsis" <<<"$page" || fail "ruota-script.1 lacks the synopsis '$synopsis'"
# Options: each one that begins an option line of the usage begins an entry under OPTIONS.
options_section=$(sed -n '/^OPTIONS/,/^[A-Z]/p' <<<"$page")
while read -r option; do
  grep -qE -- "^ +$option([ =,]|$)" <<<"$options_section" ||
    fail "ruota-script.1 has no entry for the option $option"
done < <(printf '%s\n' "$usage" | sed -n 's/^  \(--[a-z][a-z-]*\).*/\1/p')
# Key tokens: every {...} the usage names, and the status line.
while read -r token; do
  grep -qF -- "$token" <<<"$page" || fail "ruota-script.1 lacks the key token $token"
done < <(printf '%s\n' "$usage" | grep -oE '\{[^} ]*( [A-Z]+)?\}|\{\{' | sort -u)
status_format=$(printf '%s\n' "$usage" | grep -oE 'screen=[^ ]+ beeps=N state=[^ ]+')
grep -qF -- "$status_format" <<<"$page" || fail "ruota-script.1 lacks the status line $status_format"

# ruota's page: its worked figure is the program's, and it names the environment it reads.
ruota_page=$(render "$packaging/ruota.1")
values_row=$("$script" "413{Enter}20{Enter}" | sed -n 24p)
outside=$(awk '{ print $5 }' <<<"$values_row")
[ "$outside" = 65.10 ] || fail "ruota-script gives the outside diameter $outside for module 3, 20 teeth"
grep -qF "module 3 and 20 teeth give $outside mm" <<<"$ruota_page" ||
  fail "ruota.1 does not give the outside diameter $outside for module 3 and 20 teeth"
environment=$(sed -n '/^ENVIRONMENT/,/^[A-Z]/p' <<<"$ruota_page")
for variable in DISPLAY SDL_VIDEODRIVER SDL_AUDIODRIVER; do
  grep -qE "^ +$variable\b|^ +.*\b$variable\b" <<<"$environment" ||
    fail "ruota.1 has no ENVIRONMENT entry for $variable"
done

# ruota's --help against its page: the synopsis, each option under OPTIONS, each window key.
ruota_usage=$("$ruota" --help)
[ "$("$ruota" --version)" = "ruota $version" ] || fail "ruota --version says '$("$ruota" --version)'"
ruota_synopsis=$(printf '%s\n' "$ruota_usage" | sed -n '1s/^Usage: //p')
grep -qF -- "$ruota_synopsis" <<<"$ruota_page" || fail "ruota.1 lacks the synopsis '$ruota_synopsis'"
ruota_options=$(sed -n '/^OPTIONS/,/^[A-Z]/p' <<<"$ruota_page")
while read -r option; do
  grep -qE -- "^ +$option( |$)" <<<"$ruota_options" || fail "ruota.1 has no entry for the option $option"
done < <(printf '%s\n' "$ruota_usage" | sed -n 's/^  \(--[a-z]*\) .*/\1/p')
window_keys=$(sed -n '/Keys of the window/,/^[A-Z]/p' <<<"$ruota_page")
while read -r key; do
  grep -qF -- "$key" <<<"$window_keys" || fail "ruota.1 does not name the window's key $key"
done < <(printf '%s\n' "$ruota_usage" | sed -n '/^Keys of the window/,/^$/s/^  \(.*[^ ]\)  .*/\1/p' |
  tr ',' '\n' | sed 's/^ *//')

[ $failures -eq 0 ] || exit 1
echo "package_documents: desktop entry and manual pages pass"
