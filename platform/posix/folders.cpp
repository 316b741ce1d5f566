// The executable's folder and the document folder's system side on Linux.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/files.h"
#include "platform/system_folders.h"

namespace {

std::string FolderOf(const std::string& Path) {
  const auto slash = Path.rfind('/');
  return slash == std::string::npos ? std::string("./") : Path.substr(0, slash + 1);
}

}  // namespace

std::string ExecutableFolder() {
  char buffer[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return "./";
  return FolderOf(std::string(buffer, static_cast<std::size_t>(length)));
}

std::string PerUserDocumentFolder() {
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
