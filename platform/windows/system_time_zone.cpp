// The system's zone on Windows: the zone Windows has set, by the name of
// its registry key, mapped to its IANA name by CLDR's table.

#include <windows.h>

#include <string>

#include "platform/system_time_zone.h"
#include "platform/windows/windows_zone_names.h"

std::string SystemTimeZoneName() {
  DYNAMIC_TIME_ZONE_INFORMATION zone{};
  if (GetDynamicTimeZoneInformation(&zone) == TIME_ZONE_ID_INVALID) return "";
  // The key names are ASCII; a name that is not cannot be in the table.
  std::string key;
  for (const WCHAR* unit = zone.TimeZoneKeyName; *unit != L'\0'; ++unit) {
    if (*unit > 0x7F) return "";
    key += static_cast<char>(*unit);
  }
  return std::string(IanaNameOfWindowsZone(key));
}
