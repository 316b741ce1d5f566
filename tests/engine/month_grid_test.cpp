/*
 * Checks how a month is laid out on a grid of six weeks: which cell holds which day, which day
 * name heads a column and which columns are weekend. Cells count from 1 to 42, row by row, and
 * columns from 0 to 6. ExpectMonth is the shared check of a whole month; a table of edge cases and
 * a sweep over two centuries both feed it the cells where day 1 and the last day belong. The other
 * tests cover dates out of range, the week-start rule, other weekends and the real dates behind
 * the empty cells.
 */
#include "calendar/engine/month_grid.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/errors.h"

namespace {

// Codes for the first day of the week, not day numbers: the day-name index has Sunday at 0 and
// Monday at 1.
constexpr int Monday = 0;
constexpr int Sunday = 1;

// Checks all 42 cells, and a few outside them, against the cells that
// should hold day 1 and the last day.
void ExpectMonth(int Month, int Year, int WeekStart, int FirstCell, int LastCell) {
  // Both cells are included: 7 to 36 gives 30 days.
  const int length = LastCell - FirstCell + 1;
  // Cell numbers off the grid give an empty text, not an error. The two int limits would show
  // arithmetic that overflows before the range is tested.
  for (int cell : {INT_MIN, -1, 0, 43, 100, INT_MAX})
    EXPECT_EQ(GetDate(Month, Year, WeekStart, cell), "") << "cell " << cell;
  for (int cell = 1; cell <= 42; ++cell) {
    // With FirstCell 7, cell 7 holds "1" and cell 36 holds "30"; the cells before and after are
    // empty.
    const std::string expected =
        cell >= FirstCell && cell < FirstCell + length ? std::to_string(cell - FirstCell + 1) : "";
    // A mismatch leaves only this function, not the calling test, so a caller in a loop has to ask
    // HasFatalFailure.
    ASSERT_EQ(GetDate(Month, Year, WeekStart, cell), expected)
        << "month " << Month << " of " << Year << ", week start " << WeekStart << ", cell " << cell;
  }
}

struct EdgeMonth {
  const char* Name;
  int Month;  // 0 = January
  int Year;
  int WeekStart;
  int FirstCell;
  int LastCell;
};

// The cells follow from the weekday of day 1 and the length. March 2020 from Monday starts in the
// last column, cell 7, and its 31 days reach cell 37, so even the longest case leaves the end of
// row 6 empty.
TEST(MonthGridTest, EdgeMonths) {
  const EdgeMonth cases[] = {
      {"September 2024 from Monday: day 1 alone in the Sunday column", 8, 2024, Monday, 7, 36},
      {"September 2024 from Sunday: row 6 empty", 8, 2024, Sunday, 1, 30},
      {"February 2024, leap year, from Sunday", 1, 2024, Sunday, 5, 33},
      {"February 2024, leap year, from Monday", 1, 2024, Monday, 4, 32},
      {"February 1900, not a leap year", 1, 1900, Monday, 4, 31},
      {"February 2000, leap year", 1, 2000, Sunday, 3, 31},
      {"December 2100 from Monday, length from January 2101", 11, 2100, Monday, 3, 33},
      {"December 2100 from Sunday", 11, 2100, Sunday, 4, 34},
      {"January 1900 from Monday", 0, 1900, Monday, 1, 31},
      {"January 1900 from Sunday", 0, 1900, Sunday, 2, 32},
      {"March 2020 from Monday: the most cells any month uses", 2, 2020, Monday, 7, 37},
      {"February 2015 from Sunday: rows 5 and 6 empty", 1, 2015, Sunday, 1, 28},
  };
  for (const EdgeMonth& c : cases) {
    SCOPED_TRACE(c.Name);
    ExpectMonth(c.Month, c.Year, c.WeekStart, c.FirstCell, c.LastCell);
  }
}

// Every month a user can choose, against a count of days from Monday
// 1 January 1900 that shares nothing with the code under test.
TEST(MonthGridTest, EveryMonthFrom1900To2100MatchesADayCount) {
  int daysSince1900 = 0;  // days from 1 January 1900 to day 1 of the month
  for (int year = 1900; year <= 2100; ++year) {
    // The Gregorian rule: 1900 and 2100 are common years, 2000 is a leap year.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int lengths[12] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 0; month < 12; ++month) {
      // Day 0 of the count is a Monday, so the remainder by 7 is the weekday.
      const int daysFromMonday = daysSince1900 % 7;  // 0 = Monday ... 6 = Sunday
      const int mondayFirstCell = daysFromMonday + 1;
      // A Sunday start moves each weekday one column to the right, and Sunday itself wraps to the
      // first. A Monday, 0, gives cell 2; a Sunday, 6, gives cell 1.
      const int sundayFirstCell = (daysFromMonday + 1) % 7 + 1;
      ExpectMonth(month, year, Monday, mondayFirstCell, mondayFirstCell + lengths[month] - 1);
      ExpectMonth(month, year, Sunday, sundayFirstCell, sundayFirstCell + lengths[month] - 1);
      // Once the count and the grid disagree, later months would most likely repeat the failure,
      // so the sweep ends at the first.
      if (HasFatalFailure()) return;
      // Added only after both checks, since the count must stand at day 1 of the month being
      // checked.
      daysSince1900 += lengths[month];
    }
  }
}

// Only 0 means Monday. Other values, negative ones included, must behave like Sunday in the cells,
// the names and the weekend columns alike.
TEST(MonthGridTest, AnyWeekStartButZeroIsASundayStart) {
  for (int weekStart : {2, 7, -1, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(weekStart);
    ExpectMonth(8, 2024, weekStart, 1, 30);
    EXPECT_FALSE(IsMondayFirst(weekStart));
    for (int column = 0; column < 7; ++column) {
      EXPECT_EQ(DayNameIndex(weekStart, column), DayNameIndex(Sunday, column));
      EXPECT_EQ(IsWeekendColumn(weekStart, column), IsWeekendColumn(Sunday, column));
    }
  }
}

TEST(MonthGridTest, RequestOverloadReadsMonthYearAndWeekStart) {
  CalendarRequest request;
  request.Month = 2;
  request.Year = 2020;
  request.WeekStart = Monday;
  EXPECT_EQ(GetDate(request, 7), "1");
  EXPECT_EQ(GetDate(request, 37), "31");
  // 1 March 2020 was a Sunday, so day 1 moves from cell 7 to cell 1. This shows that the week
  // start is read from the request.
  request.WeekStart = Sunday;
  EXPECT_EQ(GetDate(request, 1), "1");
}

struct BadDate {
  int Month;
  int Year;
};

// Months run from 0 to 11 and years from 1 to 9999. December 9999 fails although the month itself
// is in range, because its length is taken from the first day of the next month.
TEST(MonthGridTest, DatesOutsideTheCalendarAreConvertErrors) {
  const BadDate cases[] = {
      {-1, 2024}, {12, 2024}, {INT_MIN, 2024}, {INT_MAX, 2024},
      {0, 0},     {0, -5},    {0, 10000},      {0, INT_MAX},
      {11, 9999},  // needs 1 January 10000 for its length
  };
  for (const BadDate& c : cases) {
    try {
      GetDate(c.Month, c.Year, Monday, 1);
      // Reached only when GetDate returns. An exception of another type passes the catch below and
      // fails the test through the framework.
      ADD_FAILURE() << "no error for month " << c.Month << " of " << c.Year;
    } catch (const EConvertError& e) {
      EXPECT_STREQ(e.what(), "Invalid argument to date encode");
    }
  }
}

TEST(MonthGridTest, TheFirstAndLastMonthsOfTheDateRangeWork) {
  // 1 January 1 was a Monday in the proleptic Gregorian calendar;
  // 1 November 9999 a Monday as well.
  ExpectMonth(0, 1, Monday, 1, 31);
  ExpectMonth(10, 9999, Monday, 1, 30);
}

struct ColumnCase {
  int WeekStart;
  int Column;
  int DayName;  // 0 = Sunday
  bool Weekend;
};

// From Monday, column 0 is day 1 and column 6 wraps to day 0, Sunday. The weekend is then columns
// 5 and 6, but from Sunday it is the two outer columns, 0 and 6.
TEST(MonthGridTest, ColumnsNameTheirDaysAndMarkTheWeekend) {
  const ColumnCase cases[] = {
      {Monday, 0, 1, false}, {Monday, 1, 2, false}, {Monday, 2, 3, false}, {Monday, 3, 4, false},
      {Monday, 4, 5, false}, {Monday, 5, 6, true},  {Monday, 6, 0, true},  {Sunday, 0, 0, true},
      {Sunday, 1, 1, false}, {Sunday, 2, 2, false}, {Sunday, 3, 3, false}, {Sunday, 4, 4, false},
      {Sunday, 5, 5, false}, {Sunday, 6, 6, true},
  };
  for (const ColumnCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "week start " << c.WeekStart << ", column " << c.Column);
    EXPECT_EQ(DayNameIndex(c.WeekStart, c.Column), c.DayName);
    EXPECT_EQ(IsWeekendColumn(c.WeekStart, c.Column), c.Weekend);
  }
  EXPECT_TRUE(IsMondayFirst(Monday));
  EXPECT_FALSE(IsMondayFirst(Sunday));
}

// Any set of weekend days lands in the columns of those days, whatever
// the week start; Saturday and Sunday are the two-column rule above.
TEST(MonthGridTest, AnyWeekendMarksTheColumnsOfItsDays) {
  // Bit 0 is Sunday and bit 6 Saturday, so bits 5 and 6 are Friday and Saturday.
  const WeekdaySet fridaySaturday{0b1100000};
  struct Case {
    const char* Name;
    int WeekStart;
    WeekdaySet Weekend;
    std::string Columns;  // "x" for a weekend column, "." for another
  } const cases[] = {
      {"Friday and Saturday from Monday", Monday, fridaySaturday, "....xx."},
      {"Friday and Saturday from Sunday", Sunday, fridaySaturday, ".....xx"},
      {"Sunday alone from Monday", Monday, WeekdaySet{0b0000001}, "......x"},
      {"Sunday alone from Sunday", Sunday, WeekdaySet{0b0000001}, "x......"},
      {"no day", Monday, WeekdaySet{}, "......."},
      {"every day", Sunday, WeekdaySet{0b1111111}, "xxxxxxx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::string columns;
    // The call takes the column and turns it into a day before testing the set: Friday, bit 5, is
    // column 4 from Monday and column 5 from Sunday.
    for (int column = 0; column < 7; ++column) columns += IsWeekendColumn(c.WeekStart, column, c.Weekend) ? 'x' : '.';
    EXPECT_EQ(columns, c.Columns);
  }
  // Columns -1 and 7 lie outside the week. The check asks only that both overloads agree there,
  // not what they answer.
  for (int weekStart : {Monday, Sunday, 2, -1})
    for (int column = -1; column <= 7; ++column)
      EXPECT_EQ(IsWeekendColumn(weekStart, column, SaturdayAndSunday), IsWeekendColumn(weekStart, column))
          << "week start " << weekStart << ", column " << column;
}

// GetDate leaves these cells empty, while CellDate counts on from day 1. With 1 September in cell
// 7, cell 1 is six days earlier, 26 August, and cell 42 is 35 days later, 6 October.
TEST(MonthGridTest, CellsOutsideTheMonthStandForTheDaysAround) {
  using namespace std::chrono;
  CalendarRequest september;
  september.Month = 8;
  september.Year = 2024;
  september.WeekStart = Monday;
  EXPECT_EQ(CellDate(september, 1), sys_days{2024y / August / 26});
  EXPECT_EQ(CellDate(september, 7), sys_days{2024y / September / 1});
  EXPECT_EQ(CellDate(september, 42), sys_days{2024y / October / 6});
  september.WeekStart = Sunday;
  EXPECT_EQ(CellDate(september, 1), sys_days{2024y / September / 1});
  // Month 12 is one past December and throws; it does not roll over into the next year.
  september.Month = 12;
  EXPECT_THROW(CellDate(september, 1), EConvertError);
}

}  // namespace
