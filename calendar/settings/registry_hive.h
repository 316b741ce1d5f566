#pragma once
// The current user's registry file on disk,
// ${XDG_CONFIG_HOME:-$HOME/.config}/Norvane/registry.reg, held under an
// exclusive lock while one settings call reads or changes it.

#include <cstddef>
#include <string>

#include "calendar/settings/registry_file.h"

// Reading stops here; a larger file is read only as far as its last whole
// line within the limit and is never rewritten.
inline constexpr std::size_t RegistryReadLimit = std::size_t{1} << 20;

// The path of the registry file; empty when there is no home folder.
// XDG_CONFIG_HOME counts only when it is an absolute path.
std::string RegistryFilePath();

enum class TRegistryAccess {
  ReadWrite,  // the window's calls: may create the folder, the lock file and the file
  ReadOnly,   // a look that creates and changes nothing, as dayloom-cli takes
};

// Opens the registry file for one call and reads it. For ReadWrite it
// first creates the folder when missing and takes an exclusive flock on
// "registry.reg.lock" beside the file, held until the object goes.
// Never fails: a file that cannot be read reads as empty, and one that is
// opened ReadOnly, cannot be locked, read whole or was never found a folder
// for cannot be saved.
class TRegistryHive {
 public:
  explicit TRegistryHive(TRegistryAccess Access = TRegistryAccess::ReadWrite);
  ~TRegistryHive();
  TRegistryHive(const TRegistryHive&) = delete;
  TRegistryHive& operator=(const TRegistryHive&) = delete;

  TRegistryFile& File() { return FFile; }

  // Replaces the file with File() through a TAtomicFile
  // ("registry.reg.tmp-<random>" beside it) that keeps the old file's
  // permissions (a first file is the owner's only) and is flushed to the
  // disk before the rename. False, with the old file left as it was, when
  // the file may not be replaced (see above) or any step fails.
  bool Save();

  const std::string& Path() const { return FPath; }
  // Why the file could not be read whole, or is no registry file at all
  // ("Permission denied", "not a registry file ..."); empty when it was
  // read whole, or does not exist.
  const std::string& Problem() const { return FProblem; }

 private:
  void TakeLock();
  void Load();

  std::string FPath;
  int FLockFd = -1;
  bool FRewritable = false;
  std::string FProblem;
  TRegistryFile FFile;
};
