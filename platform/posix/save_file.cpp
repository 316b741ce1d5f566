// Saving a file in one step on Linux: a temporary file renamed over it.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/temporary_name.h"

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

TAtomicFile::TAtomicFile(const std::string& Path) : FPath(Path), FTemporary(TemporaryNameBeside(Path)) {
  FFile = open(FTemporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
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
  const bool closed = FFile >= 0 && close(FFile) == 0;
  FFile = -1;
  if (!closed) {
    unlink(FTemporary.c_str());
    throw EWriteError();
  }
  if (rename(FTemporary.c_str(), FPath.c_str()) != 0) {
    unlink(FTemporary.c_str());
    throw EFCreateError(FPath);
  }
}

void SaveFileAtomically(const std::string& Path, std::string_view Bytes) {
  TAtomicFile file(Path);
  file.Write(Bytes);
  file.Commit();
}
