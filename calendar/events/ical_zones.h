#pragma once
// Time zones by name, from the zone database (zone_database.h: on Linux
// the system's zoneinfo files, on Windows the zones the program carries).
// A name from a calendar is looked up only when it has the shape of a zone
// name, so that a TZID never names a file.

#include <string>

#include <libical/ical.h>

// The zone Name stands for ("Europe/Ljubljana", "UTC", or libical's own
// "/freeassociation.sourceforge.net/Europe/Ljubljana"), or nullptr.
icaltimezone* BuiltinZone(const std::string& Name);

// The zone a TZID names in Calendar (which may be nullptr): the VTIMEZONE
// of that TZID in the calendar or a calendar around it, else the built-in
// zone of that name, else the zone CLDR gives a Windows zone name of that
// TZID, else nullptr.
icaltimezone* ZoneOfTzid(const char* Tzid, icalcomponent* Calendar);

// Property's TZID parameter, or nullptr when it has none.
const char* TzidOf(icalproperty* Property);
