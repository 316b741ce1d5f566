#pragma once
// Where the program's documents go and how they are saved.

#include <string>
#include <string_view>

// The folder of the running executable, with its trailing "/".
std::string ExecutableFolder();

// Whether the running program was installed rather than run where it was
// built: an install lays down a marker file, "dayloom/installed" in its
// data folder, which the program finds from its own folder.
bool IsInstalledProgram();

// The folder documents are written into, with its trailing "/": the
// executable's folder when it is writable and the program was not
// installed, otherwise the per-user folder
// ${XDG_DATA_HOME:-~/.local/share}/Dayloom/, created when missing. When
// neither can be used, raises EFCreateError with the path of FileName in
// the per-user folder.
std::string DocumentFolder(const std::string& FileName);

// The choice DocumentFolder makes, with the preferred folder given ("" for
// none).
std::string ChooseDocumentFolder(const std::string& Preferred, const std::string& FileName);

// DocumentFolder(FileName) + FileName.
std::string DocumentPath(const std::string& FileName);

// Writes all of Bytes to the open file Fd, going on after short writes and
// interruptions; false on the first failed write.
bool WriteAll(int Fd, std::string_view Bytes);

// Replaces the file at Path with Bytes as one step: the bytes go to a
// temporary file in the same folder, which is then renamed over Path.
// Raises EFCreateError(Path) when the file cannot be created or replaced
// and EWriteError when writing fails; either way the temporary file is
// removed and an earlier file at Path stays whole. Documents can be made
// again, so nothing is flushed to the disk.
void SaveFileAtomically(const std::string& Path, std::string_view Bytes);
