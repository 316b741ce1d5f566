#include "tests/cli/cli_process.h"

#include <fcntl.h>
#include <signal.h>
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

// Writes Input into Pipe until it is all written or the reader has gone.
void Feed(int Pipe, const CliInput& Input) {
  std::uint64_t Left = Input.Bytes;
  while (Left > 0) {
    const std::size_t Size = static_cast<std::size_t>(std::min<std::uint64_t>(Left, Input.Chunk.size()));
    std::size_t Done = 0;
    while (Done < Size) {
      const ssize_t Written = write(Pipe, Input.Chunk.data() + Done, Size - Done);
      if (Written <= 0) return;  // the child closed its end (EPIPE)
      Done += static_cast<std::size_t>(Written);
    }
    Left -= Size;
  }
}

}  // namespace

CliRun RunCli(const std::vector<std::string>& Arguments, const std::string& WorkFolder,
              const CliEnvironment& Environment, const CliInput& Input) {
  // Everything the child needs is prepared before fork.
#ifdef DAYLOOM_CLI_EMULATOR
  // A cross build's tool: this process runs under the emulator, which
  // starts the build machine's programs natively, the emulator too.
  std::vector<std::string> ArgumentTexts{DAYLOOM_CLI_EMULATOR, DAYLOOM_CLI_PATH};
#else
  std::vector<std::string> ArgumentTexts{DAYLOOM_CLI_PATH};
#endif
  ArgumentTexts.insert(ArgumentTexts.end(), Arguments.begin(), Arguments.end());
  std::vector<std::string> EnvironmentTexts = ChildEnvironment(Environment);
  std::vector<char*> Argv = NullTerminated(ArgumentTexts);
  std::vector<char*> Envp = NullTerminated(EnvironmentTexts);
  testing_support::TempFolder Captures;
  const std::string OutPath = Captures.File("stdout");
  const std::string ErrPath = Captures.File("stderr");

  int Pipe[2] = {-1, -1};
  const bool Piped = Input.Bytes > 0 && !Input.Chunk.empty() && pipe(Pipe) == 0;
  // A child that stops reading must not end this process.
  struct sigaction IgnorePipe {}, Previous{};
  IgnorePipe.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &IgnorePipe, &Previous);

  const pid_t Child = fork();
  if (Child == 0) {
    signal(SIGPIPE, SIG_DFL);
    const int Out = open(OutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int Err = open(ErrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int In = Piped ? Pipe[0] : open("/dev/null", O_RDONLY);
    if (Piped) close(Pipe[1]);
    if (Out < 0 || Err < 0 || In < 0 || dup2(In, 0) < 0 || dup2(Out, 1) < 0 || dup2(Err, 2) < 0 ||
        chdir(WorkFolder.c_str()) != 0)
      _exit(127);
    execve(Argv[0], Argv.data(), Envp.data());
    _exit(127);
  }
  if (Piped) {
    close(Pipe[0]);
    Feed(Pipe[1], Input);
    close(Pipe[1]);
  }
  sigaction(SIGPIPE, &Previous, nullptr);
  CliRun Run;
  int WaitStatus = 0;
  if (Child > 0 && waitpid(Child, &WaitStatus, 0) == Child && WIFEXITED(WaitStatus))
    Run.Status = WEXITSTATUS(WaitStatus);
  Run.Out = testing_support::ReadFile(OutPath);
  Run.Err = testing_support::ReadFile(ErrPath);
  return Run;
}

CliRun RunCli(const std::vector<std::string>& Arguments, const std::string& WorkFolder,
              const CliEnvironment& Environment) {
  return RunCli(Arguments, WorkFolder, Environment, {});
}
