/*
 * Picks the installed module if its file exists, else the built one, and looks up its entry point.
 */
#include "platform/posix/module_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include "platform/errors.h"
#include "platform/files.h"

void* ModuleEntry(const std::string& InstalledPath, const std::string& BuiltPath, const char* EntryName) {
  const std::string Installed = ExecutableFolder() + InstalledPath;
  const std::string Path = access(Installed.c_str(), F_OK) == 0 ? Installed : BuiltPath;
  void* Library = dlopen(Path.c_str(), RTLD_NOW | RTLD_LOCAL);
  void* const Entry = Library != nullptr ? dlsym(Library, EntryName) : nullptr;
  if (Entry == nullptr) {
    const char* Why = dlerror();
    throw EFOpenError(Why != nullptr ? Why : Path);
  }
  // The library stays open, because closing it could unmap the code Entry points to.
  return Entry;
}
