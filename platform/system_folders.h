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

// A path of the program's as std::filesystem takes it. The program's paths
// are bytes on Linux, and on Windows in the ANSI code page, as the system's
// "A" calls take them, which std::filesystem does not read as such.
std::filesystem::path FileSystemPath(const std::string& Path);
