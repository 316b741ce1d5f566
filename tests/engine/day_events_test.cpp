// Which events a day's cell lists, and in what order.

#include "calendar/engine/day_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using std::chrono::September;
using std::chrono::year_month_day;

// Typed as a year so that the slashes build a date. A plain 2024 in front of September would be
// taken as a day of that month.
constexpr std::chrono::year Y2024{2024};

// Keeps the order EventsOfDay returns, so one comparison checks the choice of events, their order
// and their text.
std::vector<std::string> Lines(const TEventList& Events, year_month_day Day) {
  std::vector<std::string> Result;
  for (const TDayEvent& Event : EventsOfDay(Events, Day)) Result.push_back(DayEventText(Event));
  return Result;
}

// Each event is tried alone against every day from the 9th to the 16th. An all-day event includes
// its end date, while a timed event's end is exclusive: 14 September 22:00 to 15 September 00:00
// covers the 14th only, and one second more adds the 15th. A timed event of no length still counts
// on its day.
TEST(DayEventsTest, ADayListsWhatCoversIt) {
  struct Case {
    const char* Name;
    TEventOccurrence Event;
    std::vector<unsigned> Days;  // of September 2024, among the 9th to the 16th
  } const Cases[] = {
      {"one all-day event", {{2024, 9, 10}, {2024, 9, 10}, true, "A"}, {10}},
      {"three days", {{2024, 9, 10}, {2024, 9, 12}, true, "A"}, {10, 11, 12}},
      {"an hour", {{2024, 9, 10, 9}, {2024, 9, 10, 10}, false, "A"}, {10}},
      {"no time at all", {{2024, 9, 10, 9}, {2024, 9, 10, 9}, false, "A"}, {10}},
      {"at midnight, no time", {{2024, 9, 10}, {2024, 9, 10}, false, "A"}, {10}},
      {"overnight", {{2024, 9, 14, 22}, {2024, 9, 15, 2}, false, "A"}, {14, 15}},
      {"up to midnight", {{2024, 9, 14, 22}, {2024, 9, 15}, false, "A"}, {14}},
      {"a second past midnight", {{2024, 9, 14, 22}, {2024, 9, 15, 0, 0, 1}, false, "A"}, {14, 15}},
      {"from the month before", {{2024, 8, 30}, {2024, 9, 9}, true, "A"}, {9}},
      {"timed, over two nights", {{2024, 9, 11, 18}, {2024, 9, 13, 9}, false, "A"}, {11, 12, 13}},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    std::vector<unsigned> Days;
    for (unsigned Day = 9; Day <= 16; ++Day)
      if (!EventsOfDay({C.Event}, Y2024 / September / Day).empty()) Days.push_back(Day);
    EXPECT_EQ(Days, C.Days);
  }
}

// Night, Birthday and Fair keep their list order on the 10th although Fair began first; Dentist
// moves ahead of Meeting because 09:00 is before 14:05. Night shows its time only on the 9th, the
// day it starts.
TEST(DayEventsTest, AllDayAndContinuingEventsComeFirstThenTimedOnesByStart) {
  const TEventList Events{
      {{2024, 9, 9, 23}, {2024, 9, 10, 1}, false, "Night"},
      {{2024, 9, 10}, {2024, 9, 10}, true, "Birthday"},
      {{2024, 9, 10, 14, 5}, {2024, 9, 10, 15}, false, "Meeting"},
      {{2024, 9, 10, 9}, {2024, 9, 10, 10}, false, "Dentist"},
      {{2024, 9, 8}, {2024, 9, 12}, true, "Fair"},
  };
  EXPECT_EQ(Lines(Events, Y2024 / September / 10),
            (std::vector<std::string>{"Night", "Birthday", "Fair", "09:00 Dentist", "14:05 Meeting"}));
  EXPECT_EQ(Lines(Events, Y2024 / September / 9), (std::vector<std::string>{"Fair", "23:00 Night"}));
}

// Months count from 0 in the request and from 1 in the events, so 8 and 9 both mean September
// here. Raising Months from 1 to 2 is what brings in the event of 1 October.
TEST(DayEventsTest, OnlyEventsOnPrintedDaysCount) {
  CalendarRequest September2024;
  September2024.Month = 8;
  September2024.Year = 2024;
  struct Case {
    TEventOccurrence Event;
    int Months;
    bool Expected;
  } const Cases[] = {
      {{{2024, 8, 31, 22}, {2024, 9, 1}, false, "A"}, 1, false},
      {{{2024, 8, 31, 22}, {2024, 9, 1, 0, 1}, false, "A"}, 1, true},
      {{{2024, 8, 20}, {2024, 9, 1}, true, "A"}, 1, true},
      {{{2024, 10, 1}, {2024, 10, 1}, true, "A"}, 1, false},
      {{{2024, 10, 1}, {2024, 10, 1}, true, "A"}, 2, true},
      {{{2024, 9, 30, 23, 59}, {2024, 9, 30, 23, 59}, false, "A"}, 1, true},
  };
  for (const Case& C : Cases) {
    CalendarOptions Options;
    Options.Months = C.Months;
    Options.Events = {C.Event};
    EXPECT_EQ(HasEventsOnPrintedDays(September2024, Options), C.Expected)
        << C.Event.Start.Month << "-" << C.Event.Start.Day << " for " << C.Months << " months";
  }
}

}  // namespace
