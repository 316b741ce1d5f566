/*
 * Saves one picture's bytes in a temporary file and later appends that file whole to a buffer.
 * Failures are raised as exceptions: a failed write unlinks the file first, and a failed read
 * leaves the buffer at its former length.
 */
#include "pdf/image_temp_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/errors.h"
#include "platform/files.h"

namespace {

// Appends the Size bytes of the open file Fd to Target; false when
// reading fails or the file ends early.
bool ReadExactly(int Fd, std::size_t Size, TPDFBuffer& Target) {
  const std::size_t start = Target.Size();
  char* into = Target.Extend(Size);
  std::size_t have = 0;
  while (have < Size) {
    const ssize_t got = read(Fd, into + have, Size - have);
    // A signal that arrives before any byte is read is no failure, so the read is tried again.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      Target.Truncate(start);
      return false;
    }
    have += static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace

void SaveImageTempFile(const std::string& Name, std::string_view Head, std::string_view Body) {
  // O_NOFOLLOW makes open fail on a symbolic link, so O_TRUNC cannot empty the file it points to.
  const int fd = open(Name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) throw EFCreateError(Name);
  const bool written = WriteAll(fd, Head) && WriteAll(fd, Body);
  // Closed even after a failed write; a failing close counts too, as some file systems report a
  // lost write only then.
  const bool closed = close(fd) == 0;
  if (!written || !closed) {
    unlink(Name.c_str());
    throw EWriteError();
  }
}

void AppendImageTempFile(const std::string& Name, TPDFBuffer& Target) {
  const int fd = open(Name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) throw EFOpenError(Name);
  struct stat status{};
  // The size comes from the open descriptor, not the name, and is meaningful only for a regular
  // file.
  const bool read = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                    ReadExactly(fd, static_cast<std::size_t>(status.st_size), Target);
  close(fd);
  if (!read) throw EFOpenError(Name);
}
