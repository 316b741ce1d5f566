#!/usr/bin/env bash
# The Windows packages in the test programs' wine session:
#   packages_under_wine.sh WORK PREFIX INSTALLER ZIP
# A silent install puts both programs, the marker and the uninstaller under
# Program Files and a shortcut in the Start menu; the installed
# dayloom-cli.exe writes to %LOCALAPPDATA%\Dayloom\ and prints that path;
# the silent uninstaller takes all of it away again. The zip's
# dayloom-cli.exe writes beside itself.
set -euo pipefail
work=$1 prefix=$2 installer=$3 zip=$4
# No menu entries on the host for the shortcut.
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

source "$(dirname "$0")/../support/wait_for.sh"

# A Windows path on drive C: as the Linux path inside the prefix.
unix_path() {
  local path=${1#[Cc]:}
  printf '%s/drive_c%s' "$prefix" "${path//\\//}"
}

program_files="$prefix/drive_c/Program Files/Dayloom"
shortcut="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Dayloom.lnk"
local_app_data=$(wine cmd /c echo '%LOCALAPPDATA%' | tr -d '\r')
document="$local_app_data\\Dayloom\\calendar.html"
rm -rf "$work" "$program_files" "$shortcut" "$(unix_path "$document")"
mkdir -p "$work"

echo "== silent install"
wine "$installer" /S
for file in Dayloom.exe dayloom-cli.exe installed Uninstall.exe; do
  [ -f "$program_files/$file" ] || fail "the install left out $file"
done
[ -f "$shortcut" ] || fail "the install made no Start-menu shortcut"

echo "== the installed dayloom-cli.exe"
printed=$(cd "$work" && wine 'C:\Program Files\Dayloom\dayloom-cli.exe' | tr -d '\r')
[ "$printed" = "$document" ] || fail "the installed program printed '$printed', not $document"
[ -f "$(unix_path "$document")" ] || fail "$document was not written"
! ls "$program_files"/calendar.* 2>/dev/null || fail "the installed program wrote into Program Files"

echo "== silent uninstall"
# The uninstaller runs on from a copy of itself, so that it can remove itself.
wine 'C:\Program Files\Dayloom\Uninstall.exe' /S
gone() { [ ! -e "$program_files" ] && [ ! -e "$shortcut" ]; }
wait_for gone || fail "the uninstaller left $(ls "$program_files" "$shortcut" 2>&1 | tr '\n' ' ')"

echo "== the zip's dayloom-cli.exe"
(cd "$work" && cmake -E tar xf "$zip")
cli=$(echo "$work"/Dayloom-*/dayloom-cli.exe)
[ -f "$(dirname "$cli")/Dayloom.exe" ] || fail "the zip holds no Dayloom.exe"
printed=$(cd "$work" && wine "$cli" | tr -d '\r')
expected="Z:${cli%/*}/calendar.html"
[ "$printed" = "${expected//\//\\}" ] || fail "the zip's program printed '$printed', not its own folder's calendar"
rm -rf "$work"
echo "the packages passed"
