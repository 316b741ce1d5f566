/*
 * Places a month on the grid by working out which cell holds day 1 and counting days from there.
 * GetDate and CellDate both take that cell from FirstDayCell, so a cell's number and its date
 * agree. FirstOfMonth throws for an unsupported month before a cell is worked out.
 */
#include "calendar/engine/month_grid.h"

#include <chrono>

#include "platform/errors.h"

namespace {

using std::chrono::sys_days;

// The day number of the first day of month Month (0 = January) of Year,
// refusing the dates the platform's date type cannot hold.
sys_days FirstOfMonth(int Year, int Month) {
  if (Year < 1 || Year > 9999 || Month < 0 || Month > 11)
    throw EConvertError("Invalid argument to date encode");
  return sys_days{std::chrono::year{Year} / std::chrono::month{static_cast<unsigned>(Month + 1)} / 1};
}

// 1 = Sunday ... 7 = Saturday.
int WeekdayNumber(sys_days Date) {
  return static_cast<int>(std::chrono::weekday{Date}.c_encoding()) + 1;
}

// The cell that shows day 1 of the month starting on First.
int FirstDayCell(sys_days First, int WeekStart) {
  // A month starting on Wednesday has weekday 4: day 1 sits in cell 4 with Sunday first, in cell 3
  // with Monday first.
  const int weekday = WeekdayNumber(First);
  if (IsMondayFirst(WeekStart)) return weekday == 1 ? 7 : weekday - 1;
  return weekday;
}

}  // namespace

std::string GetDate(int Month, int Year, int WeekStart, int Cell) {
  const sys_days first = FirstOfMonth(Year, Month);
  const int firstDayCell = FirstDayCell(first, WeekStart);
  // The length is the distance to the next month's first day, so December 9999 is refused: it
  // would need January 10000.
  const sys_days next = Month < 11 ? FirstOfMonth(Year, Month + 1) : FirstOfMonth(Year + 1, 0);
  const int length = static_cast<int>((next - first).count());

  if (Cell < firstDayCell || Cell >= firstDayCell + length) return "";
  return std::to_string(Cell - firstDayCell + 1);
}

std::string GetDate(const CalendarRequest& Request, int Cell) {
  return GetDate(Request.Month, Request.Year, Request.WeekStart, Cell);
}

bool IsMondayFirst(int WeekStart) { return WeekStart == 0; }

int DayNameIndex(int WeekStart, int Column) {
  return IsMondayFirst(WeekStart) ? (Column + 1) % 7 : Column;
}

bool IsWeekendColumn(int WeekStart, int Column) {
  return IsMondayFirst(WeekStart) ? Column == 5 || Column == 6 : Column == 0 || Column == 6;
}

bool IsWeekendColumn(int WeekStart, int Column, WeekdaySet Weekend) {
  // Checked first because DayNameIndex would wrap column 7 to Monday in a Monday-first week.
  if (Column < 0 || Column > 6) return false;
  return Weekend.test(static_cast<std::size_t>(DayNameIndex(WeekStart, Column)));
}

sys_days CellDate(const CalendarRequest& Request, int Cell) {
  const sys_days first = FirstOfMonth(Request.Year, Request.Month);
  // With day 1 in cell 7, cell 1 lies six days before it.
  return first + std::chrono::days{Cell - FirstDayCell(first, Request.WeekStart)};
}
