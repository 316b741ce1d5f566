#pragma once
// libical's own zone data as the program carries it: one VCALENDAR with
// one VTIMEZONE for each IANA name, made from libical's zoneinfo folder
// when the program is built (make_built_in_zones.cmake).

#include <span>
#include <string_view>

struct TBuiltInZoneText {
  std::string_view Name;      // "Europe/Berlin"
  std::string_view Calendar;  // the zone's file, a VCALENDAR holding its VTIMEZONE
};

// Every zone, sorted by Name.
std::span<const TBuiltInZoneText> BuiltInZoneTexts();
