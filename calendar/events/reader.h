#pragma once
// The reader itself (read_events.cpp): IsKnownTimeZone and ReadEvents as
// libical answers them. On Linux the events module hands them out
// (events_module.h); on Windows they are linked into the program
// (linked_reader.cpp).

#include <string>

#include "calendar/events/event_sources.h"

bool IsKnownTimeZoneInReader(const std::string& Name);
TEventList ReadEventsInReader(const TEventQuery& Query, const TWarningSink& Warn);
