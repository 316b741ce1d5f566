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

void SaveFileAtomically(const std::string& Path, std::string_view Bytes) {
  const std::string temporary = TemporaryNameBeside(Path);
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) throw EFCreateError(Path);
  const bool written = WriteAll(fd, Bytes);
  const bool closed = close(fd) == 0;
  if (!written || !closed) {
    unlink(temporary.c_str());
    throw EWriteError();
  }
  if (rename(temporary.c_str(), Path.c_str()) != 0) {
    unlink(temporary.c_str());
    throw EFCreateError(Path);
  }
}
