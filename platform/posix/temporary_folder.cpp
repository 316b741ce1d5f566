// Temporary folders on Linux.

#include "platform/temporary_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

std::string UserTemporaryFolder() {
  const char* variable = std::getenv("TMPDIR");
  std::string folder = variable != nullptr && variable[0] == '/' ? variable : "/tmp";
  if (folder.back() != '/') folder += '/';
  return folder;
}

// mkdtemp makes the folder with mode 0700 under a name it chose at random,
// and fails rather than take a folder or link that is already there.
std::string MakePrivateFolder(const std::string& Parent) {
  if (Parent.empty()) return {};
  const std::string pattern = Parent + "dayloom-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) return {};
  return std::string(name.data()) + '/';
}

void RemoveEmptyFolder(const std::string& Folder) { rmdir(Folder.c_str()); }
