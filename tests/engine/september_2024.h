#pragma once
// The month of the documented examples: September 2024, whose 1st is a
// Sunday, so the two week starts lay it out very differently.

#include "calendar/engine/calendar_request.h"

inline CalendarRequest September2024(int WeekStart, bool ColorWeekends) {
  CalendarRequest request;
  request.Month = 8;
  request.Year = 2024;
  request.WeekStart = WeekStart;
  request.ColorWeekends = ColorWeekends;
  return request;
}
