#pragma once
// Where the program's documents go and how they are saved. Folders end in
// the system's separator: "/" on Linux, "\" on Windows.

#include <string>
#include <string_view>

// The folder of the running executable, with its trailing separator.
std::string ExecutableFolder();

// Whether the running program was installed rather than run where it was
// built: an install lays down a marker file, which the program finds from
// its own folder ("dayloom/installed" in the data folder of a cmake
// --install, "installed" beside the programs of the Windows installer).
bool IsInstalledProgram();

// The folder documents are written into, with its trailing separator: the
// executable's folder when it is writable and the program was not
// installed, otherwise the per-user folder, created when missing:
// ${XDG_DATA_HOME:-~/.local/share}/Dayloom/ on Linux,
// %LOCALAPPDATA%\Dayloom\ on Windows. When neither can be used, raises
// EFCreateError with the path of FileName in the per-user folder.
std::string DocumentFolder(const std::string& FileName);

// The choice DocumentFolder makes, with the preferred folder given ("" for
// none).
std::string ChooseDocumentFolder(const std::string& Preferred, const std::string& FileName);

// DocumentFolder(FileName) + FileName.
std::string DocumentPath(const std::string& FileName);

// Writes all of Bytes to an open file, going on after short writes (and
// on Linux interruptions); false on the first failed write. The file is a
// descriptor on Linux and a file handle (HANDLE) on Windows.
#ifdef _WIN32
bool WriteAll(void* File, std::string_view Bytes);
#else
bool WriteAll(int Fd, std::string_view Bytes);
#endif

// How a TAtomicFile is written. The defaults suit documents, which can be
// made again: the permissions of any new file, and no waiting for the disk.
struct TAtomicFileOptions {
  // Linux only (Windows files have access lists, which a new file
  // inherits from its folder): the permissions of the file replaced, or
  // owner-only (0600) where there was none, rather than 0666 less the
  // umask.
  bool KeepPermissions = false;
  // The bytes reach the disk before the rename, and the rename itself after
  // it, so that a crash leaves the old file or the new one, whole.
  bool FlushToDisk = false;
};

// A file replaced as one step, written piece by piece: the bytes go to a
// temporary file in the same folder, Path + ".tmp-" and ten random
// letters and digits, which Commit renames over Path. Until then an
// earlier file at Path stays whole; a file never committed, or whose
// writing failed, is removed.
class TAtomicFile {
 public:
  // Raises EFCreateError(Path) when the temporary file cannot be created.
  explicit TAtomicFile(const std::string& Path, TAtomicFileOptions Options = {});
  ~TAtomicFile();
  TAtomicFile(const TAtomicFile&) = delete;
  TAtomicFile& operator=(const TAtomicFile&) = delete;

  // Raises EWriteError when writing fails (the temporary file is then gone).
  void Write(std::string_view Bytes);
  // Puts the file in Path's place. Raises EWriteError when the last of it
  // cannot be written, EFCreateError(Path) when it cannot replace Path.
  void Commit();

 private:
  void Discard();

  std::string FPath;
  std::string FTemporary;
  TAtomicFileOptions FOptions;
#ifdef _WIN32
  void* FFile = nullptr;
#else
  int FFile = -1;
#endif
};

// Replaces the file at Path with Bytes as one step, through a TAtomicFile.
// Raises EFCreateError(Path) when the file cannot be created or replaced
// and EWriteError when writing fails; either way the temporary file is
// removed and an earlier file at Path stays whole. Without FlushToDisk
// (documents) the bytes are not flushed to the disk first; on Windows the
// replacing move itself is written through either way.
void SaveFileAtomically(const std::string& Path, std::string_view Bytes, TAtomicFileOptions Options = {});
