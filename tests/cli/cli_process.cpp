#include "tests/cli/cli_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "tests/support/test_support.h"

extern char** environ;

namespace {

// This process's environment with Changes applied, as "NAME=value" texts.
std::vector<std::string> ChildEnvironment(const CliEnvironment& Changes) {
  const auto Changed = [&Changes](const std::string& Entry) {
    const std::string Name = Entry.substr(0, Entry.find('='));
    if (std::find(Changes.Unset.begin(), Changes.Unset.end(), Name) != Changes.Unset.end()) return true;
    return std::any_of(Changes.Set.begin(), Changes.Set.end(), [&Name](const auto& Pair) { return Pair.first == Name; });
  };
  std::vector<std::string> Result;
  for (char** Entry = environ; *Entry != nullptr; ++Entry)
    if (!Changed(*Entry)) Result.emplace_back(*Entry);
  for (const auto& [Name, Value] : Changes.Set) Result.push_back(Name + "=" + Value);
  return Result;
}

std::vector<char*> NullTerminated(std::vector<std::string>& Texts) {
  std::vector<char*> Pointers;
  for (std::string& Text : Texts) Pointers.push_back(Text.data());
  Pointers.push_back(nullptr);
  return Pointers;
}

}  // namespace

CliRun RunCli(const std::vector<std::string>& Arguments, const std::string& WorkFolder,
              const CliEnvironment& Environment) {
  // Everything the child needs is prepared before fork.
  std::vector<std::string> ArgumentTexts{DAYLOOM_CLI_PATH};
  ArgumentTexts.insert(ArgumentTexts.end(), Arguments.begin(), Arguments.end());
  std::vector<std::string> EnvironmentTexts = ChildEnvironment(Environment);
  std::vector<char*> Argv = NullTerminated(ArgumentTexts);
  std::vector<char*> Envp = NullTerminated(EnvironmentTexts);
  testing_support::TempFolder Captures;
  const std::string OutPath = Captures.File("stdout");
  const std::string ErrPath = Captures.File("stderr");

  const pid_t Child = fork();
  if (Child == 0) {
    const int Out = open(OutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int Err = open(ErrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int In = open("/dev/null", O_RDONLY);
    if (Out < 0 || Err < 0 || In < 0 || dup2(In, 0) < 0 || dup2(Out, 1) < 0 || dup2(Err, 2) < 0 ||
        chdir(WorkFolder.c_str()) != 0)
      _exit(127);
    execve(Argv[0], Argv.data(), Envp.data());
    _exit(127);
  }
  CliRun Run;
  int WaitStatus = 0;
  if (Child > 0 && waitpid(Child, &WaitStatus, 0) == Child && WIFEXITED(WaitStatus))
    Run.Status = WEXITSTATUS(WaitStatus);
  Run.Out = testing_support::ReadFile(OutPath);
  Run.Err = testing_support::ReadFile(ErrPath);
  return Run;
}
