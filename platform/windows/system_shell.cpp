#include <windows.h>
#include <shellapi.h>

#include "platform/system_shell.h"
#include "platform/windows/wide_text.h"

// The default action of the program registered for the document or the
// address, in a normal window. The shell answers above 32 when it started
// one, and 32 or less when it could not (no program is registered for the
// file, or it cannot be run). A document's path is UTF-8, as the
// program's paths are.
bool SystemShellOpen(const std::string& Target) {
  const HINSTANCE result =
      ShellExecuteW(nullptr, nullptr, Utf8ToWide(Target).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > 32;
}
