#include "tests/cli/cli_fixture.h"

#include <filesystem>

#include "platform/screen.h"
#include "tests/settings/settings_file.h"

CliTest::CliTest() {
  SetClock([] { return FixedTime(); });
}

CliTest::~CliTest() {
  SetClock({});
  SetScreenResolutionSource({});
}

CliRun CliTest::Run(const std::vector<std::string>& Arguments, CliEnvironment Extra) const {
  Extra.Set.emplace_back("DAYLOOM_FIXED_TIME", FixedTimeText);
  return RunCli(Arguments, Work.Path(), Extra);
}

CliRun CliTest::RunWithInput(const std::vector<std::string>& Arguments, const CliInput& Input) const {
  return RunCli(Arguments, Work.Path(), {{{"DAYLOOM_FIXED_TIME", FixedTimeText}}, {}}, Input);
}

void CliTest::StoreValues(const std::vector<std::string>& ValueLines) const {
  PutSettingsFile(Home, FileWithValues(ValueLines));
}
