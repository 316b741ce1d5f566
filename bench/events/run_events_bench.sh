#!/usr/bin/env bash
# Times dayloom-cli --agenda for one month of a calendar of 20,000 events
# (a tenth of them recurring, made by make_calendar.py) against
# python3-recurring-ical-events for the same month of the same file, whole
# process against whole process, in one hyperfine run; then the peak
# memory of each, and whether the two engines give the same occurrences.
# Target: dayloom-cli at most 0.05 of the other's time.
# Usage: bench/events/run_events_bench.sh (builds the bench preset of
# CMakePresets.json in build/bench)
# RUNS (default 10) sets the runs of each command.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=build/bench
runs=${RUNS:-10}
cmake --preset bench >/dev/null
cmake --build --preset bench --target dayloom-cli dayloom_events_module -j2 >/dev/null
cli=$(realpath "$build/calendar/cli/dayloom-cli")
reference=$(realpath bench/events/recurring_month.py)

scratch=$(mktemp -d "${TMPDIR:-/dev/shm}/dayloom-events-bench.XXXXXX" 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" LC_ALL=C.UTF-8
python3 bench/events/make_calendar.py 20000 >"$scratch/events.ics"
cd "$scratch"

dayloom=("$cli" --events events.ics --agenda --month 9 --year 2024 --timezone UTC)
python=(/usr/bin/python3 "$reference" events.ics 2024 9)

"${dayloom[@]}" >dayloom.txt
"${python[@]}" >python.txt
if cmp -s dayloom.txt python.txt; then
  echo "Both engines give the same $(wc -l <dayloom.txt) occurrences."
else
  echo "The engines differ:"
  diff dayloom.txt python.txt | head -20
fi

# hyperfine's own report also gives the processor time (user and
# system) of each, which a busy machine disturbs less than the wall clock.
hyperfine -N --style basic --warmup 2 --runs "$runs" --export-markdown figures.md \
  -n "dayloom-cli --agenda" "${dayloom[*]}" \
  -n "python3-recurring-ical-events" "${python[*]}"
echo
cat figures.md

# Peak resident memory, the median of five runs each.
peak() {
  for _ in 1 2 3 4 5; do /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; done | sort -n | sed -n 3p
}
echo
echo "Peak memory: dayloom-cli $(peak "${dayloom[@]}") KiB, python3-recurring-ical-events $(peak "${python[@]}") KiB"
