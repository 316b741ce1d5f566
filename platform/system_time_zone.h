#pragma once
// The system's time zone by its IANA name ("Europe/Ljubljana"): on Linux
// from TZ, else the link /etc/localtime makes into the zoneinfo folder,
// else /etc/timezone; on Windows the zone Windows has set, mapped to its
// IANA name by CLDR's windowsZones table.

#include <string>

// "" when it cannot be told; the caller then takes UTC.
std::string SystemTimeZoneName();
