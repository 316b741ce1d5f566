// ISO 8601 week numbers of the grid's rows: the year-boundary cases, and
// every row of every month from 1900 to 2100 with both week starts
// against a count kept apart from the code under test.

#include "calendar/engine/week_numbers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/errors.h"

namespace {

using namespace std::chrono;

constexpr int Monday = 0;
constexpr int Sunday = 1;

CalendarRequest MonthOf(int Month, int Year, int WeekStart) {
  CalendarRequest request;
  request.Month = Month;
  request.Year = Year;
  request.WeekStart = WeekStart;
  return request;
}

TEST(WeekNumbersTest, DatesAtTheYearsEdges) {
  struct Case {
    year_month_day Date;
    IsoWeek Expected;
  } const cases[] = {
      {2026y / December / 31, {2026, 53}},  // a Thursday: 2026 has 53 weeks
      {2027y / January / 1, {2026, 53}},    // Friday
      {2027y / January / 3, {2026, 53}},    // Sunday
      {2027y / January / 4, {2027, 1}},     // Monday
      {2021y / January / 1, {2020, 53}},
      {2022y / January / 1, {2021, 52}},    // Saturday
      {2023y / January / 1, {2022, 52}},    // Sunday
      {2000y / January / 1, {1999, 52}},
      {2016y / January / 3, {2015, 53}},
      {2024y / December / 30, {2025, 1}},   // Monday
      {2024y / December / 31, {2025, 1}},   // Tuesday
      {2025y / December / 29, {2026, 1}},
      {2019y / December / 30, {2020, 1}},
      {2020y / January / 1, {2020, 1}},     // Wednesday
      {1900y / January / 1, {1900, 1}},     // Monday
      {1900y / December / 31, {1901, 1}},
      {2100y / January / 1, {2099, 53}},
      {2100y / December / 31, {2100, 52}},  // Friday
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.Date.year()) << "-" << static_cast<unsigned>(c.Date.month())
                                    << "-" << static_cast<unsigned>(c.Date.day()));
    EXPECT_EQ(IsoWeekOf(sys_days{c.Date}), c.Expected);
  }
}

TEST(WeekNumbersTest, RowsTakeTheirMondaysWeekUnlessTheirOnlyDayIsTheSunday) {
  struct Case {
    const char* Name;
    int Month, Year, WeekStart, Row;
    int Week;
  } const cases[] = {
      {"January 2027 from Monday: 1 January in week 53", 0, 2027, Monday, 0, 53},
      {"January 2027 from Sunday: Monday 28 December", 0, 2027, Sunday, 0, 53},
      {"January 2027 from Sunday: Sunday 31 January alone in its row, in week 4", 0, 2027, Sunday, 5, 4},
      {"May 2026 from Sunday: Sunday 31 May alone in its row, in week 22", 4, 2026, Sunday, 5, 22},
      {"August 2025 from Sunday: Sunday 31 August alone in its row, in week 35", 7, 2025, Sunday, 5, 35},
      {"December 2025 from Monday: 29 to 31 December in week 1", 11, 2025, Monday, 4, 1},
      {"December 2025 from Sunday: the row of Monday 29 December", 11, 2025, Sunday, 4, 1},
      {"January 2022 from Sunday: 1 January in week 52", 0, 2022, Sunday, 0, 52},
      {"January 2023 from Monday: Sunday 1 January in week 52", 0, 2023, Monday, 0, 52},
      {"September 2024 from Sunday: Sunday 1 September (week 35) goes with Monday 2", 8, 2024, Sunday, 0, 36},
      {"September 2024 from Monday: 1 September alone in its row", 8, 2024, Monday, 0, 35},
      {"January 1900 from Monday", 0, 1900, Monday, 0, 1},
      {"December 2100 from Monday", 11, 2100, Monday, 4, 52},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(RowWeekNumber(MonthOf(c.Month, c.Year, c.WeekStart), c.Row), c.Week);
  }
}

// The independent count: week 1 of a year begins on the Monday on or
// before its 4 January; a Monday belongs to the latest year whose week 1
// has begun.
sys_days WeekOneMonday(int Year) {
  const sys_days fourth{year{Year} / January / 4};
  return fourth - days{(weekday{fourth}.c_encoding() + 6) % 7};
}

int CountedWeek(sys_days Monday) {
  const int dateYear = static_cast<int>(year_month_day{Monday}.year());
  for (int isoYear : {dateYear + 1, dateYear, dateYear - 1})
    if (WeekOneMonday(isoYear) <= Monday) return static_cast<int>((Monday - WeekOneMonday(isoYear)).count()) / 7 + 1;
  return 0;
}

TEST(WeekNumbersTest, EveryRowFrom1900To2100MatchesAnIndependentCount) {
  for (int y = 1900; y <= 2100; ++y) {
    for (int m = 0; m < 12; ++m) {
      const sys_days first{year{y} / month{static_cast<unsigned>(m + 1)} / 1};
      const sys_days last{year{y} / month{static_cast<unsigned>(m + 1)} / std::chrono::last};
      for (int weekStart : {Monday, Sunday}) {
        const CalendarRequest request = MonthOf(m, y, weekStart);
        // Days from the first cell of row 0 to the 1st of the month.
        const unsigned lead = weekStart == Monday ? (weekday{first}.c_encoding() + 6) % 7 : weekday{first}.c_encoding();
        for (int row = 0; row < 6; ++row) {
          const sys_days rowStart = first - days{lead} + days{7 * row};
          const sys_days monday = rowStart + days{weekStart == Monday ? 0 : 1};
          // A Sunday-start row whose one day of the month is its Sunday is
          // that Sunday's week: the week of the Monday six days before it.
          const bool onlySunday = weekStart == Sunday && rowStart >= first && rowStart <= last && monday > last;
          ASSERT_EQ(RowWeekNumber(request, row), CountedWeek(onlySunday ? monday - days{7} : monday))
              << y << "-" << m + 1 << ", week start " << weekStart << ", row " << row;
          ASSERT_EQ(RowHasDays(request, row), rowStart <= last && rowStart + days{6} >= first)
              << y << "-" << m + 1 << ", week start " << weekStart << ", row " << row;
        }
      }
    }
  }
}

TEST(WeekNumbersTest, TheLabelIsWAndTheNumber) {
  EXPECT_EQ(WeekLabel(1), "W1");
  EXPECT_EQ(WeekLabel(53), "W53");
}

TEST(WeekNumbersTest, AMonthOutsideTheYearIsRefused) {
  EXPECT_THROW(RowWeekNumber(MonthOf(12, 2024, Monday), 0), EConvertError);
}

}  // namespace
