// The helpers that differ on Linux: temporary folders, the environment,
// the file size limit and a child process without root's rights.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

#include "tests/support/test_support.h"

namespace testing_support {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "dayloom-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the six X characters in place, so it needs a writable,
  // null-terminated copy. The finished path is then read back from that buffer.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  FPath = buffer.data();
}

ScopedEnv::ScopedEnv(const std::string& Name, const std::string& Value) : FName(Name) {
  if (const char* old = std::getenv(Name.c_str())) {
    FHadValue = true;
    FOldValue = old;
  }
  // The old value is copied before this call because setenv may invalidate the pointer getenv
  // returned. The 1 replaces a value that is already set.
  setenv(Name.c_str(), Value.c_str(), 1);
}

ScopedEnv::~ScopedEnv() {
  if (FHadValue) {
    setenv(FName.c_str(), FOldValue.c_str(), 1);
  } else {
    // A variable that did not exist is removed, since getenv tells an empty value from a missing
    // one.
    unsetenv(FName.c_str());
  }
}

// With the signal ignored, a write past the limit fails with an error and does not end the
// process. This has to happen before the limit drops.
ScopedFileSizeLimit::ScopedFileSizeLimit(rlim_t Limit) : FHandler(std::signal(SIGXFSZ, SIG_IGN)) {
  getrlimit(RLIMIT_FSIZE, &FPrevious);
  rlimit limited = FPrevious;
  // Only the soft limit changes. The hard limit stays, so the destructor can raise the soft one
  // again without root.
  limited.rlim_cur = Limit;
  setrlimit(RLIMIT_FSIZE, &limited);
}

ScopedFileSizeLimit::~ScopedFileSizeLimit() {
  setrlimit(RLIMIT_FSIZE, &FPrevious);
  std::signal(SIGXFSZ, FHandler);
}

std::string InChildWithoutRoot(const std::function<std::string()>& Call) {
  int channel[2];
  if (pipe(channel) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    std::string result;
    // The group goes first, because after setuid has given up root the process may no longer
    // change its group.
    if (geteuid() == 0 && (setgid(OrdinaryGroup) != 0 || setuid(OrdinaryUser) != 0)) {
      result = "cannot give up root";
    } else {
      result = Call();
    }
    const ssize_t written = write(channel[1], result.data(), result.size());
    _exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
  }
  // The parent must close its own writing end, or the read loop would never see the end of the
  // data.
  close(channel[1]);
  std::string result;
  char buffer[256];
  for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
    result.append(buffer, static_cast<std::size_t>(got));
  close(channel[0]);
  int status = 0;
  // Waiting comes after reading: a child with more text than the pipe holds would otherwise block
  // in write while the parent waits for it.
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) result += " (the child process failed)";
  return result;
}

bool RunTool(const std::string& Command, const std::string& Log) {
  return std::system((Command + " >'" + Log + "' 2>&1").c_str()) == 0;
}

bool RunningUnderWine() { return false; }

bool FeedPipeOnceRead(const std::string& Path, const std::string& Text, const std::function<void()>& WhileReaderWaits) {
  // Opening the writing end without waiting succeeds only once a reader
  // has opened the other end.
  int End = -1;
  for (int Try = 0; Try < 1000 && End < 0; ++Try) {
    End = open(Path.c_str(), O_WRONLY | O_NONBLOCK);
    if (End < 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (End < 0) return false;
  WhileReaderWaits();
  // Clears O_NONBLOCK, so a long text waits for the reader and is not cut short.
  fcntl(End, F_SETFL, 0);
  const bool Written = write(End, Text.data(), Text.size()) == static_cast<ssize_t>(Text.size());
  close(End);
  return Written;
}

}  // namespace testing_support
