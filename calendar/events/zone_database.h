#pragma once
// The zone database the reader asks for a zone by its IANA name: on Linux
// libical's built-in zones, which it makes from the system's zoneinfo
// files (posix/zone_database.cpp); on Windows, which has no zoneinfo
// folder, the zones the program carries (windows/zone_database.cpp).

#include <string_view>

#include <libical/ical.h>

// The zone of IanaName ("Europe/Ljubljana"), or nullptr. The zone belongs
// to the database and stays valid for the rest of the program.
icaltimezone* ZoneInDatabase(std::string_view IanaName);
