/*
 * Gives tests a temporary home and current folder of their own, and reads and writes whole files.
 * Clean-up runs in destructors, where an escaping exception would end the process, so errors there
 * go into an ignored error_code.
 */
#include "tests/support/test_support.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testing_support {

namespace {

#ifdef _WIN32
constexpr const char* DataHomeVariable = "LOCALAPPDATA";
#else
constexpr const char* DataHomeVariable = "XDG_DATA_HOME";
#endif

}  // namespace

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Tests may leave read-only folders behind; open them up before removing.
  for (auto it = std::filesystem::recursive_directory_iterator(FPath, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    // Rights are added before the increment steps into the folder, which could not be listed
    // otherwise. Links are passed over because permissions would follow them and change a folder
    // outside FPath.
    if (it->is_directory(ignored) && !it->is_symlink(ignored))
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ignored);
  }
  std::filesystem::remove_all(FPath, ignored);
}

ScopedCurrentDir::ScopedCurrentDir(const std::string& Folder)
    : FOld(std::filesystem::current_path().string()) {
  std::filesystem::current_path(Folder);
}

ScopedCurrentDir::~ScopedCurrentDir() {
  std::error_code ignored;
  std::filesystem::current_path(FOld, ignored);
}

// FFolder is declared first, so it exists before the variables that point into it and goes after
// them. The config and data folders are only named here, not created.
TempHome::TempHome()
    : FHome("HOME", FFolder.Path()),
      FConfig("XDG_CONFIG_HOME", FFolder.File("config")),
      FData(DataHomeVariable, FFolder.File("data")) {}

bool FileExists(const std::string& Path) {
  std::error_code ignored;
  // symlink_status looks at the link itself, so a link whose target is missing still counts as
  // existing.
  return std::filesystem::exists(std::filesystem::symlink_status(Path, ignored));
}

std::vector<std::string> Entries(const std::string& Folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(Folder))
    names.push_back(entry.path().filename().string());
  // directory_iterator promises no order, so sorting makes the result comparable.
  std::sort(names.begin(), names.end());
  return names;
}

std::string ReadFile(const std::string& Path) {
  std::ifstream in(Path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& Path, const std::string& Bytes) {
  std::ofstream out(Path, std::ios::binary | std::ios::trunc);
  out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
  // A file that could not be opened is caught here too, since the stream stays failed through the
  // write.
  if (!out) throw std::runtime_error("cannot write " + Path);
}

}  // namespace testing_support
