// The display zone on Windows: the system's zone by its IANA name, as
// the built-in zone data has it. Run under wine once for each of a few
// zones in TZ. Wine gives Windows the first of its zones whose rules
// match TZ's (Europe/Berlin becomes "Central Europe Standard Time", whose
// CLDR zone is Europe/Budapest), so the test asks what matters: that the
// zone the program finds keeps TZ's clock. The local times are worked out
// by hand from each zone's rules.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "calendar/events/windows/built_in_time_zones.h"
#include "platform/system_time_zone.h"

namespace {

struct TClock {
  const char* Utc;
  const char* Local;
};

struct TZoneClocks {
  std::string Tz;
  std::vector<TClock> Clocks;
};

const TZoneClocks Zones[] = {
    {"Europe/Berlin",
     {{"20240115T120000Z", "20240115T130000"},
      {"20240715T120000Z", "20240715T140000"},
      {"20240331T005900Z", "20240331T015900"},  // summer time begins at 02:00 local
      {"20240331T010000Z", "20240331T030000"}}},
    {"America/New_York",
     {{"20240115T120000Z", "20240115T070000"},
      {"20240715T120000Z", "20240715T080000"},
      {"20240310T065900Z", "20240310T015900"},
      {"20240310T070000Z", "20240310T030000"}}},
    {"Australia/Sydney",
     {{"20240115T120000Z", "20240115T230000"},
      {"20240715T120000Z", "20240715T220000"},
      {"20240406T155900Z", "20240407T025900"},  // summer time ends at 03:00 local
      {"20240406T160000Z", "20240407T020000"}}},
    {"Asia/Kolkata", {{"20240115T120000Z", "20240115T173000"}, {"20240715T120000Z", "20240715T173000"}}},
    {"UTC", {{"20240115T120000Z", "20240115T120000"}, {"20240715T120000Z", "20240715T120000"}}},
};

TEST(SystemZone, KeepsTheClockOfTheZoneWineWasGiven) {
  const char* tz = std::getenv("TZ");
  ASSERT_NE(tz, nullptr) << "run with TZ set";
  const TZoneClocks* expected = nullptr;
  for (const TZoneClocks& zone : Zones) {
    if (zone.Tz == tz) expected = &zone;
  }
  ASSERT_NE(expected, nullptr) << "no clocks for TZ=" << tz;

  DYNAMIC_TIME_ZONE_INFORMATION windows{};
  ASSERT_NE(GetDynamicTimeZoneInformation(&windows), TIME_ZONE_ID_INVALID);
  const std::string name = SystemTimeZoneName();
  SCOPED_TRACE("TZ=" + expected->Tz + ", Windows zone \"" +
               std::string(windows.TimeZoneKeyName, windows.TimeZoneKeyName + wcslen(windows.TimeZoneKeyName)) +
               "\", IANA name \"" + name + "\"");
  icaltimezone* zone = BuiltInTimeZone(name);
  ASSERT_NE(zone, nullptr);
  for (const TClock& clock : expected->Clocks) {
    const icaltimetype local = icaltime_convert_to_zone(icaltime_from_string(clock.Utc), zone);
    EXPECT_STREQ(icaltime_as_ical_string(local), clock.Local) << clock.Utc;
  }
}

}  // namespace
