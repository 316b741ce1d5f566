/*
 * Splits the process's own UTF-16 command line, as main's narrow arguments can lose characters
 * outside the ANSI code page.
 */
#include "platform/program_arguments.h"

#include <windows.h>
#include <shellapi.h>

#include "platform/windows/wide_text.h"

std::vector<std::string> ProgramArguments(int, char**) {
  std::vector<std::string> Arguments;
  int Count = 0;
  LPWSTR* Words = CommandLineToArgvW(GetCommandLineW(), &Count);
  if (Words == nullptr) return Arguments;
  // Word 0 is the program's name, so it is skipped.
  for (int Index = 1; Index < Count; ++Index) Arguments.push_back(WideToUtf8(Words[Index]));
  LocalFree(Words);
  return Arguments;
}
