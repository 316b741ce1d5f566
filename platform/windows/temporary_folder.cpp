// Temporary folders on Windows, their paths in UTF-8 as the program's
// paths are, UTF-16 at the wide calls.

#include "platform/temporary_folder.h"

#include <windows.h>

#include "platform/temporary_name.h"
#include "platform/windows/wide_text.h"

std::string UserTemporaryFolder() {
  wchar_t buffer[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, buffer);
  if (length == 0 || length > MAX_PATH) return {};
  std::string path = WideToUtf8(std::wstring_view(buffer, length));
  if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
  return path;
}

// CreateDirectoryW fails on any name that is taken, a folder, a file or a
// reparse point alike, so the folder it makes is a new one of ours; it
// takes the access list of the user's temporary folder.
std::string MakePrivateFolder(const std::string& Parent) {
  if (Parent.empty()) return {};
  for (int attempt = 0; attempt < 10; ++attempt) {
    const std::string folder = TemporaryNameBeside(Parent + "dayloom");
    if (CreateDirectoryW(Utf8ToWide(folder).c_str(), nullptr)) return folder + '\\';
    if (GetLastError() != ERROR_ALREADY_EXISTS) return {};
  }
  return {};
}

void RemoveEmptyFolder(const std::string& Folder) { RemoveDirectoryW(Utf8ToWide(Folder).c_str()); }
