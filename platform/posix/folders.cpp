#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>
#include <system_error>

#include "platform/errors.h"

namespace {

std::string FolderOf(const std::string& Path) {
  const auto slash = Path.rfind('/');
  return slash == std::string::npos ? std::string("./") : Path.substr(0, slash + 1);
}

std::string PerUserDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  std::string base;
  if (data != nullptr && data[0] == '/') {
    base = data;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home != nullptr ? home : "") + "/.local/share";
  }
  if (base.empty() || base.back() != '/') base += '/';
  return base + "Dayloom/";
}

// Creates Folder and its parents, like "mkdir -p". True when it exists as
// a folder afterwards.
bool MakeFolders(const std::string& Folder) {
  std::string path;
  std::size_t start = 0;
  while (start < Folder.size()) {
    std::size_t slash = Folder.find('/', start);
    if (slash == std::string::npos) slash = Folder.size();
    path = Folder.substr(0, slash);
    if (!path.empty() && mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) return false;
    start = slash + 1;
  }
  struct stat st{};
  return stat(Folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsWritableFolder(const std::string& Folder) {
  struct stat st{};
  return stat(Folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && access(Folder.c_str(), W_OK) == 0;
}

std::string RandomSuffix() {
  static std::mt19937_64 generator{std::random_device{}()};
  static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string suffix;
  for (int i = 0; i < 10; ++i) suffix += digits[generator() % 36];
  return suffix;
}

}  // namespace

std::string ExecutableFolder() {
  char buffer[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return "./";
  return FolderOf(std::string(buffer, static_cast<std::size_t>(length)));
}

std::string DocumentFolder(const std::string& FileName) {
  return ChooseDocumentFolder(ExecutableFolder(), FileName);
}

std::string ChooseDocumentFolder(const std::string& Preferred, const std::string& FileName) {
  if (IsWritableFolder(Preferred)) return Preferred;
  const std::string perUser = PerUserDataFolder();
  if (MakeFolders(perUser) && IsWritableFolder(perUser)) return perUser;
  throw EFCreateError(perUser + FileName);
}

std::string DocumentPath(const std::string& FileName) { return DocumentFolder(FileName) + FileName; }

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
  const std::string temporary = Path + ".tmp-" + RandomSuffix();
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
