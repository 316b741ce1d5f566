#pragma once
// The libical side of the reader: one calendar's text made into the
// occurrences of its events within a window of the display zone
// (calendar_components.cpp, and the files ical_reading.h lists).

#include <string>

#include "calendar/events/event_sources.h"
#include "platform/errors.h"

// A text that cannot be read as a calendar at all; the message says why.
class ECalendarTextError : public Exception {
 public:
  using Exception::Exception;
};

// The text held no iCalendar data at all.
class ENoCalendarData : public ECalendarTextError {
 public:
  ENoCalendarData() : ECalendarTextError("holds no iCalendar data") {}
};

// The text nests components deeper than MaxComponentDepth (component_depth.h).
class ENestedTooDeeply : public ECalendarTextError {
 public:
  ENestedTooDeeply();
};

// The occurrences of the VEVENTs in Text that overlap Window, in the
// display zone DisplayZone (a name IsKnownTimeZone accepts), unsorted.
// libical expands RRULE, RDATE and EXDATE and converts the times; the
// RECURRENCE-ID overrides and STATUS:CANCELLED are applied by the reader
// (overrides_and_exclusions.cpp). A broken event is skipped with one line
// to Warn naming it; so is an unknown TZID, whose times are then taken as
// floating. An event whose RRULE cannot be read is shown once, at its
// DTSTART, and NUL bytes are left out of their lines, each with a line
// to Warn. Raises ENoCalendarData, or ENestedTooDeeply before libical
// sees the text.
//
// A plain text is read one VEVENT at a time (calendar_pieces.h), so that
// memory stays a small multiple of the text's size.
//
// Shortcuts keep a large calendar quick. libical reads the text
// without the single events that plainly lie days outside the window
// (distant_events.h); each is checked, and should one turn out to show or
// to say something after all, the whole text is read. A plain single
// event of a text read one VEVENT at a time is read without libical's
// parser (plain_events.h). A rule with COUNT
// that repeats every few days skips the whole periods before the window
// by counting their instances instead of stepping through them, and a
// plain yearly rule is listed without libical's iterator.
TEventList OccurrencesInText(const std::string& Text, const std::string& DisplayZone, const TEventWindow& Window,
                             const TWarningSink& Warn);

// The same the long way, without these shortcuts: what OccurrencesInText
// always gives.
TEventList OccurrencesTheLongWay(const std::string& Text, const std::string& DisplayZone, const TEventWindow& Window,
                                 const TWarningSink& Warn);
