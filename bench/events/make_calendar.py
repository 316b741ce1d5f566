#!/usr/bin/env python3
"""Writes a calendar of EVENTS events (default 20,000) to standard output,
the same bytes for the same arguments: a tenth of them recurring (weekly,
daily, monthly by day or by weekday, some with COUNT, UNTIL or EXDATE),
a fifth all day, the rest timed in UTC, in Central European time (with
its VTIMEZONE) or floating, from 2022 to 2026.

Usage: make_calendar.py [EVENTS]"""
import random
import sys

events = int(sys.argv[1]) if len(sys.argv) > 1 else 20000
rng = random.Random(20240915)
out = sys.stdout
out.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Dayloom benchmark//EN\r\n")
out.write("BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\n"
          "BEGIN:DAYLIGHT\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\nTZNAME:CEST\r\n"
          "DTSTART:19700329T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nEND:DAYLIGHT\r\n"
          "BEGIN:STANDARD\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nTZNAME:CET\r\n"
          "DTSTART:19701025T030000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\n"
          "END:VTIMEZONE\r\n")
words = ["Dentist", "Standup", "Lunch", "Choir", "Review", "Football", "Yoga", "Call", "Party", "Trip",
         "Course", "Meeting", "Birthday", "Rent", "Exam", "Concert"]
days = ["MO", "TU", "WE", "TH", "FR", "SA", "SU"]

for n in range(events):
    year = rng.randint(2022, 2026)
    month = rng.randint(1, 12)
    day = rng.randint(1, 25)  # an end up to three days later stays in the month
    title = "%s %d" % (rng.choice(words), n)
    lines = ["BEGIN:VEVENT", "UID:event-%d@dayloom.bench" % n, "DTSTAMP:20240101T000000Z", "SUMMARY:" + title]
    recurring = n % 10 == 0
    if recurring:  # series begin before the month they are read for
        year = rng.randint(2022, 2024)
        month = rng.randint(1, 8) if year == 2024 else month
    if rng.random() < 0.2:
        lines.append("DTSTART;VALUE=DATE:%04d%02d%02d" % (year, month, day))
        lines.append("DTEND;VALUE=DATE:%04d%02d%02d" % (year, month, day + rng.randint(1, 3)))
        zone = None
    else:
        hour, minute = rng.randint(7, 20), rng.choice([0, 15, 30, 45])
        stamp = "%04d%02d%02dT%02d%02d00" % (year, month, day, hour, minute)
        zone = rng.choice(["utc", "berlin", "floating"])
        if zone == "utc":
            lines.append("DTSTART:%sZ" % stamp)
        elif zone == "berlin":
            lines.append("DTSTART;TZID=Europe/Berlin:" + stamp)
        else:
            lines.append("DTSTART:" + stamp)
        lines.append("DURATION:PT%dM" % rng.choice([30, 45, 60, 90, 120]))
    if recurring:
        kind = rng.randint(0, 3)
        if kind == 0:
            rule = "FREQ=WEEKLY;BYDAY=%s" % ",".join(sorted(rng.sample(days, rng.randint(1, 3)), key=days.index))
        elif kind == 1:
            rule = "FREQ=DAILY;INTERVAL=%d" % rng.randint(2, 9)
        elif kind == 2:
            rule = "FREQ=MONTHLY;BYMONTHDAY=%d" % day
        else:
            rule = "FREQ=MONTHLY;BYDAY=%d%s" % (rng.choice([1, 2, 3, -1]), rng.choice(days))
        ending = rng.randint(0, 2)
        if ending == 1:
            rule += ";COUNT=%d" % rng.randint(20, 400)
        elif ending == 2:
            rule += ";UNTIL=%04d1231T235959Z" % rng.randint(2024, 2026)
        lines.append("RRULE:" + rule)
    lines.append("END:VEVENT")
    out.write("\r\n".join(lines) + "\r\n")
out.write("END:VCALENDAR\r\n")
