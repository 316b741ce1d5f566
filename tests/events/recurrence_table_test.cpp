// Calendars written for the test, each with the agenda lines counted by
// hand from RFC 5545's rules and a wall calendar of 2024 (1 September is a
// Sunday; the clocks change on 10 March in New York, on 31 March and 27
// October in Europe, on 7 April and 6 October in Sydney).

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/events/events_test_support.h"

namespace {

using events_testing::AgendaOf;
using events_testing::Calendar;
using events_testing::MonthsWindow;

struct TCalendarCase {
  std::string Name;
  std::string Zone;  // the display zone
  int Year;
  int Month;
  int Months;
  std::string Body;  // the VEVENTs (and VTIMEZONEs)
  std::vector<std::string> Expected;
};

// Test names show the case's name rather than its bytes.
void PrintTo(const TCalendarCase& Case, std::ostream* Out) { *Out << Case.Name; }

// A fixed zone of its own, half an hour off the hour, so that its times
// cannot be mistaken for any built-in zone's.
const std::string OwnZone =
    "BEGIN:VTIMEZONE\n"
    "TZID:Island Time\n"
    "BEGIN:STANDARD\n"
    "DTSTART:19700101T000000\n"
    "TZOFFSETFROM:-0330\n"
    "TZOFFSETTO:-0330\n"
    "END:STANDARD\n"
    "END:VTIMEZONE\n";

// Central Europe as a calendar program writes it out.
const std::string BerlinZone =
    "BEGIN:VTIMEZONE\n"
    "TZID:W. Europe Standard Time\n"
    "BEGIN:STANDARD\n"
    "DTSTART:16010101T030000\n"
    "TZOFFSETFROM:+0200\n"
    "TZOFFSETTO:+0100\n"
    "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\n"
    "END:STANDARD\n"
    "BEGIN:DAYLIGHT\n"
    "DTSTART:16010101T020000\n"
    "TZOFFSETFROM:+0100\n"
    "TZOFFSETTO:+0200\n"
    "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\n"
    "END:DAYLIGHT\n"
    "END:VTIMEZONE\n";

const TCalendarCase Cases[] = {
    {"WeeklyEveryOtherWeekOnTwoDays", "UTC", 2024, 9, 1,
     "BEGIN:VEVENT\nUID:a\nSUMMARY:Choir\nDTSTART:20240902T090000Z\nDTEND:20240902T100000Z\n"
     "RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,TH\nEND:VEVENT\n",
     // Weeks of 2, 16 and 30 September; 3 October is outside.
     {"2024-09-02 09:00\t2024-09-02 10:00\tChoir", "2024-09-05 09:00\t2024-09-05 10:00\tChoir",
      "2024-09-16 09:00\t2024-09-16 10:00\tChoir", "2024-09-19 09:00\t2024-09-19 10:00\tChoir",
      "2024-09-30 09:00\t2024-09-30 10:00\tChoir"}},
    {"MonthDay31SkipsShortMonths", "UTC", 2024, 2, 8,
     "BEGIN:VEVENT\nUID:b\nSUMMARY:Rent\nDTSTART;VALUE=DATE:20240131\nRRULE:FREQ=MONTHLY;BYMONTHDAY=31\nEND:VEVENT\n",
     // February to September: no 31st in February, April, June, September.
     {"2024-03-31\t2024-03-31\tRent", "2024-05-31\t2024-05-31\tRent", "2024-07-31\t2024-07-31\tRent",
      "2024-08-31\t2024-08-31\tRent"}},
    {"LastFridayOfTheMonth", "UTC", 2024, 1, 4,
     "BEGIN:VEVENT\nUID:c\nSUMMARY:Drinks\nDTSTART:20240126T180000Z\nRRULE:FREQ=MONTHLY;BYDAY=-1FR\nEND:VEVENT\n",
     {"2024-01-26 18:00\t2024-01-26 18:00\tDrinks", "2024-02-23 18:00\t2024-02-23 18:00\tDrinks",
      "2024-03-29 18:00\t2024-03-29 18:00\tDrinks", "2024-04-26 18:00\t2024-04-26 18:00\tDrinks"}},
    {"LastWorkdayBySetPosition", "UTC", 2024, 1, 6,
     "BEGIN:VEVENT\nUID:d\nSUMMARY:Payroll\nDTSTART:20240131T120000Z\nDURATION:PT30M\n"
     "RRULE:FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1\nEND:VEVENT\n",
     {"2024-01-31 12:00\t2024-01-31 12:30\tPayroll", "2024-02-29 12:00\t2024-02-29 12:30\tPayroll",
      "2024-03-29 12:00\t2024-03-29 12:30\tPayroll", "2024-04-30 12:00\t2024-04-30 12:30\tPayroll",
      "2024-05-31 12:00\t2024-05-31 12:30\tPayroll", "2024-06-28 12:00\t2024-06-28 12:30\tPayroll"}},
    {"CountEndsTheSeriesAcrossTheMonthsEdge", "UTC", 2024, 9, 1,
     "BEGIN:VEVENT\nUID:e\nSUMMARY:Camp\nDTSTART;VALUE=DATE:20240928\nRRULE:FREQ=DAILY;COUNT=5\nEND:VEVENT\n",
     {"2024-09-28\t2024-09-28\tCamp", "2024-09-29\t2024-09-29\tCamp", "2024-09-30\t2024-09-30\tCamp"}},
    {"CountIncludesExcludedInstances", "UTC", 2024, 9, 2,
     "BEGIN:VEVENT\nUID:f\nSUMMARY:Camp\nDTSTART;VALUE=DATE:20240928\nRRULE:FREQ=DAILY;COUNT=5\n"
     "EXDATE;VALUE=DATE:20240929\nEND:VEVENT\n",
     {"2024-09-28\t2024-09-28\tCamp", "2024-09-30\t2024-09-30\tCamp", "2024-10-01\t2024-10-01\tCamp",
      "2024-10-02\t2024-10-02\tCamp"}},
    {"CountLongBeforeTheWindow", "UTC", 2024, 9, 1,
     "BEGIN:VEVENT\nUID:f2\nSUMMARY:Class\nDTSTART:20230904T080000Z\nRRULE:FREQ=WEEKLY;COUNT=54\nEND:VEVENT\n",
     // 4 September 2023 and 53 Mondays after it: the last is 9 September 2024.
     {"2024-09-02 08:00\t2024-09-02 08:00\tClass", "2024-09-09 08:00\t2024-09-09 08:00\tClass"}},
    {"UntilIsInclusive", "UTC", 2024, 9, 1,
     "BEGIN:VEVENT\nUID:g\nSUMMARY:Course\nDTSTART:20240903T080000Z\nRRULE:FREQ=WEEKLY;UNTIL=20240917T080000Z\n"
     "END:VEVENT\n",
     {"2024-09-03 08:00\t2024-09-03 08:00\tCourse", "2024-09-10 08:00\t2024-09-10 08:00\tCourse",
      "2024-09-17 08:00\t2024-09-17 08:00\tCourse"}},
    {"UntilOfASeriesThatBeganYearsBefore", "UTC", 2024, 9, 1,
     "BEGIN:VEVENT\nUID:h\nSUMMARY:Course\nDTSTART:20200107T080000Z\nRRULE:FREQ=WEEKLY;UNTIL=20240917T235959Z\n"
     "END:VEVENT\n",
     {"2024-09-03 08:00\t2024-09-03 08:00\tCourse", "2024-09-10 08:00\t2024-09-10 08:00\tCourse",
      "2024-09-17 08:00\t2024-09-17 08:00\tCourse"}},
    {"UntilBeforeTheWindow", "UTC", 2024, 9, 1,
     "BEGIN:VEVENT\nUID:h2\nSUMMARY:Over\nDTSTART:20200107T080000Z\nRRULE:FREQ=DAILY;UNTIL=20240831T080000Z\n"
     "END:VEVENT\n",
     {}},
    {"ExcludedDate", "UTC", 2024, 9, 1,
     "BEGIN:VEVENT\nUID:i\nSUMMARY:Football\nDTSTART:20240802T170000Z\nDTEND:20240802T183000Z\n"
     "RRULE:FREQ=WEEKLY\nEXDATE:20240913T170000Z\nEND:VEVENT\n",
     {"2024-09-06 17:00\t2024-09-06 18:30\tFootball", "2024-09-20 17:00\t2024-09-20 18:30\tFootball",
      "2024-09-27 17:00\t2024-09-27 18:30\tFootball"}},
    {"ExcludedDatesInTheEventsZone", "Europe/Berlin", 2024, 9, 1,
     "BEGIN:VEVENT\nUID:i2\nSUMMARY:Yoga\nDTSTART;TZID=Europe/Berlin:20240903T190000\n"
     "RRULE:FREQ=WEEKLY\nEXDATE;TZID=Europe/Berlin:20240910T190000,20240924T190000\nEND:VEVENT\n",
     {"2024-09-03 19:00\t2024-09-03 19:00\tYoga", "2024-09-17 19:00\t2024-09-17 19:00\tYoga"}},
    {"AddedDates", "UTC", 2024, 9, 1,
     "BEGIN:VEVENT\nUID:j\nSUMMARY:Review\nDTSTART:20240904T100000Z\nDTEND:20240904T103000Z\n"
     "RDATE:20240911T100000Z,20240925T150000Z\nEND:VEVENT\n",
     {"2024-09-04 10:00\t2024-09-04 10:30\tReview", "2024-09-11 10:00\t2024-09-11 10:30\tReview",
      "2024-09-25 15:00\t2024-09-25 15:30\tReview"}},
    {"AddedPeriodKeepsItsOwnEnd", "UTC", 2024, 9, 1,
     "BEGIN:VEVENT\nUID:j2\nSUMMARY:Exam\nDTSTART:20240904T100000Z\nDTEND:20240904T110000Z\n"
     "RDATE;VALUE=PERIOD:20240918T090000Z/20240918T120000Z\nEND:VEVENT\n",
     {"2024-09-04 10:00\t2024-09-04 11:00\tExam", "2024-09-18 09:00\t2024-09-18 12:00\tExam"}},
    {"MovedAndCancelledInstances", "UTC", 2024, 9, 1,
     "BEGIN:VEVENT\nUID:k\nSUMMARY:Standup\nDTSTART:20240904T100000Z\nDTEND:20240904T110000Z\nRRULE:FREQ=WEEKLY\n"
     "END:VEVENT\n"
     "BEGIN:VEVENT\nUID:k\nRECURRENCE-ID:20240918T100000Z\nSUMMARY:Standup (moved)\n"
     "DTSTART:20240919T140000Z\nDTEND:20240919T150000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:k\nRECURRENCE-ID:20240911T100000Z\nSUMMARY:Standup\nSTATUS:CANCELLED\n"
     "DTSTART:20240911T100000Z\nDTEND:20240911T110000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:k\nRECURRENCE-ID:20241002T100000Z\nSUMMARY:Standup (early)\n"
     "DTSTART:20240930T100000Z\nDTEND:20240930T110000Z\nEND:VEVENT\n",
     {"2024-09-04 10:00\t2024-09-04 11:00\tStandup", "2024-09-19 14:00\t2024-09-19 15:00\tStandup (moved)",
      "2024-09-25 10:00\t2024-09-25 11:00\tStandup", "2024-09-30 10:00\t2024-09-30 11:00\tStandup (early)"}},
    {"InstanceMovedOutOfTheMonth", "UTC", 2024, 9, 1,
     "BEGIN:VEVENT\nUID:k2\nSUMMARY:Sync\nDTSTART:20240923T090000Z\nRRULE:FREQ=WEEKLY;COUNT=2\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:k2\nRECURRENCE-ID:20240930T090000Z\nSUMMARY:Sync\nDTSTART:20241001T090000Z\n"
     "END:VEVENT\n",
     {"2024-09-23 09:00\t2024-09-23 09:00\tSync"}},
    {"CancelledEvent", "UTC", 2024, 9, 1,
     "BEGIN:VEVENT\nUID:l\nSUMMARY:Party\nSTATUS:CANCELLED\nDTSTART:20240914T200000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:l2\nSUMMARY:Picnic\nSTATUS:CONFIRMED\nDTSTART:20240914T120000Z\nEND:VEVENT\n",
     {"2024-09-14 12:00\t2024-09-14 12:00\tPicnic"}},
    {"EuropeanClocksGoBackUnderAWeeklyEvent", "UTC", 2024, 10, 2,
     "BEGIN:VEVENT\nUID:m\nSUMMARY:Brunch\nDTSTART;TZID=Europe/Berlin:20241013T090000\n"
     "DTEND;TZID=Europe/Berlin:20241013T110000\nRRULE:FREQ=WEEKLY;COUNT=4\nEND:VEVENT\n",
     {"2024-10-13 07:00\t2024-10-13 09:00\tBrunch", "2024-10-20 07:00\t2024-10-20 09:00\tBrunch",
      "2024-10-27 08:00\t2024-10-27 10:00\tBrunch", "2024-11-03 08:00\t2024-11-03 10:00\tBrunch"}},
    {"EuropeanClocksInTheEventsOwnZone", "UTC", 2024, 10, 2,
     BerlinZone + "BEGIN:VEVENT\nUID:m2\nSUMMARY:Brunch\nDTSTART;TZID=W. Europe Standard Time:20241020T090000\n"
                  "RRULE:FREQ=WEEKLY;COUNT=2\nEND:VEVENT\n",
     {"2024-10-20 07:00\t2024-10-20 07:00\tBrunch", "2024-10-27 08:00\t2024-10-27 08:00\tBrunch"}},
    {"WallClockStaysInTheEventsZone", "Europe/Berlin", 2024, 10, 1,
     "BEGIN:VEVENT\nUID:m3\nSUMMARY:Brunch\nDTSTART;TZID=Europe/Berlin:20241020T090000\n"
     "RRULE:FREQ=WEEKLY;COUNT=2\nEND:VEVENT\n",
     {"2024-10-20 09:00\t2024-10-20 09:00\tBrunch", "2024-10-27 09:00\t2024-10-27 09:00\tBrunch"}},
    {"AnEndAcrossTheChangeIsExact", "UTC", 2024, 10, 1,
     "BEGIN:VEVENT\nUID:m4\nSUMMARY:Night shift\nDTSTART;TZID=Europe/Berlin:20241026T220000\n"
     "DTEND;TZID=Europe/Berlin:20241027T060000\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:m5\nSUMMARY:Day off\nDTSTART;TZID=Europe/Berlin:20241026T120000\nDURATION:P1D\nEND:VEVENT\n",
     // 22:00 CEST is 20:00 UTC, 06:00 CET 05:00 UTC; a day on the wall
     // clock across the change is 25 hours.
     {"2024-10-26 10:00\t2024-10-27 11:00\tDay off", "2024-10-26 20:00\t2024-10-27 05:00\tNight shift"}},
    {"AmericanClocksGoForwardUnderADailyEvent", "Europe/London", 2024, 3, 1,
     "BEGIN:VEVENT\nUID:n\nSUMMARY:Call\nDTSTART;TZID=America/New_York:20240309T120000\n"
     "RRULE:FREQ=DAILY;COUNT=3\nEND:VEVENT\n",
     // London is on UTC until 31 March; New York goes from -5 to -4.
     {"2024-03-09 17:00\t2024-03-09 17:00\tCall", "2024-03-10 16:00\t2024-03-10 16:00\tCall",
      "2024-03-11 16:00\t2024-03-11 16:00\tCall"}},
    {"AustralianClocksGoForwardUnderAWeeklyEvent", "UTC", 2024, 9, 2,
     "BEGIN:VEVENT\nUID:o\nSUMMARY:Team\nDTSTART;TZID=Australia/Sydney:20240923T100000\n"
     "DTEND;TZID=Australia/Sydney:20240923T110000\nRRULE:FREQ=WEEKLY\nEND:VEVENT\n",
     // +10 until 6 October, +11 after.
     {"2024-09-23 00:00\t2024-09-23 01:00\tTeam", "2024-09-30 00:00\t2024-09-30 01:00\tTeam",
      "2024-10-06 23:00\t2024-10-07 00:00\tTeam", "2024-10-13 23:00\t2024-10-14 00:00\tTeam",
      "2024-10-20 23:00\t2024-10-21 00:00\tTeam", "2024-10-27 23:00\t2024-10-28 00:00\tTeam"}},
    {"AustralianClocksGoBack", "Australia/Sydney", 2024, 4, 1,
     "BEGIN:VEVENT\nUID:o2\nSUMMARY:Standup\nDTSTART:20240405T230000Z\nRRULE:FREQ=DAILY;COUNT=3\nEND:VEVENT\n",
     // 23:00 UTC is 10:00 the next day at +11, 09:00 from 7 April at +10.
     {"2024-04-06 10:00\t2024-04-06 10:00\tStandup", "2024-04-07 09:00\t2024-04-07 09:00\tStandup",
      "2024-04-08 09:00\t2024-04-08 09:00\tStandup"}},
    {"FloatingUtcAndOwnZone", "Asia/Tokyo", 2024, 9, 1,
     OwnZone + "BEGIN:VEVENT\nUID:p1\nSUMMARY:Floating\nDTSTART:20240910T090000\nEND:VEVENT\n"
               "BEGIN:VEVENT\nUID:p2\nSUMMARY:Utc\nDTSTART:20240910T090000Z\nEND:VEVENT\n"
               "BEGIN:VEVENT\nUID:p3\nSUMMARY:Island\nDTSTART;TZID=Island Time:20240910T090000\nEND:VEVENT\n",
     // Tokyo is +9: 09:00 UTC is 18:00; 09:00 at -3:30 is 12:30 UTC, 21:30.
     {"2024-09-10 09:00\t2024-09-10 09:00\tFloating", "2024-09-10 18:00\t2024-09-10 18:00\tUtc",
      "2024-09-10 21:30\t2024-09-10 21:30\tIsland"}},
    {"AllDayMultiDayAndOvernight", "Europe/Berlin", 2024, 9, 1,
     "BEGIN:VEVENT\nUID:q1\nSUMMARY:Birthday\nDTSTART;VALUE=DATE:20240910\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:q2\nSUMMARY:Fair\nDTSTART;VALUE=DATE:20240910\nDTEND;VALUE=DATE:20240913\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:q3\nSUMMARY:Trip\nDTSTART;VALUE=DATE:20240920\nDURATION:P2D\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:q4\nSUMMARY:Party\nDTSTART:20240914T220000\nDTEND:20240915T020000\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:q5\nSUMMARY:Dentist\nDTSTART:20240910T090000\nDTEND:20240910T094500\nEND:VEVENT\n",
     {"2024-09-10\t2024-09-10\tBirthday", "2024-09-10\t2024-09-12\tFair", "2024-09-10 09:00\t2024-09-10 09:45\tDentist",
      "2024-09-14 22:00\t2024-09-15 02:00\tParty", "2024-09-20\t2024-09-21\tTrip"}},
    {"AcrossTheMonthsEdges", "Europe/Berlin", 2024, 9, 1,
     "BEGIN:VEVENT\nUID:r1\nSUMMARY:Holiday\nDTSTART;VALUE=DATE:20240830\nDTEND;VALUE=DATE:20240903\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:r2\nSUMMARY:Late\nDTSTART:20240930T230000\nDTEND:20241001T010000\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:r3\nSUMMARY:Ends at midnight\nDTSTART:20240831T220000\nDTEND:20240901T000000\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:r4\nSUMMARY:August\nDTSTART;VALUE=DATE:20240831\nDTEND;VALUE=DATE:20240901\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:r5\nSUMMARY:October\nDTSTART;VALUE=DATE:20241001\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:r6\nSUMMARY:Midnight\nDTSTART:20240901T000000\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:r7\nSUMMARY:Next midnight\nDTSTART:20241001T000000\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:r8\nSUMMARY:Utc late\nDTSTART:20240930T223000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:r9\nSUMMARY:Utc early\nDTSTART:20240831T223000Z\nEND:VEVENT\n",
     // Berlin is +2: 22:30 UTC on 31 August is 00:30 on 1 September.
     {"2024-08-30\t2024-09-02\tHoliday", "2024-09-01 00:00\t2024-09-01 00:00\tMidnight",
      "2024-09-01 00:30\t2024-09-01 00:30\tUtc early", "2024-09-30 23:00\t2024-10-01 01:00\tLate"}},
};

class RecurrenceTable : public ::testing::TestWithParam<TCalendarCase> {};

TEST_P(RecurrenceTable, AgendaIsTheHandCountedOne) {
  const TCalendarCase& Case = GetParam();
  const auto Result = AgendaOf(Calendar(Case.Body), Case.Zone, MonthsWindow(Case.Year, Case.Month, Case.Months));
  EXPECT_EQ(Result.Lines, Case.Expected);
  EXPECT_EQ(Result.Warnings, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Calendars, RecurrenceTable, ::testing::ValuesIn(Cases),
                         [](const auto& Info) { return Info.param.Name; });

}  // namespace

namespace {

TEST(RecurrenceLimit, ARuleThatRunsOnIsCutShortWithAWarning) {
  // A second at a time from 1 September: the cap of 100,000 steps comes
  // on 2 September, long before COUNT.
  const auto Result = AgendaOf(Calendar("BEGIN:VEVENT\nUID:s\nSUMMARY:Tick\nDTSTART:20240901T000000Z\n"
                                        "RRULE:FREQ=SECONDLY;COUNT=150000\nEND:VEVENT\n"),
                               "UTC", MonthsWindow(2024, 9));
  ASSERT_EQ(Result.Lines.size(), 100000u);
  EXPECT_EQ(Result.Lines.front(), "2024-09-01 00:00\t2024-09-01 00:00\tTick");
  // 99,999 seconds after midnight is 27:46:39.
  EXPECT_EQ(Result.Lines.back(), "2024-09-02 03:46\t2024-09-02 03:46\tTick");
  EXPECT_EQ(Result.Warnings,
            std::vector<std::string>{"stopped the rule of the event \"Tick\" (UID s) after 100000 occurrences"});
}

}  // namespace

namespace {

TEST(RecurrenceLimit, RulesMoreOftenThanDailyWithFiltersAreNotExpanded) {
  // Each would keep libical searching for minutes: their filters never
  // match. A rule more often than daily without filters is expanded.
  for (const std::string Rule : {"FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30", "FREQ=MINUTELY;INTERVAL=60;BYMINUTE=30",
                                 "FREQ=HOURLY;BYYEARDAY=366;BYMONTH=1"}) {
    SCOPED_TRACE(Rule);
    const auto Result = AgendaOf(Calendar("BEGIN:VEVENT\nUID:n\nSUMMARY:Never\nDTSTART:20240901T000000Z\nRRULE:" + Rule +
                                          "\nEND:VEVENT\n"),
                                 "UTC", MonthsWindow(2024, 9));
    EXPECT_EQ(Result.Lines, std::vector<std::string>{});
    EXPECT_EQ(Result.Warnings, std::vector<std::string>{"skipped the event \"Never\" (UID n): its RRULE repeats more "
                                                        "often than daily with BY parts, which are not expanded"});
  }
  const auto Hourly = AgendaOf(Calendar("BEGIN:VEVENT\nUID:h\nSUMMARY:Hourly\nDTSTART:20240930T200000Z\n"
                                        "RRULE:FREQ=HOURLY;INTERVAL=2\nEND:VEVENT\n"),
                               "UTC", MonthsWindow(2024, 9));
  EXPECT_EQ(Hourly.Lines, (std::vector<std::string>{"2024-09-30 20:00\t2024-09-30 20:00\tHourly",
                                                    "2024-09-30 22:00\t2024-09-30 22:00\tHourly"}));
}

}  // namespace
