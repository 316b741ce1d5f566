#pragma once
// What a calendar can be asked for beyond the window's six choices: the
// PDF's paper, ISO week numbers, the days that count as the weekend, the
// number of months and the events to show. The window never sets them;
// dayloom-cli does. The default value makes exactly the window's one-month
// calendar.

#include <bitset>

#include "calendar/engine/calendar_request.h"
#include "calendar/events/occurrence.h"

// A landscape page, in points.
struct PaperSize {
  int Width = 792;
  int Height = 612;
  friend bool operator==(const PaperSize&, const PaperSize&) = default;
};

inline constexpr PaperSize LetterLandscape{792, 612};
inline constexpr PaperSize A4Landscape{842, 595};

// Days of the week; bit d stands for entry d of a day-name table,
// 0 = Sunday ... 6 = Saturday.
using WeekdaySet = std::bitset<7>;

inline constexpr WeekdaySet SaturdayAndSunday{0b1000001};

struct CalendarOptions {
  PaperSize Paper = LetterLandscape;  // the PDF's page
  bool WeekNumbers = false;           // each week row shows its ISO 8601 week
  WeekdaySet WeekendDays = SaturdayAndSunday;
  int Months = 1;  // consecutive months from the request's; below 1 counts as 1
  // Occurrences to show on their days; those outside the printed months
  // change nothing, so a calendar without any in them is byte for byte
  // one made without events.
  TEventList Events = {};
};

// The landscape page for paper WidthMm x HeightMm, either way round, as
// the locale gives it: A4 when within 3 mm of 210 x 297, otherwise Letter
// (which is also what 216 x 279 gives).
PaperSize PaperFromMillimetres(int WidthMm, int HeightMm);

// The request for the month Offset months after First's, across the
// year's end; every other choice stays First's. Offset 0 gives First
// unchanged.
CalendarRequest MonthAfter(const CalendarRequest& First, int Offset);

// How many months Options asks for: Options.Months, at least 1.
int MonthCount(const CalendarOptions& Options);
