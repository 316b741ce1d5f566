#pragma once
// The libical side of the reader: one calendar's text made into the
// occurrences of its events within a window of the display zone.

#include <functional>
#include <string>

#include "calendar/events/event_sources.h"
#include "platform/errors.h"

// The text held no iCalendar data at all.
class ENoCalendarData : public Exception {
 public:
  ENoCalendarData() : Exception("holds no iCalendar data") {}
};

// The occurrences of the VEVENTs in Text that overlap Window, in the
// display zone DisplayZone (a name IsKnownTimeZone accepts), unsorted.
// libical expands RRULE, RDATE and EXDATE and converts the times; the
// RECURRENCE-ID overrides and STATUS:CANCELLED are applied here. A
// broken event is skipped with one line to Warn naming it; so is an
// unknown TZID, whose times are then taken as floating. Raises
// ENoCalendarData.
TEventList OccurrencesInText(const std::string& Text, const std::string& DisplayZone, const TEventWindow& Window,
                             const TEventWarningSink& Warn);
