#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/system_shell.h"

extern char** environ;

// Starts "xdg-open Target" as a grandchild so that it is never left a
// zombie and we never wait for the viewer. No shell is involved, so the
// target cannot change what runs.
void SystemShellOpen(const std::string& Target) {
  const pid_t child = fork();
  if (child < 0) return;
  if (child == 0) {
    std::string program = "xdg-open";
    std::string argument = Target;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t viewer = 0;
    posix_spawnp(&viewer, "xdg-open", nullptr, nullptr, argv, environ);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
}
