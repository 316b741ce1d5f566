// The two choices the window stores, WeekStart and Localized, fill in what
// the command line leaves open; they are read through the settings store
// only then, and never written.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calendar/cli/calendar_run.h"
#include "calendar/settings/reg.h"
#include "tests/cli/cli_fixture.h"
#include "tests/settings/settings_file.h"

namespace {

using StoredSettingsTest = CliTest;

std::string Golden(const std::string& Name) {
  return testing_support::ReadFile(std::string(DAYLOOM_ENGINE_GOLDEN_DIR "/") + Name);
}

// The name in the first cell of the weekday row.
std::string FirstWeekdayName(const std::string& Html) {
  const std::size_t End = Html.find("</strong><br></td>");
  if (End == std::string::npos || End == 0) return "";
  const std::size_t Start = Html.rfind('>', End - 1);
  return Start == std::string::npos ? "" : Html.substr(Start + 1, End - Start - 1);
}

TEST_F(StoredSettingsTest, NoSettingsFileGivesSundayFirstAndEnglishAndCreatesNothing) {
  for (const bool Pdf : {false, true}) {
    std::vector<std::string> Arguments = {"--month", "9", "--year", "2024", "--output", Output()};
    if (Pdf) Arguments.push_back("--pdf");
    const CliRun Tool = Run(Arguments, {{{"LC_ALL", "fr_FR.UTF-8"}}, {}});
    ASSERT_EQ(Tool.Status, 0) << Tool.Err;
    EXPECT_EQ(Tool.Err, "");
    if (!Pdf) {
      EXPECT_EQ(testing_support::ReadFile(Output() + "/calendar.html"), Golden("september_2024_sunday_plain.html"));
    }
    // Not the key, the file, its folder or the lock file.
    EXPECT_FALSE(std::filesystem::exists(Home.ConfigHome())) << "the tool made something under XDG_CONFIG_HOME";
  }
}

// A file the tool cannot read as a registry export stays byte for byte as
// it was; the tool says once which file and why, and goes on.
TEST_F(StoredSettingsTest, ADamagedFileIsLeftAsItIsWithOneWarning) {
  std::string Random;
  for (int I = 0; I < 512; ++I) Random += static_cast<char>((I * 7919 + 13) % 256);
  const std::string Mixed = "\"WeekStart\"=\"0\"\r\n[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom]\n"
                            "\"WeekStart\"=\"0\"\r\n; note\n\"Localized\"=\"1\"";
  for (const std::string& Damaged : {Random, Mixed}) {
    std::filesystem::create_directories(SettingsFolder(Home));
    testing_support::WriteFile(SettingsFile(Home), Damaged);

    const CliRun Tool = Run({"--month", "9", "--year", "2024", "--output", Output()});

    ASSERT_EQ(Tool.Status, 0) << Tool.Err;
    EXPECT_EQ(Tool.Err, "dayloom-cli: warning: " + SettingsFile(Home) +
                            ": not a registry file (its first line is not \"Windows Registry Editor Version 5.00\"); "
                            "choices that cannot be read take their defaults\n");
    EXPECT_EQ(testing_support::ReadFile(SettingsFile(Home)), Damaged);
    EXPECT_EQ(SettingsFolderEntries(Home), std::vector<std::string>{"registry.reg"});
  }
}

// As any reader of the file, the tool takes what it can read from a damaged
// one: the key's values among the rest.
TEST_F(StoredSettingsTest, ValuesReadableInADamagedFileStillCount) {
  std::filesystem::create_directories(SettingsFolder(Home));
  testing_support::WriteFile(SettingsFile(Home),
                             "junk\n[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom]\n\"WeekStart\"=\"0\"\n");
  const CliRun Tool = Run({"--month", "9", "--year", "2024", "--english", "--output", Output()});
  ASSERT_EQ(Tool.Status, 0) << Tool.Err;
  EXPECT_EQ(FirstWeekdayName(testing_support::ReadFile(Output() + "/calendar.html")), "Monday");
}

// A file the account may not read: the defaults, with a warning. Root reads
// any file, so the read runs in a child that has given up root.
TEST_F(StoredSettingsTest, AnUnreadableFileGivesTheDefaultsWithAWarning) {
  StoreValues({"\"WeekStart\"=\"0\"", "\"Localized\"=\"1\""});
  for (const std::string& Folder : {Home.Folder().Path(), Home.ConfigHome(), SettingsFolder(Home)})
    chmod(Folder.c_str(), 0755);
  chmod(SettingsFile(Home).c_str(), 0200);
  const std::string Outcome = testing_support::InChildWithoutRoot([] {
    std::string Warnings;
    const CalendarRequest Request =
        RequestFromOptions(CliOptions{}, [&](const std::string& Warning) { Warnings += Warning + "|"; });
    return std::to_string(Request.WeekStart) + " " + std::to_string(Request.LocalizedNames) + " " + Warnings;
  });
  EXPECT_EQ(Outcome, "1 0 " + SettingsFile(Home) + ": Permission denied; choices that cannot be read take their defaults|");
}

TEST_F(StoredSettingsTest, StoredChoicesCountUnlessAnOptionOverridesThem) {
  struct StoredCase {
    const char* Label;
    std::vector<std::string> Stored;
    std::vector<std::string> Arguments;
    CalendarRequest Expected;  // Month, Year, WeekStart, ColorWeekends, LocalizedNames, MakePDF
  } const Cases[] = {
      {"a stored 0 means Monday", {"\"WeekStart\"=\"0\""}, {}, {8, 2024, 0, false, false, false}},
      {"a stored 1 means Sunday", {"\"WeekStart\"=\"1\""}, {}, {8, 2024, 1, false, false, false}},
      {"any other stored number means Sunday", {"\"WeekStart\"=\"7\""}, {}, {8, 2024, 1, false, false, false}},
      {"a stored text that is no number means Sunday", {"\"WeekStart\"=\"Monday\""}, {},
       {8, 2024, 1, false, false, false}},
      {"a stored 1 means regional names", {"\"Localized\"=\"1\""}, {}, {8, 2024, 1, false, true, false}},
      {"a stored 2 means English names", {"\"Localized\"=\"2\""}, {}, {8, 2024, 1, false, false, false}},
      {"--week-start overrides the stored one", {"\"WeekStart\"=\"0\""}, {"--week-start", "sunday"},
       {8, 2024, 1, false, false, false}},
      {"--english overrides the stored names", {"\"Localized\"=\"1\""}, {"--english"},
       {8, 2024, 1, false, false, false}},
      {"--localized overrides the stored names", {"\"Localized\"=\"0\""}, {"--localized"},
       {8, 2024, 1, false, true, false}},
      // An option stops the read altogether, so a broken value does not matter.
      {"--week-start skips a stored number of the wrong type", {"\"WeekStart\"=dword:00000000"},
       {"--week-start", "monday"}, {8, 2024, 0, false, false, false}},
  };
  for (const StoredCase& Case : Cases) {
    SCOPED_TRACE(Case.Label);
    StoreValues(Case.Stored);
    const std::string Before = testing_support::ReadFile(SettingsFile(Home));
    std::vector<std::string> Arguments = Case.Arguments;
    Arguments.insert(Arguments.end(), {"--output", Output()});

    const CliRun Tool = Run(Arguments, {{{"LC_ALL", "fr_FR.UTF-8"}}, {}});

    ASSERT_EQ(Tool.Status, 0) << Tool.Err;
    const std::string Html = testing_support::ReadFile(Output() + "/calendar.html");
    // The weekday row starts with the first day of the week.
    const std::string FirstDay = Case.Expected.WeekStart == 0 ? (Case.Expected.LocalizedNames ? "lundi" : "Monday")
                                                              : (Case.Expected.LocalizedNames ? "dimanche" : "Sunday");
    EXPECT_EQ(FirstWeekdayName(Html), FirstDay);
    const std::string Title = Case.Expected.LocalizedNames ? "Septembre 2024" : "September 2024";
    EXPECT_NE(Html.find(Title), std::string::npos);
    // The settings are only read.
    EXPECT_EQ(testing_support::ReadFile(SettingsFile(Home)), Before);
  }
}

TEST_F(StoredSettingsTest, AStoredNumberOfTheWrongTypeFailsWithTheStoresMessage) {
  StoreValues({"\"WeekStart\"=dword:00000000"});
  const CliRun Tool = Run({"--output", Output()});
  EXPECT_EQ(Tool.Status, 1);
  EXPECT_EQ(Tool.Out, "");
  EXPECT_EQ(Tool.Err, "dayloom-cli: Invalid data type for 'WeekStart'\n");
  EXPECT_FALSE(testing_support::FileExists(Output() + "/calendar.html"));

  // The same for Localized, read only when the week start was given.
  StoreValues({"\"Localized\"=dword:00000001"});
  const CliRun Localized = Run({"--week-start", "monday", "--output", Output()});
  EXPECT_EQ(Localized.Status, 1);
  EXPECT_EQ(Localized.Err, "dayloom-cli: Invalid data type for 'Localized'\n");
}

// Today's month and year, and the year brought into the calendar's range.
TEST_F(StoredSettingsTest, TodayGivesTheMonthAndTheClampedYear) {
  struct TodayCase {
    LocalDateTime Today;
    int Month;
    int Year;
  } const Cases[] = {
      {{2024, 9, 15, 10, 30, 0}, 8, 2024},
      {{2150, 1, 1, 0, 0, 0}, 0, 2100},
      {{1850, 12, 31, 23, 59, 59}, 11, 1900},
  };
  const CliOptions Options = [] {
    CliOptions Given;
    Given.WeekStart = 0;
    Given.Localized = false;
    return Given;
  }();
  for (const TodayCase& Case : Cases) {
    SetClock([Today = Case.Today] { return Today; });
    const CalendarRequest Request = RequestFromOptions(Options);
    EXPECT_EQ(Request.Month, Case.Month);
    EXPECT_EQ(Request.Year, Case.Year);
  }
  // Given both choices, the store was never opened: not even its key was made.
  EXPECT_FALSE(testing_support::FileExists(SettingsFile(Home)));
}

}  // namespace
