#pragma once
// DTSTART, DTEND and DURATION lines written in their plain forms, read
// as libical reads them, for the events the reader places without
// libical's parser (distant_events.h, plain_events.h). Any other form
// gives nothing, and its event is left to libical.

#include <optional>
#include <string_view>

#include <libical/ical.h>

// A DTSTART or DTEND value as libical reads it (a date, or a date and
// time that is UTC, floating, or in the zone of a TZID), before the TZID
// is looked up: that is the reader's, as for every other event
// (event_timing.cpp).
struct TWrittenTime {
  icaltimetype Time;
  std::string_view Tzid;  // "" for none
};

// Line (unfolded, without its line break) as NAME:YYYYMMDDTHHMMSS, the
// same with Z, NAME;TZID=zone:YYYYMMDDTHHMMSS or NAME;VALUE=DATE:YYYYMMDD,
// NAME in upper case, with a real date and time. The TZID points into Line.
std::optional<TWrittenTime> WrittenTime(std::string_view Line, std::string_view Name);

// Line as DURATION:P and a value of digits and the letters W, D, T, H, M
// and S that libical reads as a duration.
std::optional<icaldurationtype> WrittenDuration(std::string_view Line);
