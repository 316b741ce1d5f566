#pragma once
// Asks the desktop to open a document or a web address with the user's
// registered program, without waiting for that program. The window puts
// its own opener in place; tests put a recorder.

#include <functional>
#include <string>

#include "platform/errors.h"

// Hands Target to the desktop; true when the program that opens it could
// be started. What that program then does is not examined.
using ShellOpener = std::function<bool(const std::string& Target)>;

bool ShellOpen(const std::string& Target);

// An empty opener restores the system's, which does not wait for the
// viewer: xdg-open on Linux, ShellExecuteW on Windows.
void SetShellOpener(ShellOpener Opener);

// A document was written, but no program could be started to show it.
class EViewerNotStarted : public Exception {
 public:
  explicit EViewerNotStarted(const std::string& Path)
      : Exception(Path + " was saved, but no program could be started to show it") {}
};

// Opens the document at Path; raises EViewerNotStarted(Path) when no
// program could be started for it, so that the user learns where it is.
void OpenDocument(const std::string& Path);
