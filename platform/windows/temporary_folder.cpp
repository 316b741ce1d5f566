// Temporary folders on Windows.

#include "platform/temporary_folder.h"

#include <windows.h>

#include "platform/temporary_name.h"

namespace {

// Wide in the ANSI code page, as the program's paths are; empty when a
// character has no place in it.
std::string Ansi(const std::wstring& Wide) {
  if (Wide.empty()) return {};
  const int units = static_cast<int>(Wide.size());
  BOOL lost = FALSE;
  const int bytes = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, Wide.data(), units, nullptr, 0, nullptr, &lost);
  if (bytes <= 0 || lost) return {};
  std::string text(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, Wide.data(), units, text.data(), bytes, nullptr, &lost);
  return lost ? std::string() : text;
}

}  // namespace

// A folder whose name the ANSI code page cannot hold (a user name in
// another script) is taken by its short name, which is plain ASCII.
std::string UserTemporaryFolder() {
  wchar_t buffer[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, buffer);
  if (length == 0 || length > MAX_PATH) return {};
  const std::wstring folder(buffer, length);
  std::string path = Ansi(folder);
  if (path.empty()) {
    wchar_t shortName[MAX_PATH + 1];
    const DWORD shortLength = GetShortPathNameW(folder.c_str(), shortName, MAX_PATH + 1);
    if (shortLength == 0 || shortLength > MAX_PATH) return {};
    path = Ansi(std::wstring(shortName, shortLength));
  }
  if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
  return path;
}

// CreateDirectoryA fails on any name that is taken, a folder, a file or a
// reparse point alike, so the folder it makes is a new one of ours; it
// takes the access list of the user's temporary folder.
std::string MakePrivateFolder(const std::string& Parent) {
  if (Parent.empty()) return {};
  for (int attempt = 0; attempt < 10; ++attempt) {
    const std::string folder = TemporaryNameBeside(Parent + "dayloom");
    if (CreateDirectoryA(folder.c_str(), nullptr)) return folder + '\\';
    if (GetLastError() != ERROR_ALREADY_EXISTS) return {};
  }
  return {};
}

void RemoveEmptyFolder(const std::string& Folder) { RemoveDirectoryA(Folder.c_str()); }
