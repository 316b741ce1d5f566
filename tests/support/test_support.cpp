#include "tests/support/test_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace testing_support {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "dayloom-test-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  FPath = buffer.data();
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Tests may leave read-only folders behind; open them up before removing.
  for (auto it = std::filesystem::recursive_directory_iterator(FPath, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    if (it->is_directory(ignored) && !it->is_symlink(ignored))
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ignored);
  }
  std::filesystem::remove_all(FPath, ignored);
}

ScopedEnv::ScopedEnv(const std::string& Name, const std::string& Value) : FName(Name) {
  if (const char* old = std::getenv(Name.c_str())) {
    FHadValue = true;
    FOldValue = old;
  }
  setenv(Name.c_str(), Value.c_str(), 1);
}

ScopedEnv::~ScopedEnv() {
  if (FHadValue) {
    setenv(FName.c_str(), FOldValue.c_str(), 1);
  } else {
    unsetenv(FName.c_str());
  }
}

ScopedCurrentDir::ScopedCurrentDir(const std::string& Folder)
    : FOld(std::filesystem::current_path().string()) {
  std::filesystem::current_path(Folder);
}

ScopedCurrentDir::~ScopedCurrentDir() {
  std::error_code ignored;
  std::filesystem::current_path(FOld, ignored);
}

TempHome::TempHome()
    : FHome("HOME", FFolder.Path()),
      FConfig("XDG_CONFIG_HOME", FFolder.File("config")),
      FData("XDG_DATA_HOME", FFolder.File("data")) {}

ScopedFileSizeLimit::ScopedFileSizeLimit(rlim_t Limit) : FHandler(std::signal(SIGXFSZ, SIG_IGN)) {
  getrlimit(RLIMIT_FSIZE, &FPrevious);
  rlimit limited = FPrevious;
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
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
      result = "cannot give up root";
    } else {
      result = Call();
    }
    const ssize_t written = write(channel[1], result.data(), result.size());
    _exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
  }
  close(channel[1]);
  std::string result;
  char buffer[256];
  for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
    result.append(buffer, static_cast<std::size_t>(got));
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) result += " (the child process failed)";
  return result;
}

bool FileExists(const std::string& Path) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(Path, ignored));
}

std::string ReadFile(const std::string& Path) {
  std::ifstream in(Path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& Path, const std::string& Bytes) {
  std::ofstream out(Path, std::ios::binary | std::ios::trunc);
  out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + Path);
}

}  // namespace testing_support
