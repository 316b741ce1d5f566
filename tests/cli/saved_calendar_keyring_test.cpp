// dayloom-cli --saved-calendars with a real keyring: the password of a
// saved address, stored by libsecret's secret-tool as the window stores it,
// is found, and the calendar read from Radicale (which takes any password;
// that the fetchers send it is tests/platform/http_fetch_test.cpp's). Run
// by tests/platform/with_secret_service.sh inside with_test_servers.sh;
// skipped in the other runs of this program.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/cli/cli_fixture.h"
#include "tests/settings/settings_file.h"

namespace {

TEST(SavedCalendarKeyringTest, ThePasswordOfASavedAddressComesFromTheSecretService) {
  if (std::getenv("DAYLOOM_TEST_SECRET_SERVICE") == nullptr) GTEST_SKIP() << "run by with_secret_service.sh";
  const char* Radicale = std::getenv("DAYLOOM_TEST_RADICALE");
  ASSERT_NE(Radicale, nullptr) << "run under with_test_servers.sh";
  const std::string Address = "http://anna@" + std::string(Radicale).substr(7) + "/user/calendar/";
  const testing_support::TempHome Home;
  const testing_support::TempFolder Work;
  PutSettingsFile(Home, FileWithValues({}) + "\r\n[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom\\Calendars]\r\n"
                                              "\"Calendar1\"=\"" + Address + "\"\r\n");
  const CliEnvironment Time = {{{"DAYLOOM_FIXED_TIME", FixedTimeText}}, {}};
  const std::vector<std::string> Arguments = {"--saved-calendars", "--agenda", "--month", "9", "--year", "2024",
                                              "--timezone", "UTC"};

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
  EXPECT_NE(Tool.Out.find("2024-09-03 17:00\t2024-09-03 18:30\tChoir\n"), std::string::npos) << Tool.Out;
  EXPECT_EQ(Tool.Err, "");
}

}  // namespace
