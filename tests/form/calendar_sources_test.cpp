// The calendars of a run: what the window takes from its arguments and
// from a drop, and how its caption names them. Reading them is tested in
// calendar_reading_test.cpp, where there is an events reader.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/form/calendar_sources.h"
#include "tests/form/form_fixture.h"

namespace {

struct TextCase {
  const char* Label;
  std::string Given;
  std::string Expected;
};

TEST(CalendarSourceTest, FileUrlsBecomePathsAndEverythingElseStaysAsGiven) {
  const TextCase Cases[] = {
      {"a path", "/home/ana/family.ics", "/home/ana/family.ics"},
      {"a path in the current folder", "family.ics", "family.ics"},
      {"a desktop's file URL, decoded", "file:///home/ana/My%20Calendars/family.ics",
       "/home/ana/My Calendars/family.ics"},
      {"this machine by name", "file://localhost/tmp/a.ics", "/tmp/a.ics"},
      {"the scheme in capitals, UTF-8 escaped", "FILE:///tmp/%C5%BEur%2a.ics", "/tmp/\xC5\xBEur*.ics"},
      {"a per cent sign that escapes nothing", "file:///tmp/100%.ics", "/tmp/100%.ics"},
      {"a per cent sign before one digit", "file:///tmp/a%4", "/tmp/a%4"},
      {"a file on another machine is no path here", "file://server/share/a.ics", "file://server/share/a.ics"},
      {"an address", "https://example.org/a%20b.ics?x=1", "https://example.org/a%20b.ics?x=1"},
      {"a webcal address", "webcal://example.org/x.ics", "webcal://example.org/x.ics"},
      {"standard input is a file named -", "-", "./-"},
#ifdef _WIN32
      {"a drive's file URL", "file:///C:/Users/ana/family.ics", "C:/Users/ana/family.ics"},
#endif
  };
  for (const TextCase& Case : Cases) {
    SCOPED_TRACE(Case.Label);
    EXPECT_EQ(CalendarSource(Case.Given), Case.Expected);
  }
}

TEST(CalendarSourceTest, ADropGivesItsIcsFilesAndAddressesInTheirOrder) {
  const std::vector<std::string> Dropped = {
      "file:///tmp/family.ics", "/tmp/notes.txt",    "file:///tmp/Work.ICS", "https://example.org/calendar",
      "ftp://example.org/a.ics", "mailto:ana@example.org", "http://127.0.0.1:5232/user/calendar/",
      "file://server/a.ics",     "/tmp/ics",            "WebCal://example.org/holidays.ics", "/tmp/folder/",
  };
  EXPECT_EQ(DroppedCalendars(Dropped),
            (std::vector<std::string>{"/tmp/family.ics", "/tmp/Work.ICS", "https://example.org/calendar",
                                      "http://127.0.0.1:5232/user/calendar/", "WebCal://example.org/holidays.ics"}));
  EXPECT_TRUE(DroppedCalendars({"/tmp/notes.txt", "mailto:ana@example.org"}).empty());
}

TEST(CalendarSourceTest, DroppedTextGivesItsLinesWithoutBlanks) {
  struct TextLinesCase {
    const char* Label;
    const char* Text;
    std::vector<std::string> Lines;
  };
  const TextLinesCase Cases[] = {
      {"an address alone", "webcal://example.org/team.ics", {"webcal://example.org/team.ics"}},
      {"blanks around it and a line end", "  https://example.org/a.ics\t\r\n", {"https://example.org/a.ics"}},
      {"lines ended either way, blank lines left out", "https://example.org/a.ics\r\n \r\n\nhttps://example.org/b.ics",
       {"https://example.org/a.ics", "https://example.org/b.ics"}},
      {"blanks inside a line kept", "see you at the dentist", {"see you at the dentist"}},
      {"nothing but blanks", " \r\n\t", {}},
  };
  for (const TextLinesCase& Case : Cases) {
    SCOPED_TRACE(Case.Label);
    EXPECT_EQ(DroppedTextLines(Case.Text), Case.Lines);
  }
}

TEST(CalendarSourceTest, TheShortNameIsTheFilesNameOrTheAddressesLastPartOrHostWithoutAPassword) {
  const TextCase Cases[] = {
      {"a path", "/home/ana/family.ics", "family.ics"},
      {"a name alone", "family.ics", "family.ics"},
      {"letters beyond ASCII", "/home/ana/Календари/семья.ics", "семья.ics"},
      {"the file named -", "./-", "-"},
      {"a folder", "/tmp/", "/tmp/"},
      {"a webcal address", "webcal://example.org/holidays/slovenia.ics", "slovenia.ics"},
      {"a collection", "http://127.0.0.1:5232/user/calendar/", "calendar"},
      {"query and fragment left out, escapes decoded", "https://example.org/cal/My%20Family.ics?token=abc#top",
       "My Family.ics"},
      {"no path: the host, without user, password and port", "https://ana:secret@example.org:8443", "example.org"},
      {"only a slash: the host", "https://ana:secret@example.org/", "example.org"},
      {"a password with an @", "https://ana:se@cret@example.org/", "example.org"},
      {"a host by its IPv6 address", "http://[::1]:5232/", "[::1]"},
      {"an @ in the query is no user", "https://example.org/feed?user=ana:secret@x", "feed"},
#ifdef _WIN32
      {"a Windows path", "C:\\Users\\ana\\family.ics", "family.ics"},
      {"a Windows path beyond the ANSI code page", "C:\\Календари\\семья.ics", "семья.ics"},
#endif
  };
  for (const TextCase& Case : Cases) {
    SCOPED_TRACE(Case.Label);
    EXPECT_EQ(CalendarShortName(Case.Given), Case.Expected);
  }
}

TEST(CalendarSourceTest, TheCaptionNamesOneCalendarAndCountsMore) {
  struct CaptionCase {
    const char* Label;
    std::vector<std::string> Sources;
    std::string Expected;
  };
  const CaptionCase Cases[] = {
      {"none: as designed", {}, "Dayloom"},
      {"a file", {"/home/ana/family.ics"}, "Dayloom - family.ics"},
      {"an address with a password", {"https://ana:secret@example.org/"}, "Dayloom - example.org"},
      {"two", {"/home/ana/family.ics", "webcal://example.org/holidays.ics"}, "Dayloom - 2 calendars"},
      {"three", {"a.ics", "b.ics", "https://example.org/"}, "Dayloom - 3 calendars"},
  };
  for (const CaptionCase& Case : Cases) {
    SCOPED_TRACE(Case.Label);
    EXPECT_EQ(WindowCaption(Case.Sources), Case.Expected);
  }
}

using CalendarsOfARunTest = FormTest;

TEST_F(CalendarsOfARunTest, WithoutCalendarsTheCaptionIsNeverTouched) {
  Window->Logic.OpenCalendars({});
  Window->Logic.Activated();
  EXPECT_FALSE(Window->Logic.DropCalendars({"/tmp/notes.txt", "mailto:ana@example.org"}));
  Window->Logic.Run(&TFormLogic::Button1Click);
  ASSERT_TRUE(Window->Errors.empty()) << Window->Errors[0].Text;
  EXPECT_TRUE(Window->Logic.Calendars().empty());
  EXPECT_TRUE(Window->Captions.empty());
  EXPECT_EQ(Window->WaitCursorShowings, 0);
  EXPECT_TRUE(Window->BusySteps.empty()) << "without calendars the button is never greyed";
}

TEST_F(CalendarsOfARunTest, StartedWithCalendarsAndGivenMoreByDropsTheCaptionFollows) {
  Window->Logic.OpenCalendars({"file:///home/ana/family.ics"});
  EXPECT_EQ(Window->Logic.Calendars(), std::vector<std::string>{"/home/ana/family.ics"});
  EXPECT_EQ(Window->Captions, std::vector<std::string>{"Dayloom - family.ics"});

  // Nothing to take: the caption stays.
  EXPECT_FALSE(Window->Logic.DropCalendars({"/home/ana/notes.txt"}));
  EXPECT_EQ(Window->Captions.size(), 1u);

  // The file already there is not taken twice, which would print its
  // events twice. An address is kept without its password.
  EXPECT_TRUE(Window->Logic.DropCalendars({"https://ana:secret@example.org/", "/home/ana/family.ics"}));
  EXPECT_EQ(Window->Logic.Calendars(), (std::vector<std::string>{"/home/ana/family.ics", "https://ana@example.org/"}));
  EXPECT_EQ(Window->Captions, (std::vector<std::string>{"Dayloom - family.ics", "Dayloom - 2 calendars"}));

  EXPECT_TRUE(Window->Logic.DropCalendars({"file:///home/ana/family.ics"}));
  EXPECT_EQ(Window->Logic.Calendars().size(), 2u);
  EXPECT_EQ(Window->Captions.size(), 2u);

  Window->Logic.OpenCalendars({"-", "work.ical"});
  EXPECT_EQ(Window->Logic.Calendars(), (std::vector<std::string>{"/home/ana/family.ics", "https://ana@example.org/",
                                                                 "./-", "work.ical"}));
  EXPECT_EQ(Window->Captions.back(), "Dayloom - 4 calendars");
}

}  // namespace
