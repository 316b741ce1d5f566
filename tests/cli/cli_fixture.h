#pragma once
// A test of the built dayloom-cli: a fresh home (so fresh settings), a
// fresh folder to run in and write into, and a fixed "now" that the tool
// is given through DAYLOOM_FIXED_TIME and the in-process code through
// SetClock, so that PDFs agree to the byte.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "tests/cli/cli_process.h"
#include "tests/support/test_support.h"

// 15 September 2024, 10:30:00, as the tool reads it.
inline constexpr char FixedTimeText[] = "20240915103000";
inline LocalDateTime FixedTime() { return {2024, 9, 15, 10, 30, 0}; }

class CliTest : public ::testing::Test {
 protected:
  CliTest();
  ~CliTest() override;

  // Runs the tool in Work with the fixed time and any Extra environment.
  CliRun Run(const std::vector<std::string>& Arguments, CliEnvironment Extra = {}) const;
  // The same with Input on its standard input.
  CliRun RunWithInput(const std::vector<std::string>& Arguments, const CliInput& Input) const;

  std::string Output() const { return Work.File("out"); }  // the usual --output folder
  // Writes a settings file whose program key holds ValueLines.
  void StoreValues(const std::vector<std::string>& ValueLines) const;

  testing_support::TempHome Home;
  testing_support::TempFolder Work;
};
