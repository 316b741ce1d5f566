#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system_shell.h"

extern char** environ;

// Starts "xdg-open Target" as a grandchild, so that it is never left a
// zombie and we never wait for the viewer; the child only tells whether
// it could be started. No shell is involved, so the target cannot change
// what runs.
bool SystemShellOpen(const std::string& Target) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    std::string program = "xdg-open";
    std::string argument = Target;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t viewer = 0;
    _exit(posix_spawnp(&viewer, "xdg-open", nullptr, nullptr, argv, environ) == 0 ? 0 : 1);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
