/*
 * Sends requests through one replaceable process-wide opener, and turns a refused document into an
 * exception.
 */
#include "platform/shell.h"

#include <utility>

#include "platform/system_shell.h"

namespace {

// Built on first use, so it is ready even during static initialisation.
ShellOpener& CurrentOpener() {
  static ShellOpener opener;
  return opener;
}

}  // namespace

bool ShellOpen(const std::string& Target) {
  const ShellOpener& opener = CurrentOpener();
  return opener ? opener(Target) : SystemShellOpen(Target);
}

void SetShellOpener(ShellOpener Opener) { CurrentOpener() = std::move(Opener); }

void OpenDocument(const std::string& Path) {
  if (!ShellOpen(Path)) throw EViewerNotStarted(Path);
}
