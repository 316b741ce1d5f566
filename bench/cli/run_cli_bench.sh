#!/usr/bin/env bash
# Times dayloom-cli as a whole process against pcal making the same month,
# in one hyperfine run: an HTML calendar against `pcal -H`, a PDF calendar
# (with and without weekend tiles) against pcal writing PostScript.
# Targets: HTML at most 2 times pcal -H; PDF at most 3 times pcal.
# Usage: bench/cli/run_cli_bench.sh (builds the bench preset of
# CMakePresets.json in build/bench)
# RUNS (default 50) sets the runs of each command.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=build/bench
runs=${RUNS:-50}
cmake --preset bench >/dev/null
cmake --build --preset bench --target dayloom-cli -j2 >/dev/null
cli=$(realpath "$build/calendar/cli/dayloom-cli")

# Fresh settings and output folders, out of the real home; files on a
# memory file system where there is one, so the disk does not decide.
scratch=$(mktemp -d "${TMPDIR:-/dev/shm}/dayloom-cli-bench.XXXXXX" 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" LC_ALL=C.UTF-8
cd "$scratch"

hyperfine -N --warmup 5 --runs "$runs" --export-markdown "$scratch/figures.md" \
  -n "pcal -H (HTML)" "pcal -H -o $scratch/pcal.html 9 2024" \
  -n "dayloom-cli (HTML)" "$cli --month 9 --year 2024 --output $scratch/html" \
  -n "pcal (PostScript)" "pcal -o $scratch/pcal.ps 9 2024" \
  -n "dayloom-cli --pdf" "$cli --pdf --month 9 --year 2024 --output $scratch/pdf" \
  -n "dayloom-cli --pdf --weekends" "$cli --pdf --weekends --month 9 --year 2024 --output $scratch/tiles" \
  >/dev/null
cat "$scratch/figures.md"
