#pragma once
// The program's arguments after its own name, as the program keeps texts:
// bytes on Linux; UTF-8 on Windows, from the wide command line, so that a
// file name keeps its letters whatever the ANSI code page. Implemented
// once for Linux (posix/) and once for Windows (windows/), which ignores
// argc and argv (the C library made them in the ANSI code page).

#include <string>
#include <vector>

std::vector<std::string> ProgramArguments(int argc, char** argv);
