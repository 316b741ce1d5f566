#include "calendar/events/ical_zones.h"

#include <string_view>

#include "calendar/events/zone_database.h"
#include "platform/windows/windows_zone_names.h"

namespace {

// libical's prefix of the TZIDs it writes itself.
constexpr std::string_view LibicalPrefix = "/freeassociation.sourceforge.net/";

bool IsNameCharacter(char C) {
  return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '_' || C == '-' ||
         C == '+';
}

// "Area/City" and the like: parts of letters, digits, "_", "-" and "+"
// between single slashes, none of them "." or "..", nothing absolute.
bool HasZoneNameShape(std::string_view Name) {
  if (Name.empty() || Name.size() > 64) return false;
  std::size_t PartLength = 0;
  for (const char C : Name) {
    if (C == '/') {
      if (PartLength == 0) return false;
      PartLength = 0;
    } else if (IsNameCharacter(C)) {
      ++PartLength;
    } else {
      return false;
    }
  }
  return PartLength > 0;
}

}  // namespace

icaltimezone* BuiltinZone(const std::string& Name) {
  std::string_view Location = Name;
  if (Location.substr(0, LibicalPrefix.size()) == LibicalPrefix) {
    Location.remove_prefix(LibicalPrefix.size());
    if (Location.substr(0, 7) == "Tzfile/") Location.remove_prefix(7);
  }
  if (!HasZoneNameShape(Location)) return nullptr;
  // libical's own UTC, whatever the zone database holds.
  if (Location == "UTC" || Location == "GMT") return icaltimezone_get_utc_timezone();
  return ZoneInDatabase(Location);
}

icaltimezone* ZoneOfTzid(const char* Tzid, icalcomponent* Calendar) {
  // A calendar inside another may rely on the outer one's VTIMEZONEs.
  for (icalcomponent* Around = Calendar; Around != nullptr; Around = icalcomponent_get_parent(Around))
    if (icalcomponent_isa(Around) == ICAL_VCALENDAR_COMPONENT)
      if (icaltimezone* Own = icalcomponent_get_timezone(Around, Tzid)) return Own;
  if (icaltimezone* Builtin = BuiltinZone(Tzid)) return Builtin;
  // Outlook and Exchange name zones as Windows does, often without a VTIMEZONE.
  const std::string_view Iana = IanaNameOfWindowsZone(Tzid);
  return Iana.empty() ? nullptr : ZoneInDatabase(Iana);
}

const char* TzidOf(icalproperty* Property) {
  icalparameter* Parameter = icalproperty_get_first_parameter(Property, ICAL_TZID_PARAMETER);
  return Parameter != nullptr ? icalparameter_get_tzid(Parameter) : nullptr;
}
