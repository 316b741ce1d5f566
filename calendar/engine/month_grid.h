#pragma once
// The month grid: six rows of seven day cells, numbered 1 to 42 row by
// row, column 1 being the first day of the week. Every calendar, HTML or
// PDF, fills its cells from GetDate and lays out its weekday row and
// weekend columns with the helpers below, so all of them agree on what a
// week start means: 0 is Monday, any other value Sunday.

#include <chrono>
#include <string>

#include "calendar/engine/calendar_options.h"
#include "calendar/engine/calendar_request.h"

// The day of the month shown in Cell ("1" to "31"), or "" for a cell
// outside the month; cells outside 1 to 42 are empty as well. Month is
// 0 = January to 11 = December. Raises EConvertError("Invalid argument to
// date encode") for a month outside 0 to 11 or when a date the grid needs
// lies outside the years 1 to 9999.
std::string GetDate(int Month, int Year, int WeekStart, int Cell);
std::string GetDate(const CalendarRequest& Request, int Cell);

// Whether the week begins on Monday (WeekStart 0).
bool IsMondayFirst(int WeekStart);

// Index into a Sunday-first day-name table (0 = Sunday) of the day shown
// in grid column Column (0 to 6 from the left).
int DayNameIndex(int WeekStart, int Column);

// Whether grid column Column (0 to 6 from the left) holds a weekend day.
bool IsWeekendColumn(int WeekStart, int Column);
// The same for the weekend days Weekend; SaturdayAndSunday gives the
// columns above.
bool IsWeekendColumn(int WeekStart, int Column, WeekdaySet Weekend);

// The date Cell stands for, also outside the month: the cells before
// day 1 count back into the month before, those after the last day on
// into the next. Raises EConvertError as GetDate does.
std::chrono::sys_days CellDate(const CalendarRequest& Request, int Cell);
