// IsKnownTimeZone and ReadEvents on Linux, answered by the reader's own
// module, which is loaded the first time either is asked.

#include "calendar/events/events_module.h"
#include "platform/posix/module_loader.h"

namespace {

TModuleLoader<TEventsModule> EventsModule(DAYLOOM_INSTALLED_EVENTS_MODULE, DAYLOOM_BUILT_EVENTS_MODULE,
                                          EventsModuleEntry);

}  // namespace

bool IsKnownTimeZone(const std::string& Name) { return EventsModule->IsKnownTimeZone(Name); }

TEventList ReadEvents(const TEventQuery& Query, const TWarningSink& Warn) {
  return EventsModule->ReadEvents(Query, Warn);
}
