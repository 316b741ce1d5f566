#!/usr/bin/env python3
"""The comparison engine: the occurrences python3-recurring-ical-events
gives for one month of a calendar file, printed as dayloom-cli --agenda
prints them with --timezone UTC.

Usage: recurring_month.py FILE YEAR MONTH"""
import datetime
import sys

import icalendar
import recurring_ical_events

path, year, month = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
after = (year + month // 12, month % 12 + 1)
with open(path, "rb") as file:
    calendar = icalendar.Calendar.from_ical(file.read())
lines = []
for event in recurring_ical_events.of(calendar).between((year, month, 1), (after[0], after[1], 1)):
    start = event["DTSTART"].dt
    end = event["DTEND"].dt if "DTEND" in event else start
    if not isinstance(start, datetime.datetime):
        last = max(start, end - datetime.timedelta(days=1))
        lines.append((start.isoformat(), 0, "", "%s\t%s" % (start.isoformat(), last.isoformat()), str(event["SUMMARY"])))
        continue
    if start.tzinfo is not None:
        start = start.astimezone(datetime.timezone.utc)
        end = end.astimezone(datetime.timezone.utc)
    text = "%s\t%s" % (start.strftime("%Y-%m-%d %H:%M"), end.strftime("%Y-%m-%d %H:%M"))
    lines.append((start.strftime("%Y-%m-%d"), 1, start.strftime("%H:%M:%S"), text, str(event["SUMMARY"])))
# dayloom-cli's order: by start, all day first, then by title.
for line in sorted(lines, key=lambda line: (line[0], line[1], line[2], line[4])):
    print(line[3] + "\t" + line[4])
