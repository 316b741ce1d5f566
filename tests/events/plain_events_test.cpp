// Which single events the reader reads without libical's parser, and
// what it reads of them; shortcut_read_test.cpp checks that the events
// it reads give what libical's reading gives.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "calendar/events/plain_events.h"

namespace {

// Where Read is false the event is left to libical and PlainEvent gives no value, so the fields
// after it keep their defaults and are not compared.
struct TPlainCase {
  const char* Name;
  std::string Lines;  // between BEGIN:VEVENT and END:VEVENT
  bool Read;
  std::string Uid = "", Summary = "";
  bool Cancelled = false;
};

// An event without DTSTART is refused (see NoStart), so cases about other lines carry this good
// one; otherwise a refusal could have the wrong cause.
const std::string Start = "DTSTART:20240305T100000Z\r\n";

// The accepted cases come first, then the refused ones. In EscapesUnescaped the backslash pairs
// give one backslash, a semicolon and a comma, and both \n and \N give a line feed.
// TimingNamedInAnIgnoredLine is refused although rdate stands only in a description. In
// ControlCharacter the literal is split after \x01 because b is a hex digit and would be taken
// into the escape.
const TPlainCase PlainCases[] = {
    {"PlainLines", "UID:a@b\r\nSUMMARY:Choir\r\n" + Start + "DTEND:20240305T110000Z\r\n", true, "a@b", "Choir"},
    {"EscapesUnescaped", "UID:x\\,y\r\nSUMMARY:a\\\\b\\;c\\,d\\ne\\Nf\r\n" + Start, true, "x,y", "a\\b;c,d\ne\nf"},
    {"LanguageOnTheTitle", "SUMMARY;LANGUAGE=sl:Vaja\r\n" + Start, true, "", "Vaja"},
    {"IgnoredProperties",
     "DTSTAMP:20240101T000000Z\r\nSEQUENCE:2\r\nDESCRIPTION:long\r\n  and folded\r\nX-OWN:1\r\n"
     "TRANSP:OPAQUE\r\n" + Start,
     true},
    {"Cancelled", "STATUS:CANCELLED\r\n" + Start, true, "", "", true},
    {"Confirmed", "STATUS:CONFIRMED\r\n" + Start, true},
    {"LinesEndingInLineFeedsAlone", "SUMMARY:Lf\n" + std::string("DTSTART;VALUE=DATE:20240305\n"), true, "", "Lf"},
    {"NonAsciiTitle", "SUMMARY:Caf\xC3\xA9\r\n" + Start, true, "", "Caf\xC3\xA9"},
    {"OtherEscape", "SUMMARY:a\\tb\r\n" + Start, false},
    {"TrailingBackslash", "SUMMARY:a\\\r\n" + Start, false},
    {"FoldedTitle", "SUMMARY:a\r\n b\r\n" + Start, false},
    {"LowerCaseName", "summary:a\r\n" + Start, false},
    {"OtherParameter", "SUMMARY;ALTREP=\"cid:x\":a\r\n" + Start, false},
    {"ParameterOnTheUid", "UID;LANGUAGE=en:a\r\n" + Start, false},
    {"TwoTitles", "SUMMARY:a\r\nSUMMARY:b\r\n" + Start, false},
    {"TwoStarts", Start + Start, false},
    {"EndAndDuration", Start + "DTEND:20240305T110000Z\r\nDURATION:PT1H\r\n", false},
    {"NoStart", "SUMMARY:a\r\n", false},
    {"BadDate", "DTSTART:20240230T100000Z\r\n", false},
    {"ControlCharacter", "SUMMARY:a\x01" "b\r\n" + Start, false},
    {"TabInTitle", "SUMMARY:a\tb\r\n" + Start, false},
    {"OtherStatus", "STATUS:cancelled\r\n" + Start, false},
    {"Recurrence", Start + "RRULE:FREQ=DAILY\r\n", false},
    {"Override", Start + "RECURRENCE-ID:20240305T100000Z\r\n", false},
    {"TimingNamedInAnIgnoredLine", "DESCRIPTION:see rdate\r\n" + Start, false},
    {"OwnErrorLine", "X-LIC-ERROR:x\r\n" + Start, false},
    {"PropertyReadNowhere", "CATEGORIES:a\r\n" + Start, false},
    {"NestedComponent", Start + "BEGIN:VALARM\r\nACTION:DISPLAY\r\nEND:VALARM\r\n", false},
    {"YearPastLibicalsChecks", "DTSTART:30010101T100000Z\r\n", false},
};

// googletest finds this through the argument's type, so it has to stay in the namespace of
// TPlainCase.
void PrintTo(const TPlainCase& Case, std::ostream* Out) { *Out << Case.Name; }

class PlainEvents : public testing::TestWithParam<TPlainCase> {};

TEST_P(PlainEvents, ReadsOnlyWhatIsCertain) {
  const TPlainCase& Case = GetParam();
  const std::string Piece = "BEGIN:VEVENT\r\n" + Case.Lines + "END:VEVENT\r\n";
  const std::optional<TPlainEvent> Event = PlainEvent(Piece);
  // An ASSERT, since a wrong answer here would leave the lines below without an event to read.
  ASSERT_EQ(Event.has_value(), Case.Read);
  if (!Event) return;
  EXPECT_EQ(Event->Uid, Case.Uid);
  EXPECT_EQ(Event->Summary, Case.Summary);
  EXPECT_EQ(Event->Cancelled, Case.Cancelled);
}

// The names become parts of test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Pieces, PlainEvents, testing::ValuesIn(PlainCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(PlainEvents, ReadsTheTimesAsWritten) {
  const std::optional<TPlainEvent> Event = PlainEvent(
      "BEGIN:VEVENT\nDTSTART;TZID=Europe/Berlin:20240305T093015\nDURATION:P1DT2H\nEND:VEVENT\n");
  ASSERT_TRUE(Event);
  const icaltimetype& Time = Event->Start.Time;
  // The zone's name is kept as text and Time.zone stays null: the reader of one event does not
  // resolve zones.
  EXPECT_EQ(Event->Start.Tzid, "Europe/Berlin");
  // Packs the fields into one number: 2024 * 10000 + 3 * 100 + 5 is 20240305, and 9 * 10000 + 30 *
  // 100 + 15 is 93015.
  EXPECT_EQ(Time.year * 10000 + Time.month * 100 + Time.day, 20240305);
  EXPECT_EQ(Time.hour * 10000 + Time.minute * 100 + Time.second, 93015);
  EXPECT_FALSE(Time.is_date);
  EXPECT_EQ(Time.zone, nullptr);
  ASSERT_TRUE(Event->Duration);
  // P1DT2H is 1 * 24 + 2 = 26 hours, whether the day is kept apart or counted in hours.
  EXPECT_EQ(Event->Duration->days * 24 + Event->Duration->hours, 26);
  EXPECT_FALSE(Event->End);
}

TEST(PlainEvents, ReadsADateAndAUtcEnd) {
  const std::optional<TPlainEvent> Event =
      PlainEvent("BEGIN:VEVENT\nDTSTART;VALUE=DATE:20240229\nDTEND:20240301T120000Z\nEND:VEVENT\n");
  // Event is tested first, so End is not looked at when nothing was read.
  ASSERT_TRUE(Event && Event->End);
  EXPECT_TRUE(Event->Start.Time.is_date);
  EXPECT_EQ(Event->Start.Time.day, 29);
  // libical has one shared object for UTC, so comparing pointers is enough.
  EXPECT_EQ(Event->End->Time.zone, icaltimezone_get_utc_timezone());
  EXPECT_EQ(Event->End->Time.hour, 12);
}

}  // namespace
