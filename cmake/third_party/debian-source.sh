#!/usr/bin/env bash
# Fetches one Debian source package from Debian's archive and unpacks it:
#   debian-source.sh PACKAGE VERSION SUITE DEST
# apt-get runs with a sources list, package lists and a download cache of
# its own under DEST/apt, so the machine's apt configuration is neither
# read nor changed. apt checks the signed release file with Debian's
# archive keyring and every downloaded file against the signed index; each
# file is checked here once more against the hashes of that index, and the
# upstream tarball against the package's .dsc.
#
# When the archive serves the Debian tarball too, dpkg-source unpacks the
# package with Debian's patches applied. When it does not (a mirror that
# lacks it), the verified upstream tarball is unpacked alone and
# DEST/patches.txt says so; the caller reports it.
# Leaves the tree in DEST/source, marked complete by DEST/source/.complete.
set -euo pipefail
package=$1 version=$2 suite=$3 dest=$4
archive=http://deb.debian.org/debian
keyring=/usr/share/keyrings/debian-archive-keyring.gpg

mkdir -p "$dest/apt/lists/partial" "$dest/apt/cache/archives/partial" "$dest/files"
dest=$(cd "$dest" && pwd)
echo "deb-src [signed-by=$keyring] $archive $suite main" >"$dest/apt/sources.list"
apt_options=(
  -o Dir::Etc::SourceList="$dest/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o Dir::State::Lists="$dest/apt/lists" -o Dir::Cache="$dest/apt/cache"
  -o APT::Sandbox::User="$(id -un)" -qq
)
apt-get "${apt_options[@]}" update

# The files and their SHA-256 as the signed index lists them.
index=$(cd "$dest/files" && apt-get "${apt_options[@]}" --print-uris source "$package=$version")
index=$(sed -n "s/^'[^']*' \([^ ]*\) [0-9]* SHA256:\([0-9a-f]*\)$/\2  \1/p" <<<"$index")
[ -n "$index" ] || { echo "debian-source: $package $version is not in $suite" >&2; exit 1; }

# apt fails when the archive does not serve a file, after fetching the
# rest; what is missing is judged below, file by file.
(cd "$dest/files" && apt-get "${apt_options[@]}" --download-only source "$package=$version") \
  >"$dest/download.log" 2>&1 || true

dsc=${package}_${version#*:}.dsc
cd "$dest/files"
missing=()
while read -r sum file; do
  if [ ! -f "$file" ]; then
    missing+=("$file")
    continue
  fi
  if ! echo "$sum  $file" | sha256sum --check --quiet --status; then
    rm -f "$file"
    echo "debian-source: $file does not match the signed index; removed" >&2
    exit 1
  fi
done <<<"$index"

# The upstream tarball (and nothing else) can stand alone.
orig=$(sed -n '/^Checksums-Sha256:/,/^[^ ]/s/^ [0-9a-f]* [0-9]* \(.*\.orig\.tar\.[a-z0-9]*\)$/\1/p' "$dsc")
[ -n "$orig" ] || { echo "debian-source: $dsc names no upstream tarball" >&2; exit 1; }
orig_sum=$(sed -n "/^Checksums-Sha256:/,/^[^ ]/s/^ \([0-9a-f]*\) [0-9]* ${orig//./\\.}$/\1/p" "$dsc")
echo "$orig_sum  $orig" | sha256sum --check --quiet --status ||
  { echo "debian-source: $orig does not match $dsc" >&2; exit 1; }
for file in "${missing[@]}"; do
  case "$file" in
    *.debian.tar.*) ;;
    *) echo "debian-source: the archive did not serve $file" >&2; exit 1 ;;
  esac
done

rm -rf "$dest/source"
if [ ${#missing[@]} -eq 0 ]; then
  # Unpacked as Debian builds it: its patches applied.
  dpkg-source --no-check -x "$dsc" "$dest/source" >"$dest/dpkg-source.log" 2>&1 ||
    { cat "$dest/dpkg-source.log" >&2; exit 1; }
  echo "Debian's patches applied" >"$dest/patches.txt"
else
  mkdir -p "$dest/source"
  tar -xf "$orig" -C "$dest/source" --strip-components=1
  echo "Debian's patches not applied: the archive did not serve ${missing[*]}" >"$dest/patches.txt"
fi
touch "$dest/source/.complete"
