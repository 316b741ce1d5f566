// The events of a run on Windows, which has no events reader yet: a
// command line that asks for events is refused.

#include "calendar/cli/event_run.h"

TEventList EventsFromOptions(const CliOptions& Options, const CalendarRequest&, const WarningSink&) {
  if (!Options.EventSources.empty() || Options.TimeZone || Options.Agenda)
    throw EUsageError("--events, --timezone and --agenda are not available on Windows yet");
  return {};
}

std::string AgendaOf(const TEventList&) { return ""; }
