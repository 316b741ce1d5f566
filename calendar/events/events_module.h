#pragma once
// On Linux the reader (libical, and libcurl for addresses) is a module of
// its own, libdayloom-events.so, loaded the first time a run asks for
// events (posix/events_module_loader.cpp): a calendar without events
// never loads those libraries. The module hands its services out through
// one C entry point.

#include <string>

#include "calendar/events/event_sources.h"
#include "calendar/events/reader.h"

struct TEventsModule {
  // As IsKnownTimeZone and ReadEvents (event_sources.h).
  bool (*IsKnownTimeZone)(const std::string& Name);
  TEventList (*ReadEvents)(const TEventQuery& Query, const TWarningSink& Warn);
};

// The module's entry point: extern "C" const TEventsModule* DayloomEventsModule().
inline constexpr char EventsModuleEntry[] = "DayloomEventsModule";
