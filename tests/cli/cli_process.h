#pragma once
// Runs the built dayloom-cli as a child process, in a folder of the test's
// choosing, with the test's environment changed as asked, and collects
// what it printed.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct CliRun {
  int Status = -1;  // the exit status; -1 when the program did not exit normally
  std::string Out;
  std::string Err;
};

struct CliEnvironment {
  std::vector<std::pair<std::string, std::string>> Set;  // added or replaced
  std::vector<std::string> Unset;
};

// Runs dayloom-cli with Arguments in WorkFolder (where the PDF writer puts
// its temporary files). The child inherits this process's environment
// (so the test's TempHome) with Environment's changes on top.
CliRun RunCli(const std::vector<std::string>& Arguments, const std::string& WorkFolder,
              const CliEnvironment& Environment = {});

#ifndef _WIN32
// What the child reads on its standard input: Chunk over and over until
// Bytes have gone (the last copy cut short), or until the child stops
// reading. Empty: /dev/null.
struct CliInput {
  std::string Chunk;
  std::uint64_t Bytes = 0;
};

// RunCli with Input on the child's standard input.
CliRun RunCli(const std::vector<std::string>& Arguments, const std::string& WorkFolder,
              const CliEnvironment& Environment, const CliInput& Input);
#endif
