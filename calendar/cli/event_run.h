#pragma once
// The events of one run of dayloom-cli: its --events sources read in the
// display zone for the months the calendar prints, or as the agenda.

#include <string>
#include <vector>

#include "calendar/cli/calendar_run.h"
#include "calendar/cli/command_line.h"
#include "calendar/engine/calendar_request.h"
#include "calendar/events/occurrence.h"
#include "platform/keyring.h"

// The sources a run reads: with --saved-calendars the calendars ticked in
// the window's list (read from the stored settings, which are only read),
// in its order, then those of --events, each once (an address counted
// without its password). A saved address that needs a password
// (NeedsPassword, platform/address_scheme.h) takes it from Keyring; raises
// EEventSourceError naming the address when Keyring keeps none.
std::vector<std::string> EventSourcesFrom(const CliOptions& Options, const TKeyring& Keyring);

// The occurrences of Options' sources (EventSourcesFrom, passwords from
// the system's keyring) in the months Request and
// Options.Months print, shown in --timezone's zone, else the system's
// (UTC, with a warning, when the reader does not know the system's zone).
// Raises EUsageError when --timezone names no zone the reader knows,
// whether or not there are sources, and EEventSourceError for a source
// that cannot be read; the reader's warnings go to Warn. Without sources
// and --timezone nothing is loaded and the list is empty.
TEventList EventsFromOptions(const CliOptions& Options, const CalendarRequest& Request, const TWarningSink& Warn);

// The agenda's lines, "START<TAB>END<TAB>TITLE", each ending in "\n".
std::string AgendaOf(const TEventList& Events);
