// Around the changes of the clocks, beyond the recurrence table: rules
// more often than daily keep their step whatever month is shown, a
// Windows zone name that CLDR does not know is warned about once, and
// (on Linux, whose zone database keeps the past) a zone whose rules
// changed between the years shown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/events/events_test_support.h"
#include "tests/events/recurrence_table.h"

namespace {

using events_testing::AgendaOf;
using events_testing::Calendar;
using events_testing::MonthsWindow;

struct TStepCase {
  std::string Zone;  // the display zone
  std::string Length;
  std::size_t Count;
  std::string First;
  std::string Last;
};

TEST(ClockChanges, RulesMoreOftenThanDailyKeepTheirStepInLaterMonths) {
  // Every five hours from 1 January 02:30 UTC: 3,645 hours on, 31 May
  // 23:30, then 04:30 on 1 June, and so on to 30 June 23:30, whatever the
  // zone the month is shown in and however long the event lasts.
  const TStepCase Cases[] = {
      {"UTC", "", 144, "2024-06-01 04:30\t2024-06-01 04:30", "2024-06-30 23:30\t2024-06-30 23:30"},
      {"UTC", "DURATION:PT3H\n", 145, "2024-05-31 23:30\t2024-06-01 02:30", "2024-06-30 23:30\t2024-07-01 02:30"},
      {"Asia/Tokyo", "", 144, "2024-06-01 03:30\t2024-06-01 03:30", "2024-06-30 22:30\t2024-06-30 22:30"},
      {"America/New_York", "", 144, "2024-06-01 00:30\t2024-06-01 00:30", "2024-06-30 19:30\t2024-06-30 19:30"},
      {"America/New_York", "DURATION:P2DT2H\n", 154, "2024-05-29 22:30\t2024-06-01 00:30",
       "2024-06-30 19:30\t2024-07-02 21:30"},
  };
  for (const TStepCase& Case : Cases) {
    SCOPED_TRACE(Case.Zone + " " + Case.Length);
    const auto Result = AgendaOf(Calendar("BEGIN:VEVENT\nUID:h\nSUMMARY:Hourly\nDTSTART:20240101T023000Z\n" + Case.Length +
                                          "RRULE:FREQ=HOURLY;INTERVAL=5\nEND:VEVENT\n"),
                                 Case.Zone, MonthsWindow(2024, 6));
    ASSERT_EQ(Result.Lines.size(), Case.Count);
    EXPECT_EQ(Result.Lines.front(), Case.First + "\tHourly");
    EXPECT_EQ(Result.Lines.back(), Case.Last + "\tHourly");
  }
  // Every seven minutes from 1 January 00:03: 218,883 minutes on is 1
  // June 00:06; June holds 6,171 of them, 6,170 steps of 7 minutes on
  // the last is at 30 June 23:56.
  const auto Minutely = AgendaOf(Calendar("BEGIN:VEVENT\nUID:m\nSUMMARY:Minutely\nDTSTART:20240101T000300Z\n"
                                          "RRULE:FREQ=MINUTELY;INTERVAL=7\nEND:VEVENT\n"),
                                 "UTC", MonthsWindow(2024, 6));
  ASSERT_EQ(Minutely.Lines.size(), 6171u);
  EXPECT_EQ(Minutely.Lines.front(), "2024-06-01 00:06\t2024-06-01 00:06\tMinutely");
  EXPECT_EQ(Minutely.Lines.back(), "2024-06-30 23:56\t2024-06-30 23:56\tMinutely");
}

TEST(ClockChanges, AnUnknownZoneNameIsWarnedAboutOnce) {
  std::string Body;
  for (const char* Day : {"10", "11", "12"})
    Body += std::string("BEGIN:VEVENT\nUID:u") + Day + "\nSUMMARY:Somewhere\nDTSTART;TZID=Nowhere Standard Time:202409" +
            Day + "T100000\nDTEND;TZID=Nowhere Standard Time:202409" + Day + "T110000\nEND:VEVENT\n";
  const auto Result = AgendaOf(Calendar(Body), "UTC", MonthsWindow(2024, 9));
  EXPECT_EQ(Result.Lines, (std::vector<std::string>{"2024-09-10 10:00\t2024-09-10 11:00\tSomewhere",
                                                    "2024-09-11 10:00\t2024-09-11 11:00\tSomewhere",
                                                    "2024-09-12 10:00\t2024-09-12 11:00\tSomewhere"}));
  EXPECT_EQ(Result.Warnings, std::vector<std::string>{"unknown time zone \"Nowhere Standard Time\": its times are "
                                                      "taken as the display zone's"});
}

#ifndef _WIN32
// Mexico City kept summer time until 30 October 2022 (-5, then -6) and
// has had none since. Windows carries each zone's present rules only.
TEST(ClockChanges, AZoneWhoseRulesChangedKeepsEachYearsRules) {
  const std::string Text = Calendar(
      "BEGIN:VEVENT\nUID:g\nSUMMARY:Gap\nDTSTART;TZID=America/Mexico_City:20220403T023000\nEND:VEVENT\n"
      "BEGIN:VEVENT\nUID:s\nSUMMARY:Sunday\nDTSTART;TZID=Central Standard Time (Mexico):20221023T100000\n"
      "RRULE:FREQ=WEEKLY\nEND:VEVENT\n");
  struct {
    int Year, Month;
    std::vector<std::string> Expected;
  } const Cases[] = {
      // 02:30 on 3 April 2022 was skipped: read at -6.
      {2022, 4, {"2022-04-03 08:30\t2022-04-03 08:30\tGap"}},
      {2022, 10,
       {"2022-10-23 15:00\t2022-10-23 15:00\tSunday", "2022-10-30 16:00\t2022-10-30 16:00\tSunday"}},
      // The first Sunday of April 2023 would have begun summer time.
      {2023, 4,
       {"2023-04-02 16:00\t2023-04-02 16:00\tSunday", "2023-04-09 16:00\t2023-04-09 16:00\tSunday",
        "2023-04-16 16:00\t2023-04-16 16:00\tSunday", "2023-04-23 16:00\t2023-04-23 16:00\tSunday",
        "2023-04-30 16:00\t2023-04-30 16:00\tSunday"}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(std::to_string(Case.Year) + "-" + std::to_string(Case.Month));
    const auto Result = AgendaOf(Text, "UTC", MonthsWindow(Case.Year, Case.Month));
    EXPECT_EQ(Result.Lines, Case.Expected);
    EXPECT_EQ(Result.Warnings, std::vector<std::string>{});
  }
}
#endif

}  // namespace
