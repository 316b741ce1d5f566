// The executable's folder and the document folder's system side on Windows.

#include <windows.h>
#include <shlobj.h>

#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "platform/system_folders.h"
#include "platform/temporary_name.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsFolder(const std::string& Path) {
  const DWORD attributes = GetFileAttributesA(Path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The local application data folder: %LOCALAPPDATA%, or where the shell
// keeps it when the variable is not set.
std::string LocalAppData() {
  const char* variable = std::getenv("LOCALAPPDATA");
  if (variable != nullptr && variable[0] != '\0') return variable;
  char folder[MAX_PATH] = "";
  if (SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder) != S_OK) return "";
  return folder;
}

}  // namespace

std::string ExecutableFolder() {
  std::string path(MAX_PATH, '\0');
  for (;;) {
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return ".\\";
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);  // cut short: try a longer buffer
  }
  const auto separator = path.find_last_of("\\/");
  return separator == std::string::npos ? std::string(".\\") : path.substr(0, separator + 1);
}

std::string PerUserDocumentFolder() {
  std::string base = LocalAppData();
  if (!base.empty() && !IsSeparator(base.back())) base += '\\';
  return base + "Dayloom\\";
}

std::filesystem::path FileSystemPath(const std::string& Path) {
  if (Path.empty()) return {};
  const int bytes = static_cast<int>(Path.size());
  const int units = MultiByteToWideChar(CP_ACP, 0, Path.data(), bytes, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_ACP, 0, Path.data(), bytes, wide.data(), units);
  return wide;
}

// Folder permissions on Windows are access lists, which the attributes do
// not show: the only sure test is to create a file there. The probe is
// deleted when its handle is closed.
bool IsWritableFolder(const std::string& Folder) {
  if (!IsFolder(Folder)) return false;
  std::string probe = Folder;
  if (!probe.empty() && !IsSeparator(probe.back())) probe += '\\';
  probe = TemporaryNameBeside(probe + "~dayloom-probe");
  const HANDLE file = CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}
