// A calendar address on a real CalDAV server: Radicale on loopback, which
// tests/support/with_test_servers.sh starts around this program with
// tests/support/server_calendar.ics in its collection /user/calendar/. A
// collection's address serves its whole calendar on GET.

#include <cstdlib>
#include <string>

#include "tests/cli/cli_fixture.h"

namespace {

using testing_support::ReadFile;

// An unset variable comes back as an empty string, since building a std::string from a null
// pointer is undefined. Unset and empty therefore look the same to SetUp.
std::string Server(const char* Variable) {
  const char* Address = std::getenv(Variable);
  return Address == nullptr ? "" : Address;
}

class RadicaleTest : public CliTest {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so no run starts with an address
  // that is only a path.
  void SetUp() override {
    for (const char* Variable : {"DAYLOOM_TEST_RADICALE", "DAYLOOM_TEST_CLOSED"})
      ASSERT_FALSE(Server(Variable).empty()) << Variable << " is not set: run under with_test_servers.sh";
  }
};

TEST_F(RadicaleTest, ACollectionsAddressGivesItsEvents) {
  const std::string Address = Server("DAYLOOM_TEST_RADICALE") + "/user/calendar/";

  // Naming the zone keeps the expected hours independent of the machine's own.
  const CliRun Agenda = Run({"--events", Address, "--agenda", "--month", "9", "--year", "2024", "--timezone", "UTC"});
  ASSERT_EQ(Agenda.Status, 0) << Agenda.Err;
  // The fair has dates without hours, and its second date is its last day, not the day after: the
  // page below shows it under 29 too. In the escapes, "\xbc" ends only because "r" is no hex
  // digit; a letter from a to f there would be read into it.
  EXPECT_EQ(Agenda.Out,
            "2024-09-03 17:00\t2024-09-03 18:30\tChoir\n"
            "2024-09-10 17:00\t2024-09-10 18:30\tChoir\n"
            "2024-09-17 17:00\t2024-09-17 18:30\tChoir\n"
            "2024-09-28\t2024-09-29\tHarvest fair \xe2\x80\x93 K\xc3\xbcrbisfest\n");

  const CliRun Html =
      Run({"--events", Address, "--month", "9", "--year", "2024", "--timezone", "UTC", "--output", Output()});
  ASSERT_EQ(Html.Status, 0) << Html.Err;
  EXPECT_NE(ReadFile(Output() + "/calendar.html")
                .find("<strong>29</strong><br><span class=\"event\">Harvest fair \xe2\x80\x93 K\xc3\xbcrbisfest</span><br>"),
            std::string::npos);

  const std::string Missing = Server("DAYLOOM_TEST_RADICALE") + "/user/missing/";
  // Here the server does answer, so the error carries its HTTP status.
  const CliRun Tool = Run({"--events", Missing, "--agenda"});
  EXPECT_EQ(Tool.Status, 1);
  EXPECT_EQ(Tool.Err, "dayloom-cli: " + Missing + ": HTTP 404 Not Found\n");
}

TEST_F(RadicaleTest, WhereNothingListensTheRunFails) {
  const std::string Address = Server("DAYLOOM_TEST_CLOSED") + "/user/calendar/";
  const CliRun Tool = Run({"--events", Address, "--output", Output()});
  EXPECT_EQ(Tool.Status, 1);
  EXPECT_EQ(Tool.Err, "dayloom-cli: " + Address + ": could not connect\n");
}

}  // namespace
