#include "calendar/cli/event_run.h"

#include "calendar/events/agenda.h"
#include "calendar/events/document_events.h"
#include "calendar/events/event_sources.h"

TEventList EventsFromOptions(const CliOptions& Options, const CalendarRequest& Request, const TWarningSink& Warn) {
  if (Options.EventSources.empty() && !Options.TimeZone) return {};
  TEventQuery Query;
  try {
    Query = DocumentEventsQuery({Options.EventSources, Options.TimeZone, Request.Year, Request.Month + 1, Options.Months},
                                IsKnownTimeZone, Warn);
  } catch (const EUnknownTimeZone&) {
    throw EUsageError("invalid value '" + *Options.TimeZone +
                      "' for --timezone: expected a time zone such as Europe/Ljubljana");
  }
  if (Query.Sources.empty()) return {};
  return ReadEvents(Query, Warn);
}

std::string AgendaOf(const TEventList& Events) { return AgendaText(Events); }
