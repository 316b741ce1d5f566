// dayloom-cli --saved-calendars with a real keyring: the password of a
// saved address, stored by libsecret's secret-tool as the window stores it,
// is found and sent to the test server, which asks for it. Run by
// tests/platform/with_secret_service.sh inside with_test_servers.sh; skipped
// in the other runs of this program.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/cli/cli_fixture.h"
#include "tests/settings/settings_file.h"

namespace {

TEST(SavedCalendarKeyringTest, ThePasswordOfASavedAddressComesFromTheSecretService) {
  if (std::getenv("DAYLOOM_TEST_SECRET_SERVICE") == nullptr) GTEST_SKIP() << "run by with_secret_service.sh";
  const char* Http = std::getenv("DAYLOOM_TEST_HTTP");
  ASSERT_NE(Http, nullptr) << "run under with_test_servers.sh";
  const std::string Address = "http://anna@" + std::string(Http).substr(7) + "/private/anna/p%40ss%20w%C3%B6rd";
  const testing_support::TempHome Home;
  const testing_support::TempFolder Work;
  PutSettingsFile(Home, FileWithValues({}) + "\r\n[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom\\Calendars]\r\n"
                                              "\"Calendar1\"=\"" + Address + "\"\r\n");
  const CliEnvironment Time = {{{"DAYLOOM_FIXED_TIME", FixedTimeText}}, {}};
  const std::vector<std::string> Arguments = {"--saved-calendars", "--agenda", "--timezone", "UTC"};

  CliRun Tool = RunCli(Arguments, Work.Path(), Time);
  EXPECT_EQ(Tool.Status, 1);
  EXPECT_EQ(Tool.Err, "dayloom-cli: " + Address + ": needs a password, and no keyring keeps one for it\n");

  // As the window files it: the schema's one attribute, the address.
  FILE* const Store = popen(("secret-tool store --label='Dayloom: " + Address +
                             "' xdg:schema org.norvane.Dayloom.Calendar address '" + Address + "'")
                                .c_str(),
                            "w");
  ASSERT_NE(Store, nullptr);
  std::fputs("p@ss w\xc3\xb6rd", Store);
  ASSERT_EQ(pclose(Store), 0);

  Tool = RunCli(Arguments, Work.Path(), Time);
  ASSERT_EQ(Tool.Status, 0) << Tool.Err;
  EXPECT_EQ(Tool.Out, "2024-09-12\t2024-09-12\tPrivate\n");
  EXPECT_EQ(Tool.Err, "");
}

}  // namespace
