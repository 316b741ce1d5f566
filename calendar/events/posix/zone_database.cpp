// The zone database on Linux: libical's built-in zones, read from the
// system's zoneinfo files.

#include "calendar/events/zone_database.h"

#include <string>

icaltimezone* ZoneInDatabase(std::string_view IanaName) {
  return icaltimezone_get_builtin_timezone(std::string(IanaName).c_str());
}
