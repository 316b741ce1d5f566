// The executable's folder and the document folder's system side on
// Windows. Paths are UTF-8 in the program and UTF-16 at the system's wide
// calls, so that a folder opens whatever the ANSI code page.

#include <windows.h>
#include <shlobj.h>

#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "platform/system_folders.h"
#include "platform/temporary_name.h"
#include "platform/windows/wide_text.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsFolder(const std::string& Path) {
  const DWORD attributes = GetFileAttributesW(Utf8ToWide(Path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The local application data folder: %LOCALAPPDATA%, or where the shell
// keeps it when the variable is not set.
std::string LocalAppData() {
  const wchar_t* variable = _wgetenv(L"LOCALAPPDATA");
  if (variable != nullptr && variable[0] != L'\0') return WideToUtf8(variable);
  wchar_t folder[MAX_PATH] = L"";
  if (SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder) != S_OK) return "";
  return WideToUtf8(folder);
}

}  // namespace

std::string ExecutableFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return ".\\";
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);  // cut short: try a longer buffer
  }
  const auto separator = path.find_last_of(L"\\/");
  return separator == std::wstring::npos ? std::string(".\\") : WideToUtf8(path.substr(0, separator + 1));
}

std::string PerUserDocumentFolder() {
  std::string base = LocalAppData();
  if (!base.empty() && !IsSeparator(base.back())) base += '\\';
  return base + "Dayloom\\";
}

std::filesystem::path FileSystemPath(const std::string& Path) { return Utf8ToWide(Path); }

std::string ProgramPath(const std::filesystem::path& Path) { return WideToUtf8(Path.native()); }

// Folder permissions on Windows are access lists, which the attributes do
// not show: the only sure test is to create a file there. The probe is
// deleted when its handle is closed.
bool IsWritableFolder(const std::string& Folder) {
  if (!IsFolder(Folder)) return false;
  std::string probe = Folder;
  if (!probe.empty() && !IsSeparator(probe.back())) probe += '\\';
  probe = TemporaryNameBeside(probe + "~dayloom-probe");
  const HANDLE file = CreateFileW(Utf8ToWide(probe).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}
