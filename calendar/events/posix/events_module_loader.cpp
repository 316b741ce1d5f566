// IsKnownTimeZone and ReadEvents on Linux, answered by the reader's own
// module, which is loaded the first time either is asked.

#include <dlfcn.h>
#include <unistd.h>

#include <mutex>
#include <string>

#include "calendar/events/events_module.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace {

// Where the module is: from the program's folder as installed (the build
// gives the path from the install's program folder), else where the build
// made it.
std::string EventsModulePath() {
  const std::string Installed = ExecutableFolder() + DAYLOOM_INSTALLED_EVENTS_MODULE;
  return access(Installed.c_str(), F_OK) == 0 ? Installed : DAYLOOM_BUILT_EVENTS_MODULE;
}

// The module, loaded once for the process. A module that cannot be loaded
// is a broken installation: the error names it and says why.
const TEventsModule& EventsModule() {
  static const TEventsModule* Module = nullptr;
  static std::string Failure;
  static std::once_flag Loaded;
  std::call_once(Loaded, [] {
    const std::string Path = EventsModulePath();
    void* Library = dlopen(Path.c_str(), RTLD_NOW | RTLD_LOCAL);
    using TEntry = const TEventsModule* (*)();
    const auto Entry = Library != nullptr ? reinterpret_cast<TEntry>(dlsym(Library, EventsModuleEntry)) : nullptr;
    if (Entry != nullptr) {
      Module = Entry();
    } else {
      const char* Why = dlerror();
      Failure = Why != nullptr ? Why : Path;
    }
  });
  if (Module == nullptr) throw EFOpenError(Failure);
  return *Module;
}

}  // namespace

bool IsKnownTimeZone(const std::string& Name) { return EventsModule().IsKnownTimeZone(Name); }

TEventList ReadEvents(const TEventQuery& Query, const TEventWarningSink& Warn) {
  return EventsModule().ReadEvents(Query, Warn);
}
