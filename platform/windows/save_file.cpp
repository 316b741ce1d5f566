// Saving a file in one step on Windows: a temporary file moved over it.

#include <windows.h>

#include <algorithm>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/temporary_name.h"

bool WriteAll(void* File, std::string_view Bytes) {
  while (!Bytes.empty()) {
    const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(Bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(File, Bytes.data(), piece, &written, nullptr) || written == 0) return false;
    Bytes.remove_prefix(written);
  }
  return true;
}

void SaveFileAtomically(const std::string& Path, std::string_view Bytes) {
  const std::string temporary = TemporaryNameBeside(Path);
  const HANDLE file =
      CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw EFCreateError(Path);
  const bool written = WriteAll(file, Bytes);
  const bool closed = CloseHandle(file) != 0;
  if (!written || !closed) {
    DeleteFileA(temporary.c_str());
    throw EWriteError();
  }
  if (!MoveFileExA(temporary.c_str(), Path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileA(temporary.c_str());
    throw EFCreateError(Path);
  }
}
