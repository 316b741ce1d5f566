#include "platform/shell.h"

#include <utility>

#include "platform/system_shell.h"

namespace {

ShellOpener& CurrentOpener() {
  static ShellOpener opener;
  return opener;
}

}  // namespace

void ShellOpen(const std::string& Target) {
  const ShellOpener& opener = CurrentOpener();
  if (opener) {
    opener(Target);
  } else {
    SystemShellOpen(Target);
  }
}

void SetShellOpener(ShellOpener Opener) { CurrentOpener() = std::move(Opener); }
