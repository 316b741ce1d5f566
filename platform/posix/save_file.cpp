// Saving a file in one step on Linux: a temporary file renamed over it.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/temporary_name.h"

namespace {

// The permissions of the file at Path, or owner-only where there is none.
mode_t PermissionsToKeep(const std::string& Path) {
  struct stat st{};
  return stat(Path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0600;
}

// Makes a rename into the folder of Path last across a crash.
void FlushFolderOf(const std::string& Path) {
  std::string folder = std::filesystem::path(Path).parent_path().string();
  if (folder.empty()) folder = ".";
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

bool WriteAll(int Fd, std::string_view Bytes) {
  while (!Bytes.empty()) {
    const ssize_t written = write(Fd, Bytes.data(), Bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    Bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

TAtomicFile::TAtomicFile(const std::string& Path, TAtomicFileOptions Options)
    : FPath(Path), FTemporary(TemporaryNameBeside(Path)), FOptions(Options) {
  // A file that is to keep narrower permissions is owner-only until then.
  const mode_t permissions = Options.KeepPermissions ? 0600 : 0666;
  FFile = open(FTemporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, permissions);
  if (FFile < 0) throw EFCreateError(Path);
}

TAtomicFile::~TAtomicFile() { Discard(); }

void TAtomicFile::Discard() {
  if (FFile < 0) return;
  close(FFile);
  FFile = -1;
  unlink(FTemporary.c_str());
}

void TAtomicFile::Write(std::string_view Bytes) {
  if (FFile < 0 || !WriteAll(FFile, Bytes)) {
    Discard();
    throw EWriteError();
  }
}

void TAtomicFile::Commit() {
  bool finished = FFile >= 0;
  if (finished && FOptions.KeepPermissions) finished = fchmod(FFile, PermissionsToKeep(FPath)) == 0;
  if (finished && FOptions.FlushToDisk) finished = fsync(FFile) == 0;
  const bool closed = FFile >= 0 && close(FFile) == 0;
  FFile = -1;
  if (!finished || !closed) {
    unlink(FTemporary.c_str());
    throw EWriteError();
  }
  if (rename(FTemporary.c_str(), FPath.c_str()) != 0) {
    unlink(FTemporary.c_str());
    throw EFCreateError(FPath);
  }
  if (FOptions.FlushToDisk) FlushFolderOf(FPath);
}
