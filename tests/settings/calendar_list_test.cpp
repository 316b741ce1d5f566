// The window's list of calendars in the settings store, on the registry
// file (Linux) and on the registry itself (Windows, under wine): the
// tolerant read, the one write, and the list shrinking. Each test starts
// from fresh settings.

#include "calendar/settings/calendar_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calendar/settings/reg.h"
#include "platform/errors.h"
#include "tests/support/fresh_settings.h"

namespace {

using testing_support::FreshSettings;

// Value lines in order of their text: the registry enumerates values in an
// order of its own.
std::vector<std::string> Sorted(std::vector<std::string> Lines) {
  // Sorting drops nothing, so a value that turns up twice or is missing still makes a comparison
  // fail.
  std::sort(Lines.begin(), Lines.end());
  return Lines;
}

// Beyond ASCII and any one code page, as a path of either system.
#ifdef _WIN32
const std::string Family = "C:\\Users\\Ана\\Fête\\семья.ics";
// A value line doubles each backslash of the path, and the C++ literal doubles it again: one
// separator in Family is four here. Change the two constants together.
const std::string FamilyLine = "\"Calendar1\"=\"C:\\\\Users\\\\Ана\\\\Fête\\\\семья.ics\"";
#else
const std::string Family = "/home/ана/Fête/семья 家族.ics";
const std::string FamilyLine = "\"Calendar1\"=\"/home/ана/Fête/семья 家族.ics\"";
#endif

// Both readers run before the keys are looked at, so a key that either of them made would show.
// ReadRegInteger differs: on the registry its first read creates the key.
TEST(CalendarListTest, SettingsWithoutTheListReadAsAnEmptyListAndCreateNothing) {
  const FreshSettings Settings;
  EXPECT_TRUE(ReadSavedCalendars().empty());
  EXPECT_TRUE(TStoredSettings().SavedCalendars().empty());
  EXPECT_FALSE(Settings.CalendarsKeyExists());
  EXPECT_FALSE(Settings.KeyExists());
}

// Lines are value lines in the registry file's syntax, stored under the Calendars key; Expected is
// the list that both readers must give, in order.
struct TReadCase {
  const char* Label;
  std::vector<std::string> Lines;
  std::vector<TSavedCalendar> Expected;
};

TEST(CalendarListTest, TheReadIsTolerant) {
  // A missing CalendarN ends the list, while one that is there but empty, repeated or not a plain
  // string is skipped and the read goes on: in the case with a dword, a binary and an expandable
  // string, only Calendar4 is left. Shown hides a calendar only when its text reads as the number
  // 0, so " 0" hides and "garbage" does not; a dword 0 is no text and shows. The bytes 30,00 are
  // "0" with its zero byte: an expandable string will do for Shown, but not for a source.
  const TReadCase Cases[] = {
      {"an empty key", {}, {}},
      {"ticked and unticked",
       {"\"Calendar1\"=\"/a.ics\"", "\"Shown1\"=\"1\"", "\"Calendar2\"=\"https://anna@dav.example.org/work/\"",
        "\"Shown2\"=\"0\""},
       {{"/a.ics", true}, {"https://anna@dav.example.org/work/", false}}},
      {"a missing Shown is shown", {"\"Calendar1\"=\"/a.ics\""}, {{"/a.ics", true}}},
      {"Shown as any other number, text or type is shown",
       {"\"Calendar1\"=\"/a.ics\"", "\"Shown1\"=\"2\"", "\"Calendar2\"=\"/b.ics\"", "\"Shown2\"=\"garbage\"",
        "\"Calendar3\"=\"/c.ics\"", "\"Shown3\"=\"\"", "\"Calendar4\"=\"/d.ics\"", "\"Shown4\"=dword:00000000",
        "\"Calendar5\"=\"/e.ics\"", "\"Shown5\"=\" 0\""},
       {{"/a.ics", true}, {"/b.ics", true}, {"/c.ics", true}, {"/d.ics", true}, {"/e.ics", false}}},
      {"Shown as \"0\" in an expandable string", {"\"Calendar1\"=\"/a.ics\"", "\"Shown1\"=hex(2):30,00"},
       {{"/a.ics", false}}},
      {"a gap ends the list",
       {"\"Calendar1\"=\"/a.ics\"", "\"Calendar3\"=\"/c.ics\"", "\"Shown3\"=\"0\""}, {{"/a.ics", true}}},
      {"no Calendar1: no list", {"\"Calendar2\"=\"/b.ics\"", "\"Shown1\"=\"0\""}, {}},
      {"an empty source is left out",
       {"\"Calendar1\"=\"\"", "\"Shown1\"=\"0\"", "\"Calendar2\"=\"/b.ics\""}, {{"/b.ics", true}}},
      {"a source given twice counts once, where it is first",
       {"\"Calendar1\"=\"/a.ics\"", "\"Calendar2\"=\"/b.ics\"", "\"Calendar3\"=\"/a.ics\"", "\"Shown3\"=\"0\""},
       {{"/a.ics", true}, {"/b.ics", true}}},
      {"a source of another type is left out",
       {"\"Calendar1\"=dword:00000001", "\"Calendar2\"=hex:2f,61", "\"Calendar3\"=hex(2):2f,63,00",
        "\"Calendar4\"=\"/d.ics\""},
       {{"/d.ics", true}}},
      {"names in any case", {"\"CALENDAR1\"=\"/a.ics\"", "\"shown1\"=\"0\""}, {{"/a.ics", false}}},
      {"other values stay out of it", {"\"Note\"=\"x\"", "\"Calendar1\"=\"/a.ics\"", "\"Calendar01\"=\"/z.ics\""},
       {{"/a.ics", true}}},
      {"a path beyond ASCII", {FamilyLine, "\"Shown1\"=\"0\""}, {{Family, false}}},
  };
  const FreshSettings Settings;
  for (const TReadCase& Case : Cases) {
    SCOPED_TRACE(Case.Label);
    // Each case needs the values of the one before gone: the third stores only Calendar1 and would
    // otherwise still find the second's Calendar2.
    Settings.StoreCalendars(Case.Lines);
    EXPECT_EQ(ReadSavedCalendars(), Case.Expected);
    EXPECT_EQ(TStoredSettings().SavedCalendars(), Case.Expected);
  }
}

TEST(CalendarListTest, AWrittenListReadsBackAsDecimalTextValues) {
  const FreshSettings Settings;
  const std::vector<TSavedCalendar> List = {
      {Family, true}, {"https://anna@dav.example.org/work/", false}, {"webcal://example.org/holidays.ics", true}};
  WriteSavedCalendars(List);
  EXPECT_EQ(ReadSavedCalendars(), List);
  EXPECT_EQ(TStoredSettings().SavedCalendars(), List);
  EXPECT_EQ(Sorted(Settings.CalendarValueLines()),
            Sorted({FamilyLine, "\"Shown1\"=\"1\"", "\"Calendar2\"=\"https://anna@dav.example.org/work/\"",
                    "\"Shown2\"=\"0\"", "\"Calendar3\"=\"webcal://example.org/holidays.ics\"",
                    "\"Shown3\"=\"1\""}));
}

// The stale values include names in another case, a Shown4 without its calendar, and Calendar9
// beyond a gap, so clearing cannot stop at the first missing number. Calendar01 stays, since the
// list's own names have no leading zero.
TEST(CalendarListTest, AShorterListTakesTheStaleValuesAwayAndLeavesOthers) {
  const FreshSettings Settings;
  Settings.StoreCalendars({"\"Note\"=\"kept\"", "\"Calendar1\"=\"/a.ics\"", "\"Shown1\"=\"0\"",
                           "\"Calendar2\"=\"/b.ics\"", "\"Shown2\"=\"1\"", "\"calendar3\"=\"/c.ics\"",
                           "\"SHOWN3\"=\"1\"", "\"Shown4\"=\"1\"", "\"Calendar9\"=\"/i.ics\"",
                           "\"Calendar01\"=\"/other.ics\""});
  // Numbers follow the place in the list, not the calendar: /b.ics moves from Calendar2 to
  // Calendar1, and Shown1 turns from "0" to "1" with it.
  WriteSavedCalendars({{"/b.ics", true}});
  EXPECT_EQ(ReadSavedCalendars(), (std::vector<TSavedCalendar>{{"/b.ics", true}}));
  EXPECT_EQ(Sorted(Settings.CalendarValueLines()),
            Sorted({"\"Calendar01\"=\"/other.ics\"", "\"Calendar1\"=\"/b.ics\"", "\"Note\"=\"kept\"",
                    "\"Shown1\"=\"1\""}));

  WriteSavedCalendars({});
  EXPECT_TRUE(ReadSavedCalendars().empty());
  EXPECT_EQ(Sorted(Settings.CalendarValueLines()), Sorted({"\"Calendar01\"=\"/other.ics\"", "\"Note\"=\"kept\""}));
}

// With no list to clear, neither the Calendars key nor the settings key above it is made.
TEST(CalendarListTest, AnEmptyListWhereNoneWasKeptWritesNothing) {
  const FreshSettings Settings;
  WriteSavedCalendars({});
  EXPECT_FALSE(Settings.CalendarsKeyExists());
  EXPECT_FALSE(Settings.KeyExists());
}

// The list lives in a key of its own below SettingsKey, so the lines of SettingsKey itself stay
// these two.
TEST(CalendarListTest, TheListLeavesTheSeedsValuesAlone) {
  const FreshSettings Settings;
  Settings.Store({"\"WeekStart\"=\"0\"", "\"Localized\"=\"1\""});
  WriteSavedCalendars({{"/a.ics", true}});
  EXPECT_EQ(ReadRegInteger(SettingsKey, "WeekStart", 1), 0);
  EXPECT_EQ(ReadRegInteger(SettingsKey, "Localized", 0), 1);
  EXPECT_EQ(Sorted(Settings.ValueLines()), Sorted({"\"WeekStart\"=\"0\"", "\"Localized\"=\"1\""}));
}

TEST(CalendarListTest, AListThatCannotBeWrittenRaisesAndTheKeptOneStays) {
  const FreshSettings Settings;
  Settings.BlockKey();
  try {
    WriteSavedCalendars({{"/a.ics", true}});
    // Reached only when the write returns normally; without it a write that failed silently would
    // pass.
    ADD_FAILURE() << "no error";
  } catch (const ERegistryException& Error) {
    // The error names the Calendars key, not a single value such as Calendar1, because the list is
    // written as a whole.
    EXPECT_STREQ(Error.what(), "Failed to set data for 'Calendars'");
  }
  // With the key still blocked, a read gives the empty list instead of raising as the write does.
  EXPECT_TRUE(ReadSavedCalendars().empty());
}

}  // namespace
