#pragma once
// ISO 8601 week numbers for the rows of the month grid. A week runs from
// Monday to Sunday, and week 1 of a year is the week that holds the year's
// first Thursday; so 1 January can lie in week 52 or 53 of the year
// before, and 29 to 31 December in week 1 of the year after.

#include <chrono>
#include <string>

#include "calendar/engine/calendar_request.h"

struct IsoWeek {
  int Year;  // the year the week belongs to, not always the date's
  int Week;  // 1 to 53
  friend bool operator==(const IsoWeek&, const IsoWeek&) = default;
};

IsoWeek IsoWeekOf(std::chrono::sys_days Date);

// The grid column (0 to 6) that holds Mondays: 0 when the week starts on
// Monday, otherwise 1.
int MondayColumn(int WeekStart);

// The week number of grid row Row (0 to 5): the ISO week of the row's
// Monday, whatever the week start, so with a Sunday start the row's
// Sunday, which belongs to the week before, does not count; except a
// Sunday-start row whose only day of the month is its Sunday, which
// carries that Sunday's week. Raises EConvertError for a month the grid
// refuses.
int RowWeekNumber(const CalendarRequest& Request, int Row);

// Whether grid row Row (0 to 5) shows a day of the month; only those rows
// are labelled with their week.
bool RowHasDays(const CalendarRequest& Request, int Row);

// The label a week row carries in both documents: "W" and the number, as
// ISO 8601 writes weeks ("W1", "W53").
std::string WeekLabel(int Week);
