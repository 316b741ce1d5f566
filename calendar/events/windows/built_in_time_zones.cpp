// Zones made from the built-in zone data on first use and kept.

#include "calendar/events/windows/built_in_time_zones.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>

#include "calendar/events/windows/built_in_zone_texts.h"

namespace {

const TBuiltInZoneText* FindZoneText(std::string_view IanaName) {
  const auto zones = BuiltInZoneTexts();
  const auto found = std::lower_bound(zones.begin(), zones.end(), IanaName,
                                      [](const TBuiltInZoneText& Zone, std::string_view Name) { return Zone.Name < Name; });
  return found != zones.end() && found->Name == IanaName ? &*found : nullptr;
}

// The zone of one VCALENDAR holding one VTIMEZONE.
icaltimezone* MakeZone(std::string_view Calendar) {
  icalcomponent* calendar = icalparser_parse_string(std::string(Calendar).c_str());
  if (calendar == nullptr) return nullptr;
  icalcomponent* definition = icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT);
  icaltimezone* zone = nullptr;
  if (definition != nullptr) {
    icalcomponent_remove_component(calendar, definition);
    zone = icaltimezone_new();
    // The zone owns the definition from here on.
    if (icaltimezone_set_component(zone, definition) == 0) {
      icaltimezone_free(zone, 1);
      icalcomponent_free(definition);
      zone = nullptr;
    }
  }
  icalcomponent_free(calendar);
  return zone;
}

}  // namespace

icaltimezone* BuiltInTimeZone(std::string_view IanaName) {
  const TBuiltInZoneText* text = FindZoneText(IanaName);
  if (text == nullptr) return nullptr;
  static std::mutex guard;
  // Kept for the rest of the program, as libical keeps its own.
  static std::map<std::string_view, icaltimezone*> made;
  const std::lock_guard lock(guard);
  auto [entry, inserted] = made.try_emplace(text->Name, nullptr);
  if (inserted) entry->second = MakeZone(text->Calendar);
  return entry->second;
}
