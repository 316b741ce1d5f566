// The reader's agenda of each calendar of the recurrence table
// (recurrence_table.h) is the hand-counted one; a rule that runs on is cut
// short.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/events/events_test_support.h"
#include "tests/events/recurrence_table.h"

namespace events_testing {

// Test names show the case's name rather than its bytes.
void PrintTo(const TCalendarCase& Case, std::ostream* Out) { *Out << Case.Name; }

}  // namespace events_testing

namespace {

using events_testing::AgendaOf;
using events_testing::Calendar;
using events_testing::MonthsWindow;
using events_testing::TCalendarCase;

class RecurrenceTable : public ::testing::TestWithParam<TCalendarCase> {};

TEST_P(RecurrenceTable, AgendaIsTheHandCountedOne) {
  const TCalendarCase& Case = GetParam();
  const auto Result = AgendaOf(Calendar(Case.Body), Case.Zone, MonthsWindow(Case.Year, Case.Month, Case.Months));
  EXPECT_EQ(Result.Lines, Case.Expected);
  EXPECT_EQ(Result.Warnings, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Calendars, RecurrenceTable, ::testing::ValuesIn(events_testing::RecurrenceTableCases()),
                         [](const auto& Info) { return Info.param.Name; });
INSTANTIATE_TEST_SUITE_P(ClockChanges, RecurrenceTable, ::testing::ValuesIn(events_testing::ClockChangeCases()),
                         [](const auto& Info) { return Info.param.Name; });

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
