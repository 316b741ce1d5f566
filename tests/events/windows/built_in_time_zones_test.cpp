// The zones the Windows programs carry, made by libical from its own zone
// data: every one of them, the names that are not there, and local times
// across daylight-saving changes converted both ways. The expected times
// are worked out by hand from each zone's rules: Europe/Berlin moves to
// summer time (+02) at 02:00 on 31 March 2024 and back to +01 at 03:00 on
// 27 October; America/New_York to -04 on 10 March and back to -05 on 3
// November; Australia/Sydney from +11 back to +10 on 7 April and to +11
// again on 6 October.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calendar/events/windows/built_in_time_zones.h"
#include "calendar/events/windows/built_in_zone_texts.h"
#include "platform/windows/windows_zone_names.h"

namespace {

icaltimetype Time(int Year, int Month, int Day, int Hour, int Minute) {
  icaltimetype time = icaltime_null_time();
  time.year = Year;
  time.month = Month;
  time.day = Day;
  time.hour = Hour;
  time.minute = Minute;
  return time;
}

std::string Text(const icaltimetype& Time) { return icaltime_as_ical_string(Time); }

TEST(BuiltInTimeZones, ListsEachNameOnceInOrderForTheLookup) {
  const auto zones = BuiltInZoneTexts();
  ASSERT_FALSE(zones.empty());
  EXPECT_TRUE(std::adjacent_find(zones.begin(), zones.end(), [](const auto& Earlier, const auto& Later) {
                return Earlier.Name >= Later.Name;
              }) == zones.end());
}

TEST(BuiltInTimeZones, EveryZoneOfTheDataBecomesAZoneOfItsName) {
  for (const TBuiltInZoneText& text : BuiltInZoneTexts()) {
    icaltimezone* zone = BuiltInTimeZone(text.Name);
    ASSERT_NE(zone, nullptr) << text.Name;
    EXPECT_EQ(icaltimezone_get_location(zone), text.Name);
  }
}

TEST(BuiltInTimeZones, NamesOutsideTheDataGiveNoZone) {
  for (const char* name : {"", "Mars/Olympus_Mons", "europe/berlin", "Europe/Berlin.ics", "Europe/Berlin ",
                           "../zoneinfo/Europe/Berlin", "Europe"}) {
    EXPECT_EQ(BuiltInTimeZone(name), nullptr) << '"' << name << '"';
  }
}

TEST(BuiltInTimeZones, GivesTheSameZoneEachTime) {
  icaltimezone* first = BuiltInTimeZone("Europe/Berlin");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(BuiltInTimeZone("Europe/Berlin"), first);
  EXPECT_NE(BuiltInTimeZone("Europe/Paris"), first);
}

// The display zone comes from CLDR's table on Windows: each zone it can
// name must be one the program carries.
TEST(BuiltInTimeZones, HasEveryZoneTheWindowsZoneNamesMapTo) {
  for (const TWindowsZoneName& name : WindowsZoneNames()) {
    EXPECT_NE(BuiltInTimeZone(name.Iana), nullptr) << name.Windows << " -> " << name.Iana;
  }
}

struct TInstant {
  const char* Zone;
  icaltimetype Local;
  const char* Utc;
};

const TInstant Instants[] = {
    {"Europe/Berlin", Time(2024, 1, 15, 9, 0), "20240115T080000Z"},
    {"Europe/Berlin", Time(2024, 3, 31, 1, 59), "20240331T005900Z"},  // the last minute of winter time
    {"Europe/Berlin", Time(2024, 3, 31, 3, 0), "20240331T010000Z"},   // the first of summer time
    {"Europe/Berlin", Time(2024, 3, 30, 12, 0), "20240330T110000Z"},
    {"Europe/Berlin", Time(2024, 3, 31, 12, 0), "20240331T100000Z"},
    {"Europe/Berlin", Time(2024, 10, 26, 12, 0), "20241026T100000Z"},
    {"Europe/Berlin", Time(2024, 10, 27, 12, 0), "20241027T110000Z"},
    {"America/New_York", Time(2024, 3, 9, 12, 0), "20240309T170000Z"},
    {"America/New_York", Time(2024, 3, 10, 12, 0), "20240310T160000Z"},
    {"America/New_York", Time(2024, 11, 3, 12, 0), "20241103T170000Z"},
    {"Australia/Sydney", Time(2024, 4, 6, 12, 0), "20240406T010000Z"},
    {"Australia/Sydney", Time(2024, 4, 7, 12, 0), "20240407T020000Z"},
    {"Australia/Sydney", Time(2024, 10, 6, 12, 0), "20241006T010000Z"},
    {"Asia/Tokyo", Time(2024, 7, 1, 9, 0), "20240701T000000Z"},
    {"Etc/GMT+5", Time(2024, 7, 1, 12, 0), "20240701T170000Z"},  // POSIX signs: five hours behind
};

TEST(BuiltInTimeZones, ConvertsLocalTimesToUtcAcrossDaylightSavingChanges) {
  for (const TInstant& instant : Instants) {
    icaltimezone* zone = BuiltInTimeZone(instant.Zone);
    ASSERT_NE(zone, nullptr) << instant.Zone;
    icaltimetype local = instant.Local;
    local = icaltime_set_timezone(&local, zone);
    EXPECT_EQ(Text(icaltime_convert_to_zone(local, icaltimezone_get_utc_timezone())), instant.Utc)
        << instant.Zone << ' ' << Text(instant.Local);
  }
}

TEST(BuiltInTimeZones, ConvertsUtcTimesToLocalTimesAcrossDaylightSavingChanges) {
  for (const TInstant& instant : Instants) {
    icaltimezone* zone = BuiltInTimeZone(instant.Zone);
    ASSERT_NE(zone, nullptr) << instant.Zone;
    const icaltimetype utc = icaltime_from_string(instant.Utc);
    EXPECT_EQ(Text(icaltime_convert_to_zone(utc, zone)), Text(instant.Local)) << instant.Zone << ' ' << instant.Utc;
  }
}

// How the events reader uses a zone for a calendar that names a TZID
// without defining it: the zone's VTIMEZONE goes into the calendar under
// that TZID, and libical resolves the event's times with it.
TEST(BuiltInTimeZones, ResolvesATzidTheCalendarDoesNotDefine) {
  icalcomponent* calendar = icalparser_parse_string(
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Dayloom tests//EN\r\n"
      "BEGIN:VEVENT\r\nUID:choir@dayloom.test\r\nDTSTAMP:20240101T000000Z\r\n"
      "DTSTART;TZID=Europe/Berlin:20240325T190000\r\nRRULE:FREQ=WEEKLY;COUNT=2\r\nSUMMARY:Choir\r\n"
      "END:VEVENT\r\nEND:VCALENDAR\r\n");
  ASSERT_NE(calendar, nullptr);
  icaltimezone* zone = BuiltInTimeZone("Europe/Berlin");
  ASSERT_NE(zone, nullptr);
  icalcomponent* definition = icalcomponent_new_clone(icaltimezone_get_component(zone));
  icalproperty_set_tzid(icalcomponent_get_first_property(definition, ICAL_TZID_PROPERTY), "Europe/Berlin");
  icalcomponent_add_component(calendar, definition);

  icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
  const icaltimetype start = icalcomponent_get_dtstart(event);
  ASSERT_NE(start.zone, nullptr);
  const icalrecurrencetype rule =
      icalproperty_get_rrule(icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY));
  icalrecur_iterator* occurrences = icalrecur_iterator_new(rule, start);
  ASSERT_NE(occurrences, nullptr);
  std::vector<std::string> utc;
  for (icaltimetype at = icalrecur_iterator_next(occurrences); !icaltime_is_null_time(at);
       at = icalrecur_iterator_next(occurrences)) {
    utc.push_back(Text(icaltime_convert_to_zone(at, icaltimezone_get_utc_timezone())));
  }
  icalrecur_iterator_free(occurrences);
  icalcomponent_free(calendar);
  // 19:00 in Berlin is 18:00 UTC in winter time, 17:00 once summer time began.
  EXPECT_EQ(utc, (std::vector<std::string>{"20240325T180000Z", "20240401T170000Z"}));
}

}  // namespace
