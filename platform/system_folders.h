#pragma once
// What choosing the document folder asks of the system. Implemented once
// for Linux (posix/) and once for Windows (windows/).

#include <filesystem>
#include <string>

// The per-user folder for documents, with its trailing separator: on
// Linux ${XDG_DATA_HOME:-~/.local/share}/Dayloom/, on Windows
// %LOCALAPPDATA%\Dayloom\ (the local application data folder). Empty when
// there is none (a Linux account without a home folder).
std::string PerUserDocumentFolder();

// Whether Folder is a folder the program can create files in.
bool IsWritableFolder(const std::string& Folder);

// A path of the program's as std::filesystem takes it, and back. The
// program's paths are bytes on Linux, and UTF-8 on Windows, where the
// system's wide calls take them as UTF-16 (a path made from char text
// would be read in the ANSI code page, which may not hold its letters).
std::filesystem::path FileSystemPath(const std::string& Path);
std::string ProgramPath(const std::filesystem::path& Path);
