#!/usr/bin/env bash
# The Debian packages that scripts/package-linux made, checked as a user
# and the system meet them:
#   check_packages.sh PACKAGES
# PACKAGES is the folder holding dayloom-cli_*_amd64.deb, dayloom_*_amd64.deb
# and dayloom-cli_*_arm64.deb. lintian finds no error and no warning in the
# amd64 packages; none has maintainer scripts; the arm64 package holds
# arm64 programs, which run under qemu. Then the amd64 packages are
# installed with apt, used from outside the source tree as a user without
# rights, and purged: afterwards the machine holds the packages and files
# it held before. This needs root (or sudo); the packages must not be
# installed already.
set -euo pipefail
packages=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
cli_deb=$(ls "$packages"/dayloom-cli_*_amd64.deb)
window_deb=$(ls "$packages"/dayloom_*_amd64.deb)
arm64_deb=$(ls "$packages"/dayloom-cli_*_arm64.deb)

work=$(mktemp -d)
chmod 755 "$work"
pids=()
installed=no
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [ "$installed" = yes ]; then remove_packages || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

source "$here/../support/x_display.sh"
# What the screen showed goes beside the packages, the scratch folder going.
fail() {
  echo "FAIL: $*" >&2
  if [ -n "${DISPLAY:-}" ]; then import -window root "$packages/failure.png" || true; fi
  exit 1
}
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
apt_get() { as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q "$@"; }

# A calendar with a timed event and an all-day one in September 2024.
calendar=$work/family.ics
cat >"$calendar" <<'EOF'
BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Dayloom tests//EN
BEGIN:VEVENT
UID:dentist@dayloom.test
DTSTAMP:20240801T000000Z
SUMMARY:Dentysta
DTSTART:20240910T070000Z
DTEND:20240910T074500Z
END:VEVENT
BEGIN:VEVENT
UID:picnic@dayloom.test
DTSTAMP:20240801T000000Z
SUMMARY:Piknik
DTSTART;VALUE=DATE:20240921
END:VEVENT
END:VCALENDAR
EOF

# polish_calendar FOLDER TOOL...: TOOL (a command) makes the Polish PDF
# calendar of September 2024 with the events into FOLDER, which must then
# hold the Polish names, drawn in an embedded font, and the events.
polish_calendar() {
  local folder=$1
  shift
  "$@" --events "$calendar" --pdf --localized --month 9 --year 2024 --week-start monday \
    --timezone Europe/Warsaw --output "$folder" >/dev/null || fail "$* made no calendar"
  local text
  text=$(pdftotext "$folder/calendar.pdf" -) || fail "$folder/calendar.pdf is no PDF"
  for expected in "Wrzesień 2024" poniedziałek środa "09:00 Dentysta" Piknik; do
    grep -qF "$expected" <<<"$text" || fail "$* wrote no \"$expected\" in its PDF"
  done
  grep -qa /FontFile2 "$folder/calendar.pdf" || fail "$*: the PDF embeds no font"
}

echo "== lintian"
lintian --fail-on error,warning --info "$cli_deb" "$window_deb" || fail "lintian found errors or warnings"

echo "== no maintainer scripts: Debian's triggers keep the menu and the MIME cache"
for deb in "$cli_deb" "$window_deb" "$arm64_deb"; do
  control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -vx -e ./ -e ./control -e ./md5sums || true)
  [ -z "$control" ] || fail "$deb has maintainer files: $control"
done

echo "== the arm64 package"
dpkg-deb --info "$arm64_deb" | grep -qx ' Architecture: arm64' || fail "$arm64_deb is not for arm64"
contents=$(dpkg-deb --contents "$arm64_deb")
for file in ./usr/bin/dayloom-cli ./usr/lib/aarch64-linux-gnu/dayloom/libdayloom-fonts.so \
    ./usr/lib/aarch64-linux-gnu/dayloom/libdayloom-events.so ./usr/lib/aarch64-linux-gnu/dayloom/libdayloom-keyring.so; do
  grep -q " $file\$" <<<"$contents" || fail "$arm64_deb holds no $file"
done
dpkg-deb -x "$arm64_deb" "$work/arm64"
for program in "$work"/arm64/usr/bin/* "$work"/arm64/usr/lib/aarch64-linux-gnu/dayloom/*; do
  readelf -h "$program" | grep -q 'Machine: *AArch64' || fail "$program is not an arm64 program"
done
mkdir "$work/arm64-out"
LC_ALL=pl_PL.UTF-8 HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
  polish_calendar "$work/arm64-out" qemu-aarch64 "$work/arm64/usr/bin/dayloom-cli"

# What the machine holds before: its packages, and the files under the
# folders packages fill.
state() {
  dpkg-query -W -f '${Package}:${Architecture} ${db:Status-Status}\n' | grep ' installed$' | sort >"$1.packages"
  { find /usr /etc /opt /var/lib/dpkg/info -xdev 2>/dev/null || true; } | sort >"$1.files"
}
for package in dayloom dayloom-cli; do
  if dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null | grep -qv '^not-installed$'; then
    fail "$package is installed on this machine already: purge it before the test (apt-get purge $package)"
  fi
done
state "$work/before"

# Purges our packages and what their installation pulled in.
remove_packages() {
  apt_get purge dayloom dayloom-cli >"$work/purge.log" 2>&1 || { cat "$work/purge.log"; return 1; }
  local pulled
  pulled=$(dpkg-query -W -f '${Package}:${Architecture} ${db:Status-Status}\n' | grep ' installed$' | sort |
    comm -13 "$work/before.packages" - | cut -d' ' -f1)
  if [ -n "$pulled" ]; then apt_get purge $pulled >>"$work/purge.log" 2>&1; fi
  installed=no
}

echo "== apt-get install"
installed=yes
apt_get install "$cli_deb" "$window_deb" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "apt-get install failed"; }
installed_files=$(dpkg -L dayloom dayloom-cli)

echo "== the installed tool, as a user outside the source tree"
# A user without rights: nobody, when the test runs as root.
as_user() { if [ "$(id -u)" -eq 0 ]; then runuser -u nobody -- "$@"; else "$@"; fi; }
home=$work/home
mkdir -p "$home/out"
mkdir -m 700 "$home/runtime"
[ "$(id -u)" -ne 0 ] || chown -R nobody "$home"
(cd "$home" && as_user env -i PATH=/usr/bin:/bin HOME="$home" LC_ALL=pl_PL.UTF-8 \
  bash -c "$(declare -f polish_calendar fail); calendar=$calendar; polish_calendar \"$home/out\" /usr/bin/dayloom-cli")

echo "== desktop files"
desktop-file-validate /usr/share/applications/dayloom.desktop || fail "the installed desktop entry is not valid"
appstreamcli validate --no-net /usr/share/metainfo/example.norvane.dayloom.metainfo.xml ||
  fail "the installed metainfo is not valid"
grep -qE '^text/calendar=(.*;)?dayloom\.desktop;' /usr/share/applications/mimeinfo.cache ||
  fail "the system's MIME cache does not offer Dayloom for text/calendar"

echo "== the installed window on Xvfb"
start_x_display
as_user env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home/runtime" DISPLAY="$DISPLAY" \
  QT_QPA_PLATFORM=xcb /usr/bin/dayloom >"$work/dayloom.log" 2>&1 &
pids+=($!)
# A first start on a busy machine can take a while.
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Dayloom$' | head -n 1) ||
  fail "the installed dayloom showed no window: $(cat "$work/dayloom.log")"
sleep 0.3
import -window root "$packages/installed-window.png"
for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
pids=()

echo "== apt-get purge"
remove_packages
state "$work/after"
diff "$work/before.packages" "$work/after.packages" || fail "the machine's packages differ after the purge"
diff "$work/before.files" "$work/after.files" || fail "files differ after the purge"
for file in $installed_files; do
  [ -d "$file" ] || [ ! -e "$file" ] || fail "$file is left after the purge"
done
echo "the packages passed"
