// What a second start of the program hands to the window already open:
// its calendars as the window takes them, relative paths made absolute in
// the folder the second start ran in, letters beyond ASCII kept.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/form/instance_message.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::PathSeparator;

TEST(InstanceMessageTest, CalendarsTravelAsTheWindowTakesThem) {
  const testing_support::TempFolder Here;
  const testing_support::ScopedCurrentDir InHere(Here.Path());
#ifdef _WIN32
  const std::string Absolute = "C:\\Calendars\\family.ics";
#else
  const std::string Absolute = "/home/ana/family.ics";
#endif
  struct TCase {
    const char* What;
    std::vector<std::string> Arguments;
    std::vector<std::string> Calendars;
  };
  const TCase Cases[] = {
      {"nothing: the window only comes to the front", {}, {}},
      {"an absolute path", {Absolute}, {Absolute}},
      {"a path in the second start's folder", {"Fête.ics"}, {Here.Path() + PathSeparator + "Fête.ics"}},
#ifdef _WIN32
      {"a desktop's file URL, decoded", {"file:///C:/My%20Calendars/%D0%A1%D0%B5%D0%BC%D1%8C%D1%8F.ics"},
       {"C:/My Calendars/Семья.ics"}},
#else
      {"a desktop's file URL, decoded", {"file:///tmp/My%20Calendars/%D0%A1%D0%B5%D0%BC%D1%8C%D1%8F.ics"},
       {"/tmp/My Calendars/Семья.ics"}},
#endif
      {"addresses as given, password and all",
       {"webcal://example.org/a.ics", "https://ana:secret@example.org/b.ics"},
       {"webcal://example.org/a.ics", "https://ana:secret@example.org/b.ics"}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.What);
    EXPECT_EQ(CalendarsOfMessage(CalendarsMessage(Case.Arguments)), Case.Calendars);
  }
}

TEST(InstanceMessageTest, AMessageCutShortLosesOnlyItsLastCalendar) {
  const std::string Message = CalendarsMessage({"https://example.org/a.ics", "https://example.org/b.ics"});
  EXPECT_EQ(Message, std::string("https://example.org/a.ics\0https://example.org/b.ics\0", 52));
  EXPECT_EQ(CalendarsOfMessage(Message.substr(0, Message.size() - 3)),
            std::vector<std::string>{"https://example.org/a.ics"});
  EXPECT_EQ(CalendarsOfMessage(""), std::vector<std::string>{});
}

}  // namespace
