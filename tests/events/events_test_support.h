#pragma once
// What the events tests share: a calendar around some VEVENT lines, the
// window of whole months, and the agenda the reader makes of a text.

#include <string>
#include <vector>

#include "calendar/events/event_sources.h"

namespace events_testing {

// "BEGIN:VCALENDAR" ... Body ... "END:VCALENDAR", lines ending in CR LF.
// Body's lines end in "\n".
std::string Calendar(const std::string& Body);

// Months whole months from Month (1 to 12) of Year.
TEventWindow MonthsWindow(int Year, int Month, int Months = 1);

struct TReadResult {
  std::vector<std::string> Lines;  // the agenda's lines, in its order
  std::vector<std::string> Warnings;
};

// The occurrences of Text in the window, shown in Zone, as agenda lines.
TReadResult AgendaOf(const std::string& Text, const std::string& Zone, const TEventWindow& Window);

}  // namespace events_testing
