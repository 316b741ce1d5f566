#!/usr/bin/env bash
# The Windows packages in the test programs' wine session:
#   packages_under_wine.sh WORK PREFIX INSTALLER ZIP
# A silent install puts both programs, the marker and the uninstaller under
# Program Files and a shortcut in the Start menu, and offers Dayloom under
# "Open with" for .ics files without taking their default program; the
# installed dayloom-cli.exe writes to %LOCALAPPDATA%\Dayloom\ and prints
# that path; the silent uninstaller takes all of it away again, and leaves
# another program's "Open with" entry. The zip's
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

# One value of a registry key as reg query prints it ("    NAME    TYPE    DATA"),
# or nothing and a failure where it is missing or not set; /ve is the key's
# default value.
registry_value() {
  local key=$1 value=$2
  local query
  if [ "$value" = /ve ]; then query=(/ve); else query=(/v "$value"); fi
  wine reg query "$key" "${query[@]}" 2>/dev/null | tr -d '\r' | grep -E "^ +(\(Default\)|$value) +REG_" | grep -v '(value not set)$'
}

classes='HKLM\Software\Classes'
open_with="$classes\.ics\OpenWithProgids"
progid="$classes\Dayloom.Calendar"

program_files="$prefix/drive_c/Program Files/Dayloom"
shortcut="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Dayloom.lnk"
local_app_data=$(wine cmd /c echo '%LOCALAPPDATA%' | tr -d '\r')
document="$local_app_data\\Dayloom\\calendar.html"
rm -rf "$work" "$program_files" "$shortcut" "$(unix_path "$document")"
mkdir -p "$work"

# Another program already offered for .ics files.
wine reg delete "$progid" /f >/dev/null 2>&1 || true
wine reg delete "$classes\.ics" /f >/dev/null 2>&1 || true
wine reg add "$open_with" /v Other.Calendar /t REG_SZ /d "" /f >/dev/null

echo "== silent install"
wine "$installer" /S
for file in Dayloom.exe dayloom-cli.exe installed Uninstall.exe; do
  [ -f "$program_files/$file" ] || fail "the install left out $file"
done
[ -f "$shortcut" ] || fail "the install made no Start-menu shortcut"

echo "== .ics \"Open with\""
registry_value "$open_with" Dayloom.Calendar >/dev/null || fail "Dayloom.Calendar is not under $open_with"
registry_value "$open_with" Other.Calendar >/dev/null || fail "the install took Other.Calendar from $open_with"
command=$(registry_value "$progid\shell\open\command" /ve) || fail "Dayloom.Calendar has no open command"
[ "$command" = '    (Default)    REG_SZ    "C:\Program Files\Dayloom\Dayloom.exe" "%1"' ] ||
  fail "Dayloom.Calendar's open command is: $command"
! registry_value "$classes\.ics" /ve || fail "the install set the default program of .ics files"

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
# The registry goes last.
unregistered() { ! registry_value "$open_with" Dayloom.Calendar >/dev/null && ! wine reg query "$progid" >/dev/null 2>&1; }
wait_for unregistered || fail "the uninstaller left $progid or its value in $open_with"
registry_value "$open_with" Other.Calendar >/dev/null || fail "the uninstaller took Other.Calendar from $open_with"
wine reg delete "$classes\.ics" /f >/dev/null

echo "== the zip's dayloom-cli.exe"
(cd "$work" && cmake -E tar xf "$zip")
cli=$(echo "$work"/Dayloom-*/dayloom-cli.exe)
[ -f "$(dirname "$cli")/Dayloom.exe" ] || fail "the zip holds no Dayloom.exe"
printed=$(cd "$work" && wine "$cli" | tr -d '\r')
expected="Z:${cli%/*}/calendar.html"
[ "$printed" = "${expected//\//\\}" ] || fail "the zip's program printed '$printed', not its own folder's calendar"
rm -rf "$work"
echo "the packages passed"
