// The entry point of libdayloom-events.so.

#include "calendar/events/events_module.h"

// Returns the reader's two functions in a static table, so the pointer outlives the call.
extern "C" __attribute__((visibility("default"))) const TEventsModule* DayloomEventsModule() {
  static const TEventsModule Module{IsKnownTimeZoneInReader, ReadEventsInReader};
  return &Module;
}
