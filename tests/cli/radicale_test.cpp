// A calendar address on a real CalDAV server: Radicale, started on
// loopback with a storage folder and configuration of the test's own. A
// collection's address serves its whole calendar on GET.

#include <string>

#include "tests/cli/cli_fixture.h"
#include "tests/support/local_server.h"

namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;

const std::string Collection =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Dayloom tests//EN\r\n"
    "BEGIN:VEVENT\r\nUID:r1@dayloom.test\r\nDTSTAMP:20240801T000000Z\r\nSUMMARY:Choir\r\n"
    "DTSTART:20240903T170000Z\r\nDTEND:20240903T183000Z\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:r2@dayloom.test\r\nDTSTAMP:20240801T000000Z\r\nSUMMARY:Harvest festival\r\n"
    "DTSTART;VALUE=DATE:20240928\r\nDTEND;VALUE=DATE:20240930\r\nEND:VEVENT\r\n"
    "END:VCALENDAR\r\n";

class RadicaleTest : public CliTest {
 protected:
  RadicaleTest() {
    WriteFile(Work.File("rights"), "[all]\nuser: .*\ncollection: .*\npermissions: RrWw\n");
    WriteFile(Work.File("radicale.conf"), "[server]\nhosts = 127.0.0.1:" + std::to_string(FPort) +
                                              "\n[auth]\ntype = none\n[rights]\ntype = from_file\nfile = " +
                                              Work.File("rights") + "\n[storage]\nfilesystem_folder = " +
                                              Work.File("collections") + "\n[web]\ntype = none\n");
  }

  const int FPort = testing_support::FreeLoopbackPort();
};

TEST_F(RadicaleTest, ACollectionsAddressGivesItsEvents) {
  const testing_support::LocalServer Radicale({"radicale", "-C", Work.File("radicale.conf")}, FPort,
                                              Work.File("radicale.log"));
  ASSERT_TRUE(Radicale.Ready()) << ReadFile(Work.File("radicale.log"));
  // The user's folder, then the calendar put into it whole.
  ASSERT_EQ(testing_support::HttpRequest(FPort, "MKCOL", "/user/", "text/plain", ""), 201);
  ASSERT_EQ(testing_support::HttpRequest(FPort, "PUT", "/user/calendar/", "text/calendar", Collection), 201)
      << ReadFile(Work.File("radicale.log"));
  const std::string Address = Radicale.Address() + "/user/calendar/";

  const CliRun Agenda = Run({"--events", Address, "--agenda", "--month", "9", "--year", "2024", "--timezone", "UTC"});
  ASSERT_EQ(Agenda.Status, 0) << Agenda.Err;
  EXPECT_EQ(Agenda.Out,
            "2024-09-03 17:00\t2024-09-03 18:30\tChoir\n"
            "2024-09-10 17:00\t2024-09-10 18:30\tChoir\n"
            "2024-09-17 17:00\t2024-09-17 18:30\tChoir\n"
            "2024-09-28\t2024-09-29\tHarvest festival\n");

  const CliRun Html =
      Run({"--events", Address, "--month", "9", "--year", "2024", "--timezone", "UTC", "--output", Output()});
  ASSERT_EQ(Html.Status, 0) << Html.Err;
  EXPECT_NE(ReadFile(Output() + "/calendar.html")
                .find("<strong>29</strong><br><span class=\"event\">Harvest festival</span><br>"),
            std::string::npos);

  const CliRun Missing = Run({"--events", Radicale.Address() + "/user/missing/", "--agenda"});
  EXPECT_EQ(Missing.Status, 1);
  EXPECT_EQ(Missing.Err, "dayloom-cli: " + Radicale.Address() + "/user/missing/: HTTP 404 Not Found\n");
}

TEST_F(RadicaleTest, WhereNothingListensTheRunFails) {
  const std::string Address = "http://127.0.0.1:" + std::to_string(FPort) + "/user/calendar/";
  const CliRun Tool = Run({"--events", Address, "--output", Output()});
  EXPECT_EQ(Tool.Status, 1);
  EXPECT_EQ(Tool.Err, "dayloom-cli: " + Address + ": could not connect\n");
}

}  // namespace
