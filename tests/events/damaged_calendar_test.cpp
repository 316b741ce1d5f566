// Calendars with damage in them: what can still be read is shown, with a
// warning that names what was not, and the rest of the calendar stands.
// A text that nests components deeper than any calendar does is refused
// whole, before anything recurses on it.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "calendar/events/component_depth.h"
#include "calendar/events/ical_occurrences.h"
#include "tests/events/events_test_support.h"

namespace {

using namespace std::string_literals;
using events_testing::AgendaOf;
using events_testing::Calendar;
using events_testing::MonthsWindow;

// One row of the table. Name also becomes part of the test's name, where GoogleTest takes only
// letters, digits and underscores and wants no duplicates. Lines and Warnings are the complete
// expected output, in order; a line is start, end and summary with tabs between.
struct TDamageCase {
  const char* Name;
  std::string Text;  // the whole calendar
  std::vector<std::string> Lines;
  std::vector<std::string> Warnings;
};

// An intact event put after the damaged ones, so that its line in the result shows the reading
// went on past the damage. It has to stay above DamageCases, whose initializers copy it: objects
// of one source file are initialized in the order they are written.
const std::string Lunch = "BEGIN:VEVENT\nUID:l\nSUMMARY:Lunch\nDTSTART:20240905T120000Z\nEND:VEVENT\n";

const TDamageCase DamageCases[] = {
    {"AnEmptyRuleShowsTheEventOnce",
     Calendar("BEGIN:VEVENT\nUID:e\nSUMMARY:Holiday\nDTSTART;VALUE=DATE:20240902\nRRULE:\nEND:VEVENT\n" + Lunch),
     {"2024-09-02\t2024-09-02\tHoliday", "2024-09-05 12:00\t2024-09-05 12:00\tLunch"},
     {"showed the event \"Holiday\" (UID e) once, at its DTSTART: its line \"RRULE:\" cannot be read"}},
    {"AnUntilThatIsNoDateShowsTheEventOnce",
     Calendar("BEGIN:VEVENT\nUID:u\nSUMMARY:Gym\nDTSTART:20240903T060000Z\nRRULE:FREQ=DAILY;UNTIL=soon\nEND:VEVENT\n" +
              Lunch),
     {"2024-09-03 06:00\t2024-09-03 06:00\tGym", "2024-09-05 12:00\t2024-09-05 12:00\tLunch"},
     {"showed the event \"Gym\" (UID u) once, at its DTSTART: its line \"RRULE:FREQ=DAILY;UNTIL=soon\" cannot be read"}},
    {"ANulByteIsLeftOutOfItsLine",
     Calendar("BEGIN:VEVENT\nUID:n\nSUMMARY:Den\0tist\nDTSTART:20240910T070000Z\nEND:VEVENT\n"s + Lunch),
     {"2024-09-05 12:00\t2024-09-05 12:00\tLunch", "2024-09-10 07:00\t2024-09-10 07:00\tDentist"},
     {"left out the NUL bytes of line 6"}},
    {"NulBytesOnSeveralLinesAreOneWarning",
     Calendar("BEGIN:VEVENT\nUID:n\nSUMMARY:A\0\0\nDTSTART:20240910T070000Z\0\nEND:VEVENT\n"s + Lunch),
     {"2024-09-05 12:00\t2024-09-05 12:00\tLunch", "2024-09-10 07:00\t2024-09-10 07:00\tA"},
     {"left out the NUL bytes of 2 lines, the first line 6"}},
    {"AnEventWhoseStartIsDamagedIsSkippedAlone",
     Calendar("BEGIN:VEVENT\nUID:d\nSUMMARY:Damaged\nDTSTART:2024\xFF" "0910T070000Z\nEND:VEVENT\n" + Lunch),
     {"2024-09-05 12:00\t2024-09-05 12:00\tLunch"},
     {"skipped the event \"Damaged\" (UID d): its DTSTART cannot be read"}},
    {"AMoveOfEveryLaterInstanceByCenturiesMovesItsOwnAlone",
     // Mondays from 2 September; the override of the 16th starts in the
     // year 78. Moving the later Mondays with it would step the rule
     // through nineteen centuries.
     Calendar("BEGIN:VEVENT\nUID:w\nSUMMARY:Walk\nDTSTART:20240902T180000Z\nRRULE:FREQ=WEEKLY\nEND:VEVENT\n"
              "BEGIN:VEVENT\nUID:w\nSUMMARY:Walk, moved\nRECURRENCE-ID;RANGE=THISANDFUTURE:20240916T180000Z\n"
              "DTSTART:00780916T180000Z\nEND:VEVENT\n"),
     {"2024-09-02 18:00\t2024-09-02 18:00\tWalk", "2024-09-09 18:00\t2024-09-09 18:00\tWalk",
      "2024-09-23 18:00\t2024-09-23 18:00\tWalk", "2024-09-30 18:00\t2024-09-30 18:00\tWalk"},
     {"moved only the instance that the event \"Walk, moved\" (UID w) names: it would move every later one by more "
      "than a year"}},
};

// Test names show the case's name rather than its bytes.
void PrintTo(const TDamageCase& Case, std::ostream* Out) { *Out << Case.Name; }

class DamagedCalendar : public testing::TestWithParam<TDamageCase> {};

// Both lists are compared whole, so an additional warning or a changed order fails as surely as a
// missing event.
TEST_P(DamagedCalendar, ShowsWhatCanBeReadAndNamesTheRest) {
  const auto Result = AgendaOf(GetParam().Text, "UTC", MonthsWindow(2024, 9));
  EXPECT_EQ(Result.Lines, GetParam().Lines);
  EXPECT_EQ(Result.Warnings, GetParam().Warnings);
}

INSTANTIATE_TEST_SUITE_P(Calendars, DamagedCalendar, testing::ValuesIn(DamageCases),
                         [](const testing::TestParamInfo<TDamageCase>& Info) { return std::string(Info.param.Name); });

// Components Depth deep in all (the VCALENDAR counted), the innermost a VEVENT.
std::string Nested(int Depth, const std::string& Begin = "BEGIN:X-NEST\r\n") {
  // VCALENDAR and VEVENT are levels 1 and 2; the X-NEST components open inside the VEVENT, after
  // its properties.
  std::string Text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:z\r\nSUMMARY:Deep\r\n"
                     "DTSTART:20240910T070000Z\r\n";
  // Starts at 3 for the two levels already open: a Depth of 5 adds three Begins, and 2 or less
  // adds none.
  for (int Level = 3; Level <= Depth; ++Level) Text += Begin;
  for (int Level = Depth; Level >= 3; --Level) Text += "END:X-NEST\r\n";
  return Text + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

// Exactly at the cap, the accepted side of the limit; the next test starts one level further. Only
// the event lines are compared here, not the warnings.
TEST(ComponentDepth, UpToTheCapTheCalendarIsRead) {
  const auto Result = AgendaOf(Nested(MaxComponentDepth), "UTC", MonthsWindow(2024, 9));
  EXPECT_EQ(Result.Lines, std::vector<std::string>{"2024-09-10 07:00\t2024-09-10 07:00\tDeep"});
}

TEST(ComponentDepth, PastTheCapTheTextIsRefusedBothWays) {
  // The spellings matter because iCalendar names ignore case, may carry parameters and may be
  // folded over two lines, so a plain search for "BEGIN:" would miss levels. In the row with
  // END:X-OTHER, a counter lowered by every END would never get past 3.
  struct TDeepCase {
    const char* Name;
    std::string Text;
  } const Cases[] = {
      {"one past the cap", Nested(MaxComponentDepth + 1)},
      {"in lower case, with parameters", Nested(MaxComponentDepth + 1, "begin;X-A=1:X-NEST\r\n")},
      {"folded", Nested(MaxComponentDepth + 1, "BEG\r\n IN:X-NEST\r\n")},
      {"ENDs that close nothing open", Nested(MaxComponentDepth + 1, "BEGIN:X-NEST\r\nEND:X-OTHER\r\n")},
      // Six megabytes whose tree libical would free by recursion.
      {"300,000 deep", Nested(300'000)},
  };
  for (const TDeepCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Each entry point has to refuse the text itself, with this exception type.
    EXPECT_THROW(OccurrencesInText(Case.Text, "UTC", MonthsWindow(2024, 9), {}), ENestedTooDeeply);
    EXPECT_THROW(OccurrencesTheLongWay(Case.Text, "UTC", MonthsWindow(2024, 9), {}), ENestedTooDeeply);
  }
}

TEST(ComponentDepth, ComponentsOneAfterAnotherAreNoDepth) {
  std::string Body;
  for (int Event = 0; Event < 1000; ++Event)
    Body += "BEGIN:VEVENT\nUID:r" + std::to_string(Event) +
            "\nSUMMARY:Again\nDTSTART:20230101T000000Z\nBEGIN:VALARM\nACTION:DISPLAY\nEND:VALARM\nEND:VEVENT\n";
  // Each event is VCALENDAR, VEVENT, VALARM, three levels, closed before the next opens. False for
  // 3 and true for 2 pins the depth at exactly 3; a count that END did not lower would reach 2001.
  EXPECT_FALSE(NestsDeeperThan(Calendar(Body), 3));
  EXPECT_TRUE(NestsDeeperThan(Calendar(Body), 2));
}

}  // namespace
