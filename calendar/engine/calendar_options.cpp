#include "calendar/engine/calendar_options.h"

#include <algorithm>
#include <cstdlib>

PaperSize PaperFromMillimetres(int WidthMm, int HeightMm) {
  const int shorter = std::min(WidthMm, HeightMm);
  const int longer = std::max(WidthMm, HeightMm);
  // glibc gives whole millimetres; A4 is 210 x 297, Letter 215.9 x 279.4.
  constexpr int Slack = 3;
  if (std::abs(shorter - 210) <= Slack && std::abs(longer - 297) <= Slack) return A4Landscape;
  return LetterLandscape;
}

CalendarRequest MonthAfter(const CalendarRequest& First, int Offset) {
  // First itself as it is, so that a month the grid refuses stays refused.
  if (Offset == 0) return First;
  CalendarRequest Request = First;
  const int months = First.Month + Offset;
  Request.Month = months % 12;
  Request.Year = First.Year + months / 12;
  return Request;
}

int MonthCount(const CalendarOptions& Options) { return std::max(1, Options.Months); }
