#include "calendar/engine/week_numbers.h"

#include "calendar/engine/month_grid.h"

using namespace std::chrono;

IsoWeek IsoWeekOf(sys_days Date) {
  // The Thursday of the date's week decides the year; the week is then
  // counted from that year's 1 January.
  const int dayOfWeek = static_cast<int>(weekday{Date}.iso_encoding());  // 1 = Monday ... 7 = Sunday
  const sys_days thursday = Date + days{4 - dayOfWeek};
  const year isoYear = year_month_day{thursday}.year();
  const int week = static_cast<int>((thursday - sys_days{isoYear / January / 1}).count()) / 7 + 1;
  return {static_cast<int>(isoYear), week};
}

int MondayColumn(int WeekStart) { return IsMondayFirst(WeekStart) ? 0 : 1; }

int RowWeekNumber(const CalendarRequest& Request, int Row) {
  const int sundayCell = 7 * Row + 1;
  const int mondayCell = sundayCell + MondayColumn(Request.WeekStart);
  // With a Sunday start the row's Sunday belongs to the week before its
  // Monday. When that Sunday is the row's only day of the month (the
  // month's last day), the label is its week.
  const bool onlySunday =
      !IsMondayFirst(Request.WeekStart) && GetDate(Request, mondayCell).empty() && !GetDate(Request, sundayCell).empty();
  return IsoWeekOf(CellDate(Request, onlySunday ? sundayCell : mondayCell)).Week;
}

bool RowHasDays(const CalendarRequest& Request, int Row) {
  // A month's days are consecutive and fill at least four rows, so a row
  // that shows any of them shows one in its first or its last cell.
  return !GetDate(Request, 7 * Row + 1).empty() || !GetDate(Request, 7 * Row + 7).empty();
}

std::string WeekLabel(int Week) { return "W" + std::to_string(Week); }
