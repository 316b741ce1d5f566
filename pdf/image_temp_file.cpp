#include "pdf/image_temp_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/errors.h"
#include "platform/files.h"

namespace {

// Reads from Fd to the end of the file into Target; false on a failed
// read. Expected is the file's size when opened: the first read asks for
// one byte more, so the read that finds the end needs no new room.
bool ReadAll(int Fd, std::size_t Expected, TPDFBuffer& Target) {
  const std::size_t start = Target.Size();
  for (;;) {
    const std::size_t have = Target.Size() - start;
    const std::size_t room = have <= Expected ? Expected - have + 1 : 64 * 1024;
    char* into = Target.Extend(room);
    const ssize_t got = read(Fd, into, room);
    Target.Truncate(Target.Size() - room + (got > 0 ? static_cast<std::size_t>(got) : 0));
    if (got == 0) return true;
    if (got < 0 && errno != EINTR) {
      Target.Truncate(start);
      return false;
    }
  }
}

}  // namespace

void SaveImageTempFile(const std::string& Name, std::string_view Head, std::string_view Body) {
  const int fd = open(Name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) throw EFCreateError(Name);
  const bool written = WriteAll(fd, Head) && WriteAll(fd, Body);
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
  const bool read = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                    ReadAll(fd, static_cast<std::size_t>(status.st_size), Target);
  close(fd);
  if (!read) throw EFOpenError(Name);
}
