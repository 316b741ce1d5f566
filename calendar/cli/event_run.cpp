/*
 * Collects the event sources of a run and reads their occurrences for the months to be printed.
 * EventsFromOptions gets the list from EventSourcesFrom, builds a query from it and hands that to
 * the reader; AgendaOf turns such a list into text.
 */
#include "calendar/cli/event_run.h"

#include <algorithm>
#include <optional>

#include "calendar/events/agenda.h"
#include "calendar/events/document_events.h"
#include "calendar/events/event_sources.h"
#include "calendar/settings/reg.h"
#include "platform/address_scheme.h"

std::vector<std::string> EventSourcesFrom(const CliOptions& Options, const TKeyring& Keyring) {
  std::vector<std::string> Sources;
  std::vector<std::string> Taken;  // each source without its password
  const auto Add = [&](const std::string& Source) {
    // The first of two equal addresses wins and keeps its password, so a saved calendar takes
    // precedence over the same address in --events.
    std::string Bare = WithoutPasswordPart(Source);
    if (std::ranges::find(Taken, Bare) != Taken.end()) return;
    Taken.push_back(std::move(Bare));
    Sources.push_back(Source);
  };
  if (Options.SavedCalendars) {
    for (const TSavedCalendar& Calendar : TStoredSettings().SavedCalendars()) {
      // Skipped before the keyring is asked, so an unticked calendar cannot fail the run for want
      // of a password.
      if (!Calendar.Shown) continue;
      if (!NeedsPassword(Calendar.Source)) {
        Add(Calendar.Source);
        continue;
      }
      const std::optional<std::string> Password = Keyring.Find(Calendar.Source);
      if (!Password) throw EEventSourceError(Calendar.Source + ": needs a password, and no keyring keeps one for it");
      Add(WithPassword(Calendar.Source, *Password));
    }
  }
  for (const std::string& Source : Options.EventSources) Add(Source);
  return Sources;
}

TEventList EventsFromOptions(const CliOptions& Options, const CalendarRequest& Request, const TWarningSink& Warn) {
  // A time zone alone goes on, so that building the query can reject an unknown one.
  if (Options.EventSources.empty() && !Options.SavedCalendars && !Options.TimeZone) return {};
  const std::vector<std::string> Sources = EventSourcesFrom(Options, SystemKeyring());
  if (Sources.empty() && !Options.TimeZone) return {};
  TEventQuery Query;
  try {
    Query = DocumentEventsQuery({Sources, Options.TimeZone, Request.Year, Request.Month + 1, Options.Months},
                                IsKnownTimeZone, Warn);
  } catch (const EUnknownTimeZone&) {
    // As an EUsageError this ends the program with status 2 instead of 1.
    throw EUsageError("invalid value '" + *Options.TimeZone +
                      "' for --timezone: expected a time zone such as Europe/Ljubljana");
  }
  if (Query.Sources.empty()) return {};
  return ReadEvents(Query, Warn);
}

std::string AgendaOf(const TEventList& Events) { return AgendaText(Events); }
