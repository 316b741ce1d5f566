// The window's list of calendars in the registry file: written in one save
// of the whole file, with every other line kept byte for byte, and read by
// dayloom-cli's reader without anything being created.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/settings/calendar_list.h"
#include "calendar/settings/reg.h"
#include "tests/settings/file_call_trace.h"
#include "tests/settings/settings_file.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::FileExists;
using testing_support::ReadFile;
using testing_support::TempHome;

// A file as a person may have edited it: LF line ends, a comment, another
// program's key, a value the reader does not understand, no last line end.
const std::string HandEdited =
    "Windows Registry Editor Version 5.00\n"
    "\n"
    "; Dayloom's choices\n"
    "[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom]\n"
    "\"WeekStart\"=\"0\"\n"
    "\"Broken\"=what\n"
    "\n"
    "[HKEY_CURRENT_USER\\Software\\Norvane\\Other]\n"
    "\"Localized\"=\"1\"";

TEST(CalendarListFileTest, TheListGoesInOneSaveAndEveryOtherLineStaysByteForByte) {
  TempHome home;
  PutSettingsFile(home, HandEdited);
  {
    TFileCallTrace trace;
    WriteSavedCalendars({{"/home/ана/семья.ics", true}, {"https://anna@dav.example.org/work/", false}});
    int renames = 0;
    for (const std::string& call : trace.Calls()) renames += call.starts_with("rename ");
    EXPECT_EQ(renames, 1) << "the whole list in one save";
  }
  const std::string withList = HandEdited +
                               "\r\n\r\n"
                               "[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom\\Calendars]\r\n"
                               "\"Calendar1\"=\"/home/ана/семья.ics\"\r\n"
                               "\"Shown1\"=\"1\"\r\n"
                               "\"Calendar2\"=\"https://anna@dav.example.org/work/\"\r\n"
                               "\"Shown2\"=\"0\"\r\n";
  EXPECT_EQ(ReadFile(SettingsFile(home)), withList);

  // The same list again changes nothing; a shorter one takes its own lines only.
  WriteSavedCalendars({{"/home/ана/семья.ics", true}, {"https://anna@dav.example.org/work/", false}});
  EXPECT_EQ(ReadFile(SettingsFile(home)), withList);
  WriteSavedCalendars({{"https://anna@dav.example.org/work/", true}});
  EXPECT_EQ(ReadFile(SettingsFile(home)), HandEdited +
                                              "\r\n\r\n"
                                              "[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom\\Calendars]\r\n"
                                              "\"Calendar1\"=\"https://anna@dav.example.org/work/\"\r\n"
                                              "\"Shown1\"=\"1\"\r\n");
  WriteSavedCalendars({});
  EXPECT_EQ(ReadFile(SettingsFile(home)),
            HandEdited + "\r\n\r\n[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom\\Calendars]\r\n");
  EXPECT_EQ(ReadRegInteger(SettingsKey, "WeekStart", 1), 0);
}

TEST(CalendarListFileTest, TheToolsReaderReadsTheListAndCreatesNothing) {
  TempHome home;
  EXPECT_TRUE(TStoredSettings().SavedCalendars().empty());
  EXPECT_FALSE(FileExists(SettingsFolder(home)));

  PutSettingsFile(home, HandEdited +
                            "\n[HKEY_CURRENT_USER\\Software\\Norvane\\Dayloom\\Calendars]\n"
                            "\"Calendar1\"=\"/a.ics\"\n\"Shown1\"=\"0\"\n\"Calendar2\"=\"/b.ics\"\n");
  const std::vector<std::string> before = SettingsFolderEntries(home);
  const TStoredSettings stored;
  EXPECT_EQ(stored.SavedCalendars(), (std::vector<TSavedCalendar>{{"/a.ics", false}, {"/b.ics", true}}));
  EXPECT_EQ(stored.ReadInteger(SettingsKey, "WeekStart", 1), 0);
  EXPECT_EQ(SettingsFolderEntries(home), before) << "no lock file, no temporary file";
}

}  // namespace
