// IsKnownTimeZone and ReadEvents where the reader is linked into the
// program itself: on Windows, where each program is a single file.

#include "calendar/events/reader.h"

bool IsKnownTimeZone(const std::string& Name) { return IsKnownTimeZoneInReader(Name); }

TEventList ReadEvents(const TEventQuery& Query, const TWarningSink& Warn) {
  return ReadEventsInReader(Query, Warn);
}
