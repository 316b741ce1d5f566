// The zone database on Windows: the zones the program carries.

#include "calendar/events/zone_database.h"

#include "calendar/events/windows/built_in_time_zones.h"

icaltimezone* ZoneInDatabase(std::string_view IanaName) { return BuiltInTimeZone(IanaName); }
