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

// Replaces the file at Path with Bytes as one step: the bytes go to a
// temporary file in the same folder, which is then renamed over Path.
// Raises EFCreateError(Path) when the file cannot be created or replaced
// and EWriteError when writing fails; either way the temporary file is
// removed and an earlier file at Path stays whole. Documents can be made
// again, so the bytes are not flushed to the disk first (on Windows the
// replacing move itself is written through).
void SaveFileAtomically(const std::string& Path, std::string_view Bytes);
