#pragma once
// Events from iCalendar sources, as the occurrences a calendar prints.
// A source is a file path, "-" for standard input, or an http://,
// https:// or webcal:// address (webcal meaning https). libical reads
// and expands them; on Linux it is loaded, with libcurl, only by a run
// that asks for events (posix/events_module_loader.cpp), on Windows it is
// linked into the program, with WinHTTP for addresses.

#include <string>
#include <utility>
#include <vector>

#include "calendar/events/occurrence.h"
#include "platform/errors.h"
#include "platform/warning_sink.h"

// The printed days, in the display zone: From (00:00) up to To (00:00 of
// the day after the last), To excluded.
struct TEventWindow {
  TEventTime From;
  TEventTime To;
};

struct TEventQuery {
  std::vector<std::string> Sources;
  std::string TimeZone;  // an IANA name IsKnownTimeZone accepts
  TEventWindow Window;
};

// A source that cannot be read or fetched, or holds no iCalendar data.
// The message names the source (an address without its password) and the
// reason: "calendar.ics: No such file or directory".
class EEventSourceError : public Exception {
 public:
  explicit EEventSourceError(const std::string& Message, std::string RefusedAddress = {})
      : Exception(Message), FRefusedAddress(std::move(RefusedAddress)) {}
  // The source, as the query gave it, whose server refused its user name
  // and password (HTTP 401), so that a password kept for it is wrong;
  // empty for any other failure.
  const std::string& RefusedAddress() const { return FRefusedAddress; }

 private:
  std::string FRefusedAddress;
};

// Whether Name ("Europe/Ljubljana", "UTC") is a time zone the reader knows.
bool IsKnownTimeZone(const std::string& Name);

// The occurrences of every source's events that overlap the window, in
// the order of ComesBefore. Events with STATUS:CANCELLED are left out, an
// event with no end lasts no time (timed) or one day (all day), and
// nothing in a calendar (attachments, addresses, alarms) is opened or
// followed. A broken event is skipped with a warning naming it. Raises
// EEventSourceError for the first source that fails; no occurrences are
// given then.
TEventList ReadEvents(const TEventQuery& Query, const TWarningSink& Warn);
