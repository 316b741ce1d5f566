#pragma once
// The system's way to open a document or a web address. Implemented once
// for Linux (posix/) and once for Windows (windows/).

#include <string>

// Hands Target to the desktop's registered program; true when that program
// could be started.
bool SystemShellOpen(const std::string& Target);
