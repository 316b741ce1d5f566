// The choice of the folder documents are written into.

#include <filesystem>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/system_folders.h"

namespace {

// Creates Folder and its parents, like "mkdir -p". True when it exists as
// a folder afterwards.
bool MakeFolders(const std::string& Folder) {
  const std::filesystem::path path = FileSystemPath(Folder);
  std::error_code ignored;
  std::filesystem::create_directories(path, ignored);
  return std::filesystem::is_directory(path, ignored);
}

}  // namespace

bool IsInstalledProgram() {
  // The build gives the marker's path from the program's folder.
  std::error_code ignored;
  return std::filesystem::exists(FileSystemPath(ExecutableFolder() + DAYLOOM_INSTALL_MARKER), ignored);
}

std::string DocumentFolder(const std::string& FileName) {
  return ChooseDocumentFolder(IsInstalledProgram() ? std::string() : ExecutableFolder(), FileName);
}

std::string ChooseDocumentFolder(const std::string& Preferred, const std::string& FileName) {
  if (!Preferred.empty() && IsWritableFolder(Preferred)) return Preferred;
  const std::string perUser = PerUserDocumentFolder();
  if (MakeFolders(perUser) && IsWritableFolder(perUser)) return perUser;
  throw EFCreateError(perUser + FileName);
}

std::string DocumentPath(const std::string& FileName) { return DocumentFolder(FileName) + FileName; }
