#pragma once
// Windows time-zone names ("W. Europe Standard Time", the registry key
// names that GetDynamicTimeZoneInformation gives) and the IANA names
// CLDR's windowsZones table maps them to ("Europe/Berlin"): the zone CLDR
// names for the world at large. The table is made from CLDR's file when
// the program is built (make_windows_zone_names.cmake). Outlook and
// Exchange name the zones of their calendars' TZIDs so too, which is why
// the events reader uses the table on Linux as well.

#include <span>
#include <string_view>

struct TWindowsZoneName {
  std::string_view Windows;
  std::string_view Iana;
};

// Every Windows zone CLDR knows, sorted by its Windows name.
std::span<const TWindowsZoneName> WindowsZoneNames();

// The IANA name of WindowsName, "" when CLDR does not list it. The case
// must match, as in the registry's key names.
std::string_view IanaNameOfWindowsZone(std::string_view WindowsName);
