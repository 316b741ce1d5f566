#pragma once
// A calendar file opened by its name. Names are UTF-8 (bytes on Linux);
// on Windows they reach the system as UTF-16, so that any name opens,
// whatever the ANSI code page.

#include <cstdio>
#include <filesystem>
#include <string>

// Path as std::filesystem takes it.
std::filesystem::path SourceFilePath(const std::string& Path);

// The file at Path opened for reading bytes; null with errno set when it
// cannot be opened.
std::FILE* OpenSourceFile(const std::filesystem::path& Path);
