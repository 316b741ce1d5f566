#pragma once
// A module of the program's own (a shared library with one entry point
// that hands out its functions), loaded on first use: the fonts' module
// and the events reader's.

#include <exception>
#include <mutex>
#include <string>

// The module's entry point EntryName. The module is InstalledPath from
// the program's folder when the program is installed, else BuiltPath,
// where the build made it. A module that cannot be loaded is a broken
// installation: EFOpenError names it and says why.
void* ModuleEntry(const std::string& InstalledPath, const std::string& BuiltPath, const char* EntryName);

// The module whose entry point returns its const TModule*, loaded once
// for the process; a failure is kept and thrown again at each use.
template <class TModule>
class TModuleLoader {
 public:
  TModuleLoader(const char* InstalledPath, const char* BuiltPath, const char* EntryName)
      : FInstalledPath(InstalledPath), FBuiltPath(BuiltPath), FEntryName(EntryName) {}

  const TModule* operator->() {
    std::call_once(FLoaded, [this] {
      try {
        using TEntry = const TModule* (*)();
        FModule = reinterpret_cast<TEntry>(ModuleEntry(FInstalledPath, FBuiltPath, FEntryName))();
      } catch (...) {
        FFailure = std::current_exception();
      }
    });
    if (FFailure) std::rethrow_exception(FFailure);
    return FModule;
  }

 private:
  const char* FInstalledPath;
  const char* FBuiltPath;
  const char* FEntryName;
  std::once_flag FLoaded;
  const TModule* FModule = nullptr;
  std::exception_ptr FFailure;
};
