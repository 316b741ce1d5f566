#include "calendar/settings/registry_hive.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/home_folder.h"

namespace {

std::string FolderOf(const std::string& Path) { return Path.substr(0, Path.rfind('/')); }

// Up to Limit bytes of the open file Fd; false when reading fails.
bool ReadUpTo(int Fd, std::size_t Limit, std::string& Bytes) {
  char chunk[65536];
  while (Bytes.size() < Limit) {
    const ssize_t got = read(Fd, chunk, std::min(sizeof chunk, Limit - Bytes.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    Bytes.append(chunk, static_cast<std::size_t>(got));
  }
  return true;
}

}  // namespace

std::string RegistryFilePath() {
  const std::string config = UserBaseFolder("XDG_CONFIG_HOME", ".config");
  if (config.empty()) return {};
  return config + "/Norvane/registry.reg";
}

TRegistryHive::TRegistryHive(TRegistryAccess Access) : FPath(RegistryFilePath()) {
  if (FPath.empty()) return;
  if (Access == TRegistryAccess::ReadWrite) TakeLock();
  Load();
}

TRegistryHive::~TRegistryHive() {
  if (FLockFd >= 0) close(FLockFd);
}

// Readers need no lock: a writer replaces the file in one rename, so a
// reader sees the old file or the new one, whole.
void TRegistryHive::TakeLock() {
  std::error_code ignored;
  std::filesystem::create_directories(FolderOf(FPath), ignored);
  // A lock that cannot be had still lets the file be read, never written.
  FLockFd = open((FPath + ".lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
  if (FLockFd < 0) return;
  int locked;
  do {
    locked = flock(FLockFd, LOCK_EX);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    close(FLockFd);
    FLockFd = -1;
  }
}

void TRegistryHive::Load() {
  const int fd = open(FPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // No file yet: the first call of a first run makes it.
    if (errno == ENOENT) {
      FRewritable = FLockFd >= 0;
    } else {
      FProblem = std::strerror(errno);
    }
    return;
  }
  struct stat st{};
  std::string bytes;
  // One byte past the limit tells a file that is too large.
  const bool isFile = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  const bool read = isFile && ReadUpTo(fd, RegistryReadLimit + 1, bytes);
  const int readError = errno;
  close(fd);
  if (!read) {
    FProblem = isFile ? std::strerror(readError) : "not a regular file";
    return;
  }
  const bool whole = bytes.size() <= RegistryReadLimit;
  if (!whole) {
    // Only whole lines count; the rest of the file is not understood.
    bytes.resize(RegistryReadLimit);
    const std::size_t lastLineEnd = bytes.rfind('\n');
    bytes.resize(lastLineEnd == std::string::npos ? 0 : lastLineEnd + 1);
    FProblem = "larger than 1 MiB, read only as far as that";
  }
  FFile = TRegistryFile::Parse(bytes);
  if (!bytes.empty() && !FFile.HasHeader() && FProblem.empty())
    FProblem = std::string("not a registry file (its first line is not \"") + RegistryFileHeader + "\")";
  FRewritable = whole && FLockFd >= 0;
}

bool TRegistryHive::Save() {
  if (!FRewritable) return false;
  try {
    SaveFileAtomically(FPath, FFile.Serialize(), {.KeepPermissions = true, .FlushToDisk = true});
  } catch (const Exception&) {
    return false;
  }
  return true;
}
