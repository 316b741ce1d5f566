// The executable's folder and the document folder's system side on Linux.

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "platform/files.h"
#include "platform/home_folder.h"
#include "platform/system_folders.h"

namespace {

// Keeps the slash: "/opt/bin/dayloom" gives "/opt/bin/", and a name without one gives "./".
std::string FolderOf(const std::string& Path) {
  const auto slash = Path.rfind('/');
  return slash == std::string::npos ? std::string("./") : Path.substr(0, slash + 1);
}

}  // namespace

std::string ExecutableFolder() {
  char buffer[PATH_MAX];
  // readlink writes no terminating zero, so the string is built from the returned length.
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return "./";
  return FolderOf(std::string(buffer, static_cast<std::size_t>(length)));
}

std::string PerUserDocumentFolder() {
  std::string base = UserBaseFolder("XDG_DATA_HOME", ".local/share");
  // Without this an empty base would become "/Dayloom/", a folder at the root.
  if (base.empty()) return {};
  if (base.back() != '/') base += '/';
  return base + "Dayloom/";
}

std::filesystem::path FileSystemPath(const std::string& Path) { return Path; }

std::string ProgramPath(const std::filesystem::path& Path) { return Path.native(); }

// stat follows symbolic links, so a link to a folder counts; access tests the real user's rights,
// not the effective user's.
bool IsWritableFolder(const std::string& Folder) {
  struct stat st{};
  return stat(Folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && access(Folder.c_str(), W_OK) == 0;
}
