// The pictures' temporary files on Windows. They are opened with
// FILE_FLAG_OPEN_REPARSE_POINT, so a symbolic link or junction planted
// under their name is opened itself, never followed, and then refused.

#include <windows.h>

#include <algorithm>

#include "pdf/image_temp_file.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/windows/wide_text.h"

namespace {

// What the open handle File is: false when it cannot be told, or when it
// is a reparse point or a folder rather than a plain file.
bool IsPlainFile(HANDLE File, BY_HANDLE_FILE_INFORMATION& Information) {
  return GetFileInformationByHandle(File, &Information) &&
         (Information.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) == 0;
}

// Appends the Size bytes of the open file File to Target; false when
// reading fails or the file ends early.
bool ReadExactly(HANDLE File, std::size_t Size, TPDFBuffer& Target) {
  const std::size_t start = Target.Size();
  char* into = Target.Extend(Size);
  std::size_t have = 0;
  while (have < Size) {
    const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(Size - have, 1u << 30));
    DWORD got = 0;
    if (!ReadFile(File, into + have, piece, &got, nullptr) || got == 0) {
      Target.Truncate(start);
      return false;
    }
    have += got;
  }
  return true;
}

}  // namespace

void SaveImageTempFile(const std::string& Name, std::string_view Head, std::string_view Body) {
  const HANDLE file = CreateFileW(Utf8ToWide(Name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw EFCreateError(Name);
  BY_HANDLE_FILE_INFORMATION information{};
  if (!IsPlainFile(file, information)) {
    CloseHandle(file);  // a link someone else made is not ours to remove
    throw EFCreateError(Name);
  }
  const bool written = WriteAll(file, Head) && WriteAll(file, Body);
  const bool closed = CloseHandle(file) != 0;
  if (!written || !closed) {
    DeleteFileW(Utf8ToWide(Name).c_str());
    throw EWriteError();
  }
}

void AppendImageTempFile(const std::string& Name, TPDFBuffer& Target) {
  const HANDLE file = CreateFileW(Utf8ToWide(Name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw EFOpenError(Name);
  BY_HANDLE_FILE_INFORMATION information{};
  const bool read = IsPlainFile(file, information) &&
                    ReadExactly(file,
                                static_cast<std::size_t>((static_cast<unsigned long long>(information.nFileSizeHigh) << 32) |
                                                         information.nFileSizeLow),
                                Target);
  CloseHandle(file);
  if (!read) throw EFOpenError(Name);
}
