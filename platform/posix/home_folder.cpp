/*
 * Finds the user's home folder, from HOME or else the password database, and builds per-user base
 * folders on it.
 */
#include "platform/home_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr)
    return found->pw_dir;
  return {};
}

std::string UserBaseFolder(const char* Variable, const char* InHome) {
  const char* named = std::getenv(Variable);
  std::string folder;
  // A relative or empty value counts as unset.
  if (named != nullptr && named[0] == '/') {
    folder = named;
  } else {
    folder = HomeFolder();
    // Without this, an unknown home would turn InHome into a path from the root.
    if (folder.empty()) return {};
    folder = folder + "/" + InHome;
  }
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}
