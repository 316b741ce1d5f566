// Events in the HTML calendar: each title in its day's cell, escaped; the
// document then in UTF-8, names included; without events on the printed
// days, today's document byte for byte.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/engine/RGB2HTML.h"
#include "calendar/engine/calendar_file.h"
#include "calendar/engine/html_calendar.h"
#include "tests/engine/september_2024.h"
#include "tests/support/test_support.h"

namespace {

// Month counts from 1 here, while the name tables count from 0, where September is Months[8]. Both
// days belong to the event, so a one-day event gives the same day twice. The year is fixed at
// 2024, and both ends share one month.
TEventOccurrence AllDay(int Month, int FirstDay, int LastDay, const std::string& Title) {
  return {{2024, Month, FirstDay}, {2024, Month, LastDay}, true, Title};
}

TEventOccurrence Timed(const TEventTime& Start, const TEventTime& End, const std::string& Title) {
  return {Start, End, false, Title};
}

// The events of the golden file september_2024_sunday_events.html, in the
// agenda's order.
TEventList GoldenEvents() {
  TEventList Events;
  // Six half-hour events on 3 September: hour 8 gives "E1" and hour 13 gives "E6".
  for (int Hour = 8; Hour <= 13; ++Hour)
    Events.push_back(Timed({2024, 9, 3, Hour}, {2024, 9, 3, Hour, 30}, "E" + std::to_string(Hour - 7)));
  Events.push_back(AllDay(9, 10, 10, "Birthday"));
  // The title holds the characters HTML reserves, so the golden file covers escaping too. It
  // shares its day with the all-day Birthday, which stands before it in the list.
  Events.push_back(Timed({2024, 9, 10, 9}, {2024, 9, 10, 10}, "Dentist <3 & \"you\""));
  // Runs past midnight, from Saturday into Sunday. With weeks from Sunday, those two days are the
  // end of one row and the start of the next.
  Events.push_back(Timed({2024, 9, 14, 22}, {2024, 9, 15, 2}, "Party"));
  // Spelled out because AllDay takes a single month; this event runs on past the printed
  // September.
  Events.push_back({{2024, 9, 29}, {2024, 10, 2}, true, "Trip"});
  return Events;
}

// An empty text counts as a missing file. ADD_FAILURE does not stop the test, so the caller's
// comparison still runs, and this message explains why it failed.
std::string Golden(const std::string& Name) {
  const std::string Text = testing_support::ReadFile(std::string(DAYLOOM_ENGINE_GOLDEN_DIR) + "/" + Name);
  if (Text.empty()) ADD_FAILURE() << "missing golden file " << Name;
  return Text;
}

// Options comes by value, so setting the events changes only this copy. Events already in the
// caller's options are replaced by the Events argument.
std::string Document(const CalendarRequest& Request, const TEventList& Events, CalendarOptions Options = {},
                     const CalendarNames& Names = EnglishNames()) {
  Options.Events = Events;
  return BuildHtmlCalendar(Request, Names, DefaultWeekendColor, Options);
}

TEST(HtmlEventsTest, ABusyMonthMatchesTheGoldenFile) {
  EXPECT_EQ(Document(September2024(1, false), GoldenEvents()), Golden("september_2024_sunday_events.html"));
}

// Each case lies just outside the printed days. An event ending at 0:00 on 1 September does not
// touch that day, and one starting on 1 October comes a day too late. With three months printed,
// September to November, 1 December is the first day outside.
TEST(HtmlEventsTest, WithoutEventsOnThePrintedDaysTheDocumentIsTodays) {
  struct Case {
    const char* Name;
    TEventList Events;
    int Months;
  } const Cases[] = {
      {"none at all", {}, 1},
      {"the days before", {AllDay(8, 1, 31, "August"), Timed({2024, 8, 31, 22}, {2024, 9, 1, 0}, "Until midnight")}, 1},
      {"the day after", {AllDay(10, 1, 1, "October"), Timed({2024, 10, 1}, {2024, 10, 1}, "At midnight")}, 1},
      {"after three months", {AllDay(12, 1, 3, "December")}, 3},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    // The flag also switches the week numbers, so two different layouts are compared under each
    // case.
    for (const bool Weekends : {false, true}) {
      const CalendarRequest Request = September2024(0, Weekends);
      CalendarOptions Options;
      Options.Months = C.Months;
      Options.WeekNumbers = Weekends;
      EXPECT_EQ(Document(Request, C.Events, Options), Document(Request, {}, Options));
    }
  }
  // The loop only compares two documents built by the same code; the golden file pins what they
  // must contain.
  EXPECT_EQ(Document(September2024(1, false), {AllDay(8, 5, 5, "August")}), Golden("september_2024_sunday_plain.html"));
}

TEST(HtmlEventsTest, AnEventInALaterMonthMakesTheWholeDocumentUtf8) {
  CalendarOptions Options;
  Options.Months = 3;
  const std::string Html = Document(September2024(0, false), {AllDay(11, 30, 30, "St Andrew's")}, Options);
  // Offset 8 means that exactly eight bytes stand before the head, and the charset follows
  // directly on it.
  EXPECT_EQ(Html.find("<head>\r\n<meta charset=\"utf-8\">\r\n"), 8u);
  // The cell keeps six line breaks: one after the day number, one after the event and four for the
  // blank lines.
  EXPECT_NE(Html.find("<strong>30</strong><br><span class=\"event\">St Andrew&#39;s</span><br><br><br><br><br></td>"),
            std::string::npos);
}

TEST(HtmlEventsTest, NamesGoFromTheirCodePageIntoUtf8) {
  // Polish in code page 1250: "Wrzesień" (ń is F1), "Środa" (Ś is 8C).
  CalendarNames Polish = EnglishNames();
  // Index 8 is September. The single byte F1 must come out as the two bytes C5 84, which needs
  // CodePage to match the bytes stored here.
  Polish.Months[8] = "Wrzesie\xF1";
  Polish.Days[3] = "\x8Croda";
  Polish.CodePage = 1250;
  const CalendarRequest Request = September2024(0, false);

  const std::string WithEvents = Document(Request, {AllDay(9, 2, 2, "Zebranie")}, {}, Polish);
  EXPECT_NE(WithEvents.find("<big>Wrzesie\xC5\x84 2024</big>"), std::string::npos);
  EXPECT_NE(WithEvents.find(">\xC5\x9Aroda</strong>"), std::string::npos);

  // Without events the names are UTF-8 too, as every document whose names
  // are outside code page 1252; English names need no declaration.
  const std::string Without = Document(Request, {}, {}, Polish);
  EXPECT_NE(Without.find("<big>Wrzesie\xC5\x84 2024</big>"), std::string::npos);
  EXPECT_NE(Without.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_EQ(Document(Request, {}, {}, EnglishNames()).find("charset"), std::string::npos);
}

// Titles are plain text, so "&amp;" is escaped once more and the reader sees it as typed. Bytes
// outside ASCII must pass through as they are.
TEST(HtmlEventsTest, TitlesAreEscapedAndKeepTheirUtf8) {
  struct Case {
    std::string Title;
    std::string Shown;
  } const Cases[] = {
      {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
      {"Tom & Jerry's \"show\"", "Tom &amp; Jerry&#39;s &quot;show&quot;"},
      {"&amp;", "&amp;amp;"},
      {"\xD0\x94\xD0\xB5\xD0\xBD\xD1\x8C \xD1\x80\xD0\xBE\xD0\xB6\xD0\xB4\xD0\xB5\xD0\xBD\xD0\xB8\xD1\x8F",  // Russian
       "\xD0\x94\xD0\xB5\xD0\xBD\xD1\x8C \xD1\x80\xD0\xBE\xD0\xB6\xD0\xB4\xD0\xB5\xD0\xBD\xD0\xB8\xD1\x8F"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Title);
    const std::string Html = Document(September2024(0, false), {AllDay(9, 12, 12, C.Title)});
    EXPECT_NE(Html.find("<strong>12</strong><br><span class=\"event\">" + C.Shown + "</span><br>"), std::string::npos);
    EXPECT_EQ(Html.find("<script>"), std::string::npos);
  }
}

TEST(HtmlEventsTest, TheWeekLabelStaysOnTheMondayCellsLastLine) {
  CalendarOptions Options;
  Options.WeekNumbers = true;
  // Monday 9 September 2024 is in ISO week 37.
  const TEventList OneEvent{AllDay(9, 9, 9, "Course")};
  // The label stands on the sixth line: day number, event, three blank lines, then W37.
  const std::string One = Document(September2024(0, false), OneEvent, Options);
  EXPECT_NE(One.find("<strong>9</strong><br><span class=\"event\">Course</span><br><br><br><br>W37<br></td>"),
            std::string::npos);

  // Six events, from 8:00 to 13:00, use up the blank lines, so the label follows directly on the
  // last one.
  TEventList Busy;
  for (int Hour = 8; Hour < 14; ++Hour) Busy.push_back(Timed({2024, 9, 9, Hour}, {2024, 9, 9, Hour}, "M"));
  const std::string Full = Document(September2024(0, false), Busy, Options);
  EXPECT_NE(Full.find("<span class=\"event\">13:00 M</span><br>W37<br></td>"), std::string::npos);
}

TEST(HtmlEventsTest, TheCalendarFileCarriesTheEvents) {
  testing_support::TempFolder Folder;
  CalendarOptions Options;
  Options.Events = GoldenEvents();
  const CalendarLook Look{DefaultWeekendColor, {}, nullptr, nullptr, {}};
  // The file is held against the same golden text as the document built in memory, so writing it
  // must not change a byte.
  const std::string Path = WriteCalendarFile(September2024(1, false), EnglishNames(), Look,
                                             Folder.Path() + testing_support::PathSeparator, Options);
  EXPECT_EQ(testing_support::ReadFile(Path), Golden("september_2024_sunday_events.html"));
}

}  // namespace
