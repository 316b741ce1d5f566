// dayloom-cli --saved-calendars: the window's list of calendars, read from
// a settings file written by hand, its ticked calendars before those of
// --events, each once; an address that needs a password the keyring does
// not keep stops the run. The list is only read.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/cli_fixture.h"
#include "tests/settings/settings_file.h"

namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;

std::string Calendar(const std::string& Uid, const std::string& Title, const std::string& Day) {
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Dayloom tests//EN\r\nBEGIN:VEVENT\r\nUID:" + Uid +
         "\r\nSUMMARY:" + Title + "\r\nDTSTART;VALUE=DATE:202409" + Day + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

// The registry file's text for a path: its backslashes doubled.
std::string Quoted(const std::string& Text) {
  std::string Escaped;
  for (const char C : Text) Escaped += C == '\\' ? std::string("\\\\") : std::string(1, C);
  return "\"" + Escaped + "\"";
}

class SavedCalendarsOptionTest : public CliTest {
 protected:
  SavedCalendarsOptionTest() {
    WriteFile(Work.File("family.ics"), Calendar("f", "Family", "12"));
    WriteFile(Work.File("Fête.ics"), Calendar("h", "Holiday", "16"));
    WriteFile(Work.File("school.ics"), Calendar("s", "School", "20"));
  }

  // A settings file as the window leaves it, with the seed's values and
  // the list's key holding Lines.
  void StoreList(const std::vector<std::string>& Lines) const {
    std::string Text = FileWithValues({"\"WeekStart\"=\"0\""}) +
                       "\r\n[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom\\Calendars]\r\n";
    for (const std::string& Line : Lines) Text += Line + "\r\n";
    PutSettingsFile(Home, Text);
  }

  CliRun Agenda(std::vector<std::string> Arguments, CliEnvironment Extra = {}) const {
    Arguments.insert(Arguments.end(), {"--agenda", "--month", "9", "--year", "2024", "--timezone", "UTC"});
    return Run(Arguments, std::move(Extra));
  }

  // No session bus: no keyring.
  CliEnvironment NoBus() const { return {{{"DBUS_SESSION_BUS_ADDRESS", ""}, {"XDG_RUNTIME_DIR", Work.Path()}}, {}}; }
};

TEST_F(SavedCalendarsOptionTest, TheTickedCalendarsComeBeforeThoseOfEventsEachOnce) {
  StoreList({"\"Calendar1\"=" + Quoted(Work.File("family.ics")), "\"Shown1\"=\"1\"",
             "\"Calendar2\"=" + Quoted(Work.File("school.ics")), "\"Shown2\"=\"0\"",
             "\"Calendar3\"=" + Quoted(Work.File("Fête.ics"))});
  const std::string Before = ReadFile(SettingsFile(Home));
  const std::vector<std::string> FolderBefore = SettingsFolderEntries(Home);

  CliRun Tool = Agenda({"--saved-calendars"});
  ASSERT_EQ(Tool.Status, 0) << Tool.Err;
  EXPECT_EQ(Tool.Out, "2024-09-12\t2024-09-12\tFamily\n2024-09-16\t2024-09-16\tHoliday\n");
  EXPECT_EQ(Tool.Err, "");

  // An unticked calendar given with --events is read; one the list has is
  // read once.
  Tool = Agenda({"--events", Work.File("school.ics"), "--events", Work.File("family.ics"), "--saved-calendars"});
  ASSERT_EQ(Tool.Status, 0) << Tool.Err;
  EXPECT_EQ(Tool.Out,
            "2024-09-12\t2024-09-12\tFamily\n2024-09-16\t2024-09-16\tHoliday\n2024-09-20\t2024-09-20\tSchool\n");

  // Without the option the list is not read.
  Tool = Agenda({});
  ASSERT_EQ(Tool.Status, 0) << Tool.Err;
  EXPECT_EQ(Tool.Out, "");

  // The calendar, too, shows the saved calendars' events.
  Tool = Run({"--saved-calendars", "--month", "9", "--year", "2024", "--output", Output()});
  ASSERT_EQ(Tool.Status, 0) << Tool.Err;
  const std::string Html = ReadFile(Output() + "/calendar.html");
  EXPECT_NE(Html.find("<span class=\"event\">Family</span>"), std::string::npos);
  EXPECT_EQ(Html.find("<span class=\"event\">School</span>"), std::string::npos);

  EXPECT_EQ(ReadFile(SettingsFile(Home)), Before) << "the tool writes no settings";
  EXPECT_EQ(SettingsFolderEntries(Home), FolderBefore);
}

TEST_F(SavedCalendarsOptionTest, NoListGivesNoEventsAndCreatesNothing) {
  const CliRun Tool = Agenda({"--saved-calendars"});
  ASSERT_EQ(Tool.Status, 0) << Tool.Err;
  EXPECT_EQ(Tool.Out, "");
  EXPECT_FALSE(std::filesystem::exists(Home.ConfigHome()));
}

TEST_F(SavedCalendarsOptionTest, AnAddressWhosePasswordNoKeyringKeepsStopsTheRun) {
  StoreList({"\"Calendar1\"=" + Quoted(Work.File("family.ics")),
             "\"Calendar2\"=\"https://anna@127.0.0.1:9/dav/anna/calendar/\""});
  std::filesystem::create_directories(Output());
  WriteFile(Output() + "/calendar.html", "an earlier calendar");
  for (const bool MakeCalendar : {false, true}) {
    SCOPED_TRACE(MakeCalendar ? "a calendar" : "the agenda");
    const CliRun Tool = MakeCalendar ? Run({"--saved-calendars", "--output", Output()}, NoBus())
                                     : Agenda({"--saved-calendars"}, NoBus());
    EXPECT_EQ(Tool.Status, 1);
    EXPECT_EQ(Tool.Out, "");
    EXPECT_EQ(Tool.Err,
              "dayloom-cli: https://anna@127.0.0.1:9/dav/anna/calendar/: needs a password, and no keyring keeps "
              "one for it\n");
  }
  EXPECT_EQ(ReadFile(Output() + "/calendar.html"), "an earlier calendar");

  // Unticked, it is not read, and needs nothing.
  StoreList({"\"Calendar1\"=" + Quoted(Work.File("family.ics")),
             "\"Calendar2\"=\"https://anna@127.0.0.1:9/dav/anna/calendar/\"", "\"Shown2\"=\"0\""});
  const CliRun Tool = Agenda({"--saved-calendars"}, NoBus());
  ASSERT_EQ(Tool.Status, 0) << Tool.Err;
  EXPECT_EQ(Tool.Out, "2024-09-12\t2024-09-12\tFamily\n");
}

}  // namespace
