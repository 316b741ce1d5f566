#pragma once
// What choosing the document folder asks of the system. Implemented once
// for Linux (posix/) and once for Windows (windows/).

#include <string>

// The per-user folder for documents, with its trailing separator: on
// Linux ${XDG_DATA_HOME:-~/.local/share}/Dayloom/, on Windows
// %LOCALAPPDATA%\Dayloom\ (the local application data folder).
std::string PerUserDocumentFolder();

// Creates Folder and its parents, like "mkdir -p". True when it exists as
// a folder afterwards.
bool MakeFolders(const std::string& Folder);

// Whether Folder is a folder the program can create files in.
bool IsWritableFolder(const std::string& Folder);
