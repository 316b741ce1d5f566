// A calendar cut at its events and read one event at a time gives what
// the whole parsed tree gives: the same agenda and the same warnings in
// the same order. And only texts that read the same either way are cut.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/events/calendar_pieces.h"
#include "tests/events/events_test_support.h"

namespace {

using events_testing::AgendaOf;
using events_testing::Calendar;
using events_testing::MonthsWindow;

// A zone of +03:00 all year, under a name that the zone database does not have, so TZID=Home can
// be resolved only from this text. 10:00 at Home is 07:00 UTC: the last case relies on it when its
// second calendar overrides 20250311T070000Z, the instant of the first calendar's event j. That
// second calendar has no VTIMEZONE of its own.
const std::string Zone = R"(BEGIN:VTIMEZONE
TZID:Home
BEGIN:STANDARD
DTSTART:19700101T000000
TZOFFSETFROM:+0300
TZOFFSETTO:+0300
END:STANDARD
END:VTIMEZONE
)";

// Text is a complete stream and may hold several calendars. It must be one that CalendarPieces
// cuts, and its last calendar must close with END:VCALENDAR in upper case, or ReadWhole has
// nothing to replace.
struct TCalendarCase {
  const char* Name;
  std::string Text;
};

// Each reaches the window of March 2025 in Europe/Berlin.
const TCalendarCase ReadCases[] = {
    {"override_before_its_series_and_after_it",
     Calendar("BEGIN:VEVENT\nUID:a\nSUMMARY:Moved early\nRECURRENCE-ID:20250305T090000Z\n"
              "DTSTART:20250305T150000Z\nDTEND:20250305T160000Z\nEND:VEVENT\n"
              "BEGIN:VEVENT\nUID:a\nSUMMARY:Weekly\nDTSTART:20250101T090000Z\nDTEND:20250101T100000Z\n"
              "RRULE:FREQ=WEEKLY;BYDAY=WE\nEXDATE:20250319T090000Z\nEND:VEVENT\n"
              "BEGIN:VEVENT\nUID:a\nSUMMARY:Cancelled\nRECURRENCE-ID:20250312T090000Z\nSTATUS:CANCELLED\n"
              "DTSTART:20250312T090000Z\nEND:VEVENT\n")},
    {"two_overrides_of_one_instance_and_a_later_range",
     Calendar("BEGIN:VEVENT\nUID:b\nSUMMARY:Daily\nDTSTART:20250301T080000Z\nRRULE:FREQ=DAILY;COUNT=20\n"
              "END:VEVENT\n"
              "BEGIN:VEVENT\nUID:b\nSUMMARY:Old\nSEQUENCE:1\nRECURRENCE-ID:20250303T080000Z\n"
              "DTSTART:20250303T120000Z\nEND:VEVENT\n"
              "BEGIN:VEVENT\nUID:b\nSUMMARY:New\nSEQUENCE:2\nRECURRENCE-ID:20250303T080000Z\n"
              "DTSTART:20250303T130000Z\nEND:VEVENT\n"
              "BEGIN:VEVENT\nUID:b\nSUMMARY:From the tenth\nrecurrence-id;RANGE=THISANDFUTURE:20250310T080000Z\n"
              "DTSTART:20250310T100000Z\nEND:VEVENT\n")},
    {"warnings_of_broken_events_among_overrides",
     Calendar("BEGIN:VEVENT\nUID:c\nSUMMARY:No start\nEND:VEVENT\n"
              "BEGIN:VEVENT\nUID:d\nSUMMARY:Override without start\nRECURRENCE-ID:20250304T100000Z\nEND:VEVENT\n"
              "BEGIN:VEVENT\nUID:e\nSUMMARY:Far zone\nDTSTART;TZID=Nowhere/Else:20250306T100000\nEND:VEVENT\n"
              "BEGIN:VEVENT\nUID:f\nSUMMARY:Empty rule\nDTSTART:20250307T100000Z\nRRULE:\nEND:VEVENT\n")},
    {"zones_of_the_calendar_and_of_an_outer_one_for_an_inner_one",
     Calendar(Zone +
              "BEGIN:VEVENT\nUID:g\nSUMMARY:At home\nDTSTART;TZID=Home:20250308T100000\nEND:VEVENT\n"
              "BEGIN:VCALENDAR\nBEGIN:VEVENT\nUID:h\nSUMMARY:Inner at home\nDTSTART;TZID=Home:20250309T100000\n"
              "END:VEVENT\nBEGIN:VEVENT\nUID:g\nSUMMARY:Inner override\nRECURRENCE-ID;TZID=Home:20250308T100000\n"
              "DTSTART;TZID=Home:20250308T180000\nEND:VEVENT\nEND:VCALENDAR\n"
              "BEGIN:VEVENT\nUID:i\nSUMMARY:Folded\n zone\nDTSTART;TZID=Ho\n me:20250310T100000\nEND:VEVENT\n")},
    {"two_calendars_one_after_the_other",
     Calendar(Zone + "BEGIN:VEVENT\nUID:j\nSUMMARY:First\nDTSTART;TZID=Home:20250311T100000\nEND:VEVENT\n") +
         Calendar("BEGIN:VEVENT\nUID:j\nSUMMARY:Second's override\nRECURRENCE-ID:20250311T070000Z\n"
                  "DTSTART:20250311T200000Z\nEND:VEVENT\n"
                  "BEGIN:VEVENT\nUID:k\nSUMMARY:Unknown zone there\nDTSTART;TZID=Home:20250312T100000\nEND:VEVENT\n")},
};

// The same text, which the reader has to read whole: its last line in lower case.
std::string ReadWhole(std::string Text) {
  // 13 is the length of END:VCALENDAR. Component names are read without regard to case, so the
  // meaning and the length of the text stay the same, yet one lower-case line is enough for the
  // cutter to refuse all of it. With two calendars just the last END changes. If there were none,
  // rfind would give npos and replace would throw std::out_of_range.
  const std::size_t Last = Text.rfind("END:VCALENDAR");
  return Text.replace(Last, 13, "end:vcalendar");
}

TEST(PiecewiseRead, GivesWhatTheWholeTreeGives) {
  for (const TCalendarCase& Case : ReadCases) {
    SCOPED_TRACE(Case.Name);
    const std::string Whole = ReadWhole(Case.Text);
    // These two checks make sure that the reads below take different ways. If both texts were cut,
    // or neither, the agendas would agree without proving anything.
    ASSERT_TRUE(CalendarPieces(Case.Text).has_value());
    ASSERT_FALSE(CalendarPieces(Whole).has_value());
    const auto Window = MonthsWindow(2025, 3);
    const auto Cut = AgendaOf(Case.Text, "Europe/Berlin", Window);
    const auto Uncut = AgendaOf(Whole, "Europe/Berlin", Window);
    // Two empty agendas would be equal too, so each case must show at least one event in March
    // 2025.
    EXPECT_FALSE(Uncut.Lines.empty());
    // Vectors compare element by element, so the order of lines and of warnings counts as well as
    // their text.
    EXPECT_EQ(Cut.Lines, Uncut.Lines);
    EXPECT_EQ(Cut.Warnings, Uncut.Warnings);
  }
}

// Overriding has one flag for each event expected to be cut out, in the order of the text. It
// stays empty where Events is -1, as those cases end before the flags are compared.
struct TPiecesCase {
  const char* Name;
  std::string Text;
  int Events;  // -1: not cut
  std::vector<bool> Overriding = {};
};

// The UID comes straight after BEGIN:VEVENT, so the two lines together identify this event when
// the test searches Rest for it.
const std::string Event = "BEGIN:VEVENT\r\nUID:x\r\nDTSTART:20250301T100000Z\r\nEND:VEVENT\r\n";

TEST(CalendarPieces, CutsOnlyPlainTexts) {
  // A name counts as RECURRENCE-ID when folded or in lower case, but not when the words are the
  // value of another property, as in X-NOTE. Events of an inner calendar are not cut out, so that
  // case expects 1 and not 2. A text that breaks the plain form anywhere, even by one empty line
  // or a folded BEGIN, is refused as a whole.
  const TPiecesCase Cases[] = {
      {"calendar", "BEGIN:VCALENDAR\r\n" + Event + Event + "END:VCALENDAR\r\n", 2, {false, false}},
      {"line_feeds_and_no_last_break", "BEGIN:VCALENDAR\nBEGIN:VEVENT\nEND:VEVENT\nEND:VCALENDAR", 1, {false}},
      {"recurrence_id_folded_and_in_lower_case",
       "BEGIN:VCALENDAR\r\n" + Event +
           "BEGIN:VEVENT\r\nrecurrence-\r\n id:20250301T100000Z\r\nEND:VEVENT\r\n"
           "BEGIN:VEVENT\r\nRECURRENCE-ID;RANGE=THISANDFUTURE:20250301T100000Z\r\nEND:VEVENT\r\n"
           "BEGIN:VEVENT\r\nX-NOTE:RECURRENCE-ID\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
       4,
       {false, true, true, false}},
      {"event_with_an_alarm_and_events_in_an_inner_calendar",
       "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nBEGIN:VALARM\r\nEND:VALARM\r\nEND:VEVENT\r\nBEGIN:VCALENDAR\r\n" + Event +
           "END:VCALENDAR\r\nEND:VCALENDAR\r\n",
       1,
       {false}},
      {"no_event", "BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nEND:VTODO\r\nEND:VCALENDAR\r\n", -1},
      {"lone_event", Event, -1},
      {"text_before_the_calendar", "hello\r\nBEGIN:VCALENDAR\r\n" + Event + "END:VCALENDAR\r\n", -1},
      {"begin_in_lower_case", "BEGIN:VCALENDAR\r\nbegin:VEVENT\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n", -1},
      {"begin_folded", "BEGIN:VCALENDAR\r\nBEGIN:VEV\r\n ENT\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n", -1},
      {"begin_with_a_parameter", "BEGIN:VCALENDAR\r\nBEGIN;X=1:VEVENT\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n", -1},
      {"end_of_another_component", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nEND:VTODO\r\nEND:VCALENDAR\r\n", -1},
      {"calendar_left_open", "BEGIN:VCALENDAR\r\n" + Event, -1},
      {"empty_line", "BEGIN:VCALENDAR\r\n" + Event + "\r\nEND:VCALENDAR\r\n", -1},
      {"lone_carriage_return", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\rSUMMARY:x\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n", -1},
      {"continuation_first", " BEGIN:VCALENDAR\r\n" + Event + "END:VCALENDAR\r\n", -1},
  };
  for (const TPiecesCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const auto Pieces = CalendarPieces(Case.Text);
    if (Case.Events < 0) {
      EXPECT_FALSE(Pieces.has_value());
      continue;
    }
    // An ASSERT, because the lines below dereference Pieces.
    ASSERT_TRUE(Pieces.has_value());
    ASSERT_EQ(Pieces->Events.size(), static_cast<std::size_t>(Case.Events));
    std::vector<bool> Overriding;
    std::string Joined;
    for (const TEventPiece& Piece : Pieces->Events) {
      Overriding.push_back(Piece.MentionsRecurrenceId);
      EXPECT_TRUE(Piece.Text.starts_with("BEGIN:VEVENT"));
      // The line break after END:VEVENT belongs to the piece. That holds even for the text without
      // a last break, where the missing one is the calendar's and not the event's.
      EXPECT_TRUE(Piece.Text.ends_with("END:VEVENT\r\n") || Piece.Text.ends_with("END:VEVENT\n"));
    }
    EXPECT_EQ(Overriding, Case.Overriding);
    // Events that were cut out must be gone from Rest, so the search gives npos. In the inner
    // calendar's case the copy of Event stays behind, and its position must equal that of the
    // first BEGIN:VEVENT in Rest. Had the outer event with the alarm stayed too, its earlier
    // BEGIN:VEVENT would be found first and the positions would differ. The name is wrapped in
    // std::string so that == compares the text and not two pointers.
    EXPECT_EQ(Pieces->Rest.find("BEGIN:VEVENT\r\nUID:x"), Case.Name == std::string("event_with_an_alarm_and_events_in_an_inner_calendar")
                                                              ? Pieces->Rest.find("BEGIN:VEVENT")
                                                              : std::string::npos);
  }
}

}  // namespace
