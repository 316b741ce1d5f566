// The iCalendar files Debian's python3-icalendar ships with its own tests
// (written by other programs, some of them broken on purpose), with the
// agenda counted by hand from each file's events, shown in UTC.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "tests/events/events_test_support.h"
#include "tests/support/test_support.h"

namespace {

struct TFileCase {
  std::string File;
  int Year;
  int Month;
  int Months;
  std::vector<std::string> Expected;
  std::vector<std::string> Warnings;
};

// Test names show the file rather than the case's bytes.
void PrintTo(const TFileCase& Case, std::ostream* Out) { *Out << Case.File; }

std::vector<std::string> Daily(const std::string& Title) {
  // 1 April 1996 01:00 daily, 100 times, less 2 to 4 April: to 9 July.
  std::vector<std::string> Lines;
  const int MonthDays[] = {30, 31, 30, 9};
  int Count = 0;
  for (int Month = 4; Month <= 7; ++Month)
    for (int Day = 1; Day <= MonthDays[Month - 4]; ++Day, ++Count) {
      if (Month == 4 && Day >= 2 && Day <= 4) continue;
      char Start[32];
      std::snprintf(Start, sizeof Start, "1996-%02d-%02d", Month, Day);
      Lines.push_back(std::string(Start) + " 01:00\t" + Start + " 02:00\t" + Title);
    }
  EXPECT_EQ(Count, 100);
  return Lines;
}

std::vector<std::string> Tuesdays(const std::vector<std::string>& Days, const std::string& Title) {
  std::vector<std::string> Lines;
  for (const std::string& Day : Days) Lines.push_back(Day + " 08:00\t" + Day + " 16:00\t" + Title);
  return Lines;
}

const std::string Market = "\tMarket East Live!";

const TFileCase Cases[] = {
    {"america_new_york.ics", 2014, 8, 1, {"2014-08-29 12:00\t2014-08-29 12:00\tan event with a custom tz name"}, {}},
    {"encoding.ics", 2010, 10, 1,
     {"2010-10-10 10:00\t2010-10-10 12:00\tNon-ASCII Test: \xC3\x84\xC3\x96\xC3\x9C \xC3\xA4\xC3\xB6\xC3\xBC \xE2\x82\xAC"},
     {}},
    // Fridays and Saturdays at noon in New York (16:00 UTC) from 7
    // September up to 24 October 2013, less 11 and 12 October.
    {"issue_112_missing_tzinfo_on_exdate.ics", 2013, 9, 2,
     {"2013-09-07 16:00\t2013-09-07 21:00" + Market, "2013-09-13 16:00\t2013-09-13 21:00" + Market,
      "2013-09-14 16:00\t2013-09-14 21:00" + Market, "2013-09-20 16:00\t2013-09-20 21:00" + Market,
      "2013-09-21 16:00\t2013-09-21 21:00" + Market, "2013-09-27 16:00\t2013-09-27 21:00" + Market,
      "2013-09-28 16:00\t2013-09-28 21:00" + Market, "2013-10-04 16:00\t2013-10-04 21:00" + Market,
      "2013-10-05 16:00\t2013-10-05 21:00" + Market, "2013-10-18 16:00\t2013-10-18 21:00" + Market,
      "2013-10-19 16:00\t2013-10-19 21:00" + Market},
     {}},
    // 18:30 in New York: EDT in July and September, EST in November.
    {"issue_53_parsing_failure.ics", 2012, 7, 5,
     {"2012-07-12 22:30\t2012-07-13 01:30\tDevOps DC Meetup", "2012-09-11 22:30\t2012-09-12 01:30\tDevOps DC Meetup",
      "2012-11-13 23:30\t2012-11-14 02:30\tDevOps DC Meetup"},
     {}},
    // The first event's DTSTART and SUMMARY are cut off from their values
    // by empty lines; the other two sit in a second VCALENDAR.
    {"multiple.ics", 2003, 1, 12,
     {"2003-05-01\t2003-05-01\tBoxing Day", "2003-12-25\t2003-12-25\tChristmas again!"},
     {"skipped an event without a title: it has no DTSTART"}},
    {"pacific_fiji.ics", 2014, 8, 1, {"2014-08-28 20:00\t2014-08-28 20:00\tan event with a custom tz name"}, {}},
    {"recurrence.ics", 1996, 4, 4, Daily("A recurring event with exdates"), {}},
    // Tuesdays at 10:00 in Vienna (08:00 UTC in summer time) from 27 March
    // to 3 July 2012, less five.
    {"recurrence.ics", 2012, 3, 5,
     Tuesdays({"2012-03-27", "2012-04-24", "2012-05-08", "2012-05-15", "2012-05-22", "2012-06-05", "2012-06-12",
               "2012-06-19", "2012-06-26", "2012-07-03"},
              "A Recurring event with multiple exdates, one per line."),
     {}},
    {"time.ics", 2024, 1, 12, {}, {}},
    {"timezone_rdate.ics", 2012, 2, 1, {"2012-02-13 09:00\t2012-02-13 09:00\t"}, {}},
    {"timezone_same_start.ics", 2017, 2, 1, {"2017-02-24 20:00\t2017-02-24 20:30\tTest 4"}, {}},
    {"timezone_same_start_and_offset.ics", 2017, 2, 1, {"2017-02-24 03:00\t2017-02-24 03:30\tthis is an event"}, {}},
    {"timezoned.ics", 2012, 2, 1, {"2012-02-13 09:00\t2012-02-17 17:00\tartsprint 2012"}, {}},
    // Weekdays at 14:00 in Zurich from Friday 28 October 2016; summer
    // time ends on the 30th.
    {"x_location.ics", 2016, 10, 1,
     {"2016-10-28 12:00\t2016-10-28 12:30\tDaily Sync", "2016-10-31 13:00\t2016-10-31 13:30\tDaily Sync"},
     {}},
};

class PythonIcalendarFiles : public ::testing::TestWithParam<TFileCase> {};

TEST_P(PythonIcalendarFiles, AgendaIsTheHandCountedOne) {
  const TFileCase& Case = GetParam();
  const std::string Text = testing_support::ReadFile(DAYLOOM_PYTHON_ICALENDAR_TESTS + Case.File);
  ASSERT_FALSE(Text.empty()) << "scripts/deps installs python3-icalendar";
  const auto Result =
      events_testing::AgendaOf(Text, "UTC", events_testing::MonthsWindow(Case.Year, Case.Month, Case.Months));
  EXPECT_EQ(Result.Lines, Case.Expected);
  EXPECT_EQ(Result.Warnings, Case.Warnings);
}

INSTANTIATE_TEST_SUITE_P(Files, PythonIcalendarFiles, ::testing::ValuesIn(Cases), [](const auto& Info) {
  std::string Name = Info.param.File.substr(0, Info.param.File.find('.')) + "_" + std::to_string(Info.param.Year);
  for (char& C : Name)
    if (!std::isalnum(static_cast<unsigned char>(C))) C = '_';
  return Name;
});

}  // namespace
