/*
 * Settles the zone the events are shown in and the span of days the calendar prints, then passes
 * both with the sources to ReadEvents and returns its occurrences.
 */
#include "calendar/cli/event_run.h"

#include "calendar/engine/calendar_options.h"  // MonthAfter
#include "calendar/events/agenda.h"
#include "calendar/events/event_sources.h"
#include "platform/system_time_zone.h"

namespace {

// From the first printed day to the day after the last.
TEventWindow PrintedDays(const CalendarRequest& Request, int Months) {
  // Request.Month counts from 0 and the window's months from 1. One month from December 2027
  // (Month 11) gives 1 December 2027 up to, but not including, 1 January 2028.
  const CalendarRequest After = MonthAfter(Request, Months);
  return {{Request.Year, Request.Month + 1, 1}, {After.Year, After.Month + 1, 1}};
}

std::string DisplayZone(const CliOptions& Options, const WarningSink& Warn) {
  if (Options.TimeZone) {
    if (!IsKnownTimeZone(*Options.TimeZone))
      throw EUsageError("invalid value '" + *Options.TimeZone +
                        "' for --timezone: expected a time zone such as Europe/Ljubljana");
    return *Options.TimeZone;
  }
  // A system that names no zone keeps the C library's clock in UTC too.
  const std::string System = SystemTimeZoneName();
  if (System.empty()) return "UTC";
  if (IsKnownTimeZone(System)) return System;
  // Warn may be an empty function, and calling one would throw std::bad_function_call.
  if (Warn) Warn("the system's time zone '" + System + "' is not known; events are shown in UTC");
  return "UTC";
}

}  // namespace

TEventList EventsFromOptions(const CliOptions& Options, const CalendarRequest& Request, const WarningSink& Warn) {
  if (Options.EventSources.empty() && !Options.TimeZone) return {};
  TEventQuery Query;
  Query.TimeZone = DisplayZone(Options, Warn);
  // Tested only after DisplayZone has run, so that a wrong --timezone raises even with nothing to
  // read.
  if (Options.EventSources.empty()) return {};
  Query.Sources = Options.EventSources;
  Query.Window = PrintedDays(Request, Options.Months);
  return ReadEvents(Query, Warn);
}

std::string AgendaOf(const TEventList& Events) { return AgendaText(Events); }
