// Saving a file in one step on Windows: a temporary file moved over it.
// The paths, UTF-8 in the program, reach the wide calls as UTF-16.

#include <windows.h>

#include <algorithm>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/temporary_name.h"
#include "platform/windows/wide_text.h"

bool WriteAll(void* File, std::string_view Bytes) {
  while (!Bytes.empty()) {
    // WriteFile counts in 32 bits, so longer data goes in pieces of at most 1 GiB.
    const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(Bytes.size(), 1u << 30));
    DWORD written = 0;
    // A write of nothing counts as failure, or the loop might never end.
    if (!WriteFile(File, Bytes.data(), piece, &written, nullptr) || written == 0) return false;
    Bytes.remove_prefix(written);
  }
  return true;
}

// Options.KeepPermissions has nothing to do: the file takes its folder's
// access list, as the one it replaces did.
TAtomicFile::TAtomicFile(const std::string& Path, TAtomicFileOptions Options)
    : FPath(Path), FTemporary(TemporaryNameBeside(Path)), FOptions(Options) {
  const HANDLE file =
      CreateFileW(Utf8ToWide(FTemporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw EFCreateError(Path);
  FFile = file;
}

// Without a Commit this drops the temporary file; after one FFile is null and nothing happens.
TAtomicFile::~TAtomicFile() { Discard(); }

void TAtomicFile::Discard() {
  if (FFile == nullptr) return;
  CloseHandle(FFile);
  FFile = nullptr;
  DeleteFileW(Utf8ToWide(FTemporary).c_str());
}

void TAtomicFile::Write(std::string_view Bytes) {
  if (FFile == nullptr || !WriteAll(FFile, Bytes)) {
    Discard();
    throw EWriteError();
  }
}

void TAtomicFile::Commit() {
  const bool flushed = FFile != nullptr && (!FOptions.FlushToDisk || FlushFileBuffers(FFile) != 0);
  const bool closed = FFile != nullptr && CloseHandle(FFile) != 0;
  FFile = nullptr;
  if (!flushed || !closed) {
    DeleteFileW(Utf8ToWide(FTemporary).c_str());
    throw EWriteError();
  }
  if (!MoveFileExW(Utf8ToWide(FTemporary).c_str(), Utf8ToWide(FPath).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileW(Utf8ToWide(FTemporary).c_str());
    throw EFCreateError(FPath);
  }
}
