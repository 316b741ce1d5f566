#pragma once
// Asks the desktop to open a document or a web address with the user's
// registered program. The result is never examined. The window puts its
// own opener in place; tests put a recorder.

#include <functional>
#include <string>

using ShellOpener = std::function<void(const std::string& Target)>;

void ShellOpen(const std::string& Target);

// An empty opener restores the system's, which does not wait for the
// viewer: xdg-open on Linux, ShellExecuteA on Windows.
void SetShellOpener(ShellOpener Opener);
