#include <windows.h>
#include <shellapi.h>

#include "platform/system_shell.h"

// The default action of the program registered for the document or the
// address, in a normal window; its result is not examined.
void SystemShellOpen(const std::string& Target) {
  ShellExecuteA(nullptr, nullptr, Target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
