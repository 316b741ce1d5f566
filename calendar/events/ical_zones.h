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

// The zone of Property's TZID parameter: the calendar's own VTIMEZONE of
// that TZID, else the built-in zone of that name. nullptr when Property
// has no TZID; Unknown is set when it has one that neither knows.
icaltimezone* ZoneOfTzid(icalproperty* Property, icalcomponent* Calendar, bool& Unknown);
