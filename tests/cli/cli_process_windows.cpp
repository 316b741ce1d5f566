// RunCli on Windows: dayloom-cli.exe started with CreateProcess, its
// output and errors going to files that are read back once it ends.

#include <windows.h>

#include <optional>
#include <string>

#include "tests/cli/cli_process.h"
#include "tests/support/test_support.h"

namespace {

// Argument quoted as the C library's command-line parser reads it back.
std::string Quoted(const std::string& Argument) {
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (const char c : Argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, '\\');
  return quoted + "\"";
}

HANDLE InheritableFile(const std::string& Path) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return CreateFileA(Path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                     nullptr);
}

}  // namespace

CliRun RunCli(const std::vector<std::string>& Arguments, const std::string& WorkFolder,
              const CliEnvironment& Environment) {
  const testing_support::TempFolder streams;
  std::string command = Quoted(DAYLOOM_CLI_PATH);
  for (const std::string& argument : Arguments) command += " " + Quoted(argument);
  // The child takes this process's environment, changed for its start.
  std::vector<std::optional<testing_support::ScopedEnv>> changes(Environment.Set.size() + Environment.Unset.size());
  std::size_t next = 0;
  for (const auto& [name, value] : Environment.Set) changes[next++].emplace(name, value);
  for (const std::string& name : Environment.Unset) changes[next++].emplace(name, "");

  const HANDLE out = InheritableFile(streams.File("out"));
  const HANDLE err = InheritableFile(streams.File("err"));
  STARTUPINFOA start{};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  start.hStdOutput = out;
  start.hStdError = err;
  PROCESS_INFORMATION process{};
  CliRun run;
  if (CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, WorkFolder.c_str(), &start,
                     &process)) {
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    if (GetExitCodeProcess(process.hProcess, &status)) run.Status = static_cast<int>(status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(out);
  CloseHandle(err);
  run.Out = testing_support::ReadFile(streams.File("out"));
  run.Err = testing_support::ReadFile(streams.File("err"));
  return run;
}
