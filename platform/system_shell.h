#pragma once
// The system's way to open a document or a web address. Implemented once
// for Linux (posix/) and once for Windows (windows/).

#include <string>

void SystemShellOpen(const std::string& Target);
