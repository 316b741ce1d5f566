#!/usr/bin/env bash
# Starts Dayloom's window, a QWidget of the same size showing one line of
# text (the reference: the least any window that shows text pays, for the
# font database and its glyphs) and an empty QWidget RUNS times each (20 by
# default), alternately, without a display, and prints the medians of their
# time from main to the first paint and of their peak resident memory, with
# their ratios to the reference.
# Targets: start-up at most 1.25 times the reference, peak memory at most
# 1.1 times.
# Usage: bench/startup/run_startup_bench.sh (builds the bench preset of
# CMakePresets.json in build/bench)
set -euo pipefail
cd "$(dirname "$0")/../.."

build=build/bench
runs=${RUNS:-20}
cmake --preset bench >/dev/null
cmake --build --preset bench --target startup_window startup_empty -j2 >/dev/null

# The window reads and creates its settings: keep them out of the real home.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
export XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=offscreen
mkdir -m 700 "$XDG_RUNTIME_DIR"

for _ in $(seq "$runs"); do
  "$build/bench/startup/startup_window" >>"$scratch/window"
  "$build/bench/startup/startup_empty" >>"$scratch/empty"
  "$build/bench/startup/startup_empty" label >>"$scratch/label"
done

# median FILE FIELD: the median of FIELD (first_paint_ms or peak_rss_kb).
median() {
  sed -n "s/.*$2=\([0-9.]*\).*/\1/p" "$1" | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# row LABEL FILE: the medians of FILE and their ratios to the reference's.
row() {
  local ms kb
  ms=$(median "$2" first_paint_ms)
  kb=$(median "$2" peak_rss_kb)
  printf '%-34s %10.2f %8.2fx %12d %8.3fx\n' "$1" "$ms" "$(awk "BEGIN { print $ms / $reference_ms }")" \
    "$kb" "$(awk "BEGIN { print $kb / $reference_kb }")"
}

reference_ms=$(median "$scratch/label" first_paint_ms)
reference_kb=$(median "$scratch/label" peak_rss_kb)
echo "Medians of $runs runs each, alternately, QT_QPA_PLATFORM=offscreen"
printf '%-34s %10s %9s %12s %9s\n' "" "ms" "ratio" "peak KiB" "ratio"
row "Dayloom window" "$scratch/window"
row "QWidget with one label (reference)" "$scratch/label"
row "empty QWidget" "$scratch/empty"
