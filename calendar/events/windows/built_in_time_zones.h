#pragma once
// The time zones the Windows programs carry. Windows has no zoneinfo
// folder for libical to read, so libical's own zone data is built into
// the programs (built_in_zone_texts.h), and this is how the events reader
// reaches it: where on Linux it asks icaltimezone_get_builtin_timezone for
// a TZID that the calendar does not define, or for the display zone, on
// Windows it asks BuiltInTimeZone.
//
// It gives an icaltimezone rather than the zone's text because that is
// what every use needs: converting a time (icaltimezone_convert_time,
// icaltime_set_timezone), or adding the zone's VTIMEZONE to a calendar
// that names it without defining it (a copy of
// icaltimezone_get_component). Each zone is made from its text once, on
// first use, and kept.

#include <string_view>

#include <libical/ical.h>

// The zone of IanaName ("Europe/Berlin"), nullptr when the data has no
// such zone. The program owns the zone: the caller never frees it, and it
// stays valid for the rest of the program, as libical's own built-in
// zones do. Its location (icaltimezone_get_location) is IanaName; its
// TZID is the one libical's data gives it. Safe to call from any thread.
icaltimezone* BuiltInTimeZone(std::string_view IanaName);
