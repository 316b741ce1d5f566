// The reader's shortcuts (leaving distant single events out of what
// libical reads, skipping whole periods of rules with COUNT) change
// nothing: over many windows and display zones far apart, the agenda and
// the warnings are those of the long way.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "calendar/events/agenda.h"
#include "calendar/events/distant_events.h"
#include "calendar/events/ical_occurrences.h"
#include "tests/events/events_test_support.h"
#include "tests/support/test_support.h"

namespace {

using events_testing::Calendar;
using events_testing::MonthsWindow;

// Zones 14 hours ahead of UTC and 11 behind it, and one with summer time.
const char* const Zones[] = {"Pacific/Kiritimati", "Pacific/Pago_Pago", "Europe/Berlin"};

// Puts events and warnings into one text, so a single comparison covers both and a failure prints
// them together. Warnings keep the order in which they were given.
std::string Agenda(const TEventList& Events, const std::vector<std::string>& Warnings) {
  std::string Text = AgendaText(Events);
  for (const std::string& Warning : Warnings) Text += "warning: " + Warning + "\n";
  return Text;
}

// Both reads of Text for windows of Length months through Year, in each
// zone; how many of those reads left events out.
int ExpectSameReads(const std::string& Text, int Year, int Length) {
  // Counts windows once per zone, so a text that is narrowed in all twelve months gives 3 * 12 =
  // 36.
  int Narrowed = 0;
  for (const char* Zone : Zones)
    for (int Month = 1; Month <= 12; Month += Length) {
      // Length should divide 12: with 3 the windows start in months 1, 4, 7 and 10 and end with
      // the year, while with 5 the last would start in month 11 and run into the next year.
      const TEventWindow Window = MonthsWindow(Year, Month, Length);
      SCOPED_TRACE(std::string(Zone) + ", " + std::to_string(Window.From.Year) + "-" +
                   std::to_string(Window.From.Month));
      // Each read fills its own list through its callback, so a warning given by just one of them
      // shows up as a difference.
      std::vector<std::string> Quick, Long;
      const TEventList QuickEvents =
          OccurrencesInText(Text, Zone, Window, [&Quick](const std::string& Warning) { Quick.push_back(Warning); });
      const TEventList LongEvents =
          OccurrencesTheLongWay(Text, Zone, Window, [&Long](const std::string& Warning) { Long.push_back(Warning); });
      // An EXPECT, so that one differing window does not hide the others; the trace above names
      // the zone and the month.
      EXPECT_EQ(Agenda(QuickEvents, Quick), Agenda(LongEvents, Long));
      // Asked separately because the agendas cannot tell whether anything was left out.
      // WithoutDistantEvents gets the window but no display zone, so an event it drops has to lie
      // outside the window in whichever zone is shown. That is why the zones above lie near both
      // ends of the range of offsets.
      if (!WithoutDistantEvents(Text, Window).LeftOut.empty()) ++Narrowed;
    }
  return Narrowed;
}

// Body is without the calendar around it, which Calendar() adds. Its last line must end in a line
// feed, as the test appends another event directly to it.
struct TShortcutCase {
  std::string Name;
  std::string Body;  // VEVENTs and VTIMEZONEs of 2023 and 2024
};

// A zone under a name that is not in the zone database, with changes on the last Sundays of March
// and October, 31 March and 27 October in 2024. Events that say TZID=Berlin need it in their own
// case's Body. It has to stay above Cases: objects of one file are initialised in the order they
// are written, and EdgeEvents() copies this string while Cases is being built.
const std::string BerlinZone =
    "BEGIN:VTIMEZONE\nTZID:Berlin\n"
    "BEGIN:STANDARD\nDTSTART:16010101T030000\nTZOFFSETFROM:+0200\nTZOFFSETTO:+0100\n"
    "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\nEND:STANDARD\n"
    "BEGIN:DAYLIGHT\nDTSTART:16010101T020000\nTZOFFSETFROM:+0100\nTZOFFSETTO:+0200\n"
    "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\nEND:DAYLIGHT\nEND:VTIMEZONE\n";

// Single events at each month's edges of 2024, in each way of writing
// their times, some of them days long.
std::string EdgeEvents() {
  std::string Body = BerlinZone;
  // The forms are UTC, a zone of the calendar, a zone of the database, floating time and a plain
  // date. Starts and Ends are used with the same index, so a start in New York always lasts a week
  // and a floating one has no end. Late and early hours make the day, and at a month's edge the
  // month, depend on the display zone: 23:00 UTC on the 30th is already 13:00 the next day in
  // Kiritimati.
  const char* const Starts[] = {"DTSTART:2024%02d%02dT230000Z", "DTSTART;TZID=Berlin:2024%02d%02dT003000",
                                "DTSTART;TZID=America/New_York:2024%02d%02dT220000",
                                "DTSTART:2024%02d%02dT120000", "DTSTART;VALUE=DATE:2024%02d%02d"};
  const char* const Ends[] = {"DURATION:PT2H", "DURATION:P2D", "DURATION:P1W", "", "DTEND;VALUE=DATE:2024%02d%02d"};
  int Uid = 0;
  // 12 months with 8 days each give 96 events. As 8 and 5 have no common factor, each of the days
  // meets all five kinds within five months. 30 February is among them: it is number 15, so kind
  // 0, and gives DTSTART:20240230T230000Z, a day that does not exist and that both reads must
  // treat alike.
  for (int Month = 1; Month <= 12; ++Month)
    for (const int Day : {1, 2, 3, 26, 27, 28, 29, 30}) {
      const int Kind = Uid % 5;
      char Start[64], End[64];
      // The longest start, the one in New York, has 45 characters, so 64 bytes hold it with its
      // terminating null. A longer zone name would be cut off silently by snprintf.
      std::snprintf(Start, sizeof Start, Starts[Kind], Month, Day);
      // Just the last form of Ends uses the two numbers; printf functions ignore arguments that
      // the format does not ask for. A date in the first three days ends on the next day, so
      // 20240202 gets 20240203. A later one runs to the first of the next month, so 20240127 gets
      // 20240201 and its exclusive end falls exactly on the edge of a window.
      std::snprintf(End, sizeof End, Ends[Kind], Month + (Day > 3 && Month < 12 ? 1 : 0), Day > 3 ? 1 : Day + 1);
      // A start without an end adds no line at all. An empty line would keep CalendarPieces from
      // cutting the calendar, and the case would then no longer test the reading event by event.
      Body += "BEGIN:VEVENT\nUID:edge-" + std::to_string(Uid) + "\nSUMMARY:Edge " + std::to_string(Uid) + "\n" +
              Start + "\n" + (End[0] != '\0' ? std::string(End) + "\n" : "") + "END:VEVENT\n";
      // Each event has a UID of its own, so none is taken for part of another's series.
      ++Uid;
    }
  return Body;
}

// Test names show the case's name rather than its bytes.
void PrintTo(const TShortcutCase& Case, std::ostream* Out) { *Out << Case.Name; }

// Each case aims at a way in which a shortcut could go wrong. A distant event may still owe a
// warning for its unknown zone or broken time. A distant override may move an instance into the
// window, as the one of 9 January 2023 goes to 10 June 2024. With COUNT, skipped periods must be
// counted by their real occurrences: a monthly rule from 31 January has none in months without a
// 31st, so its 20 occurrences take more than 20 months.
const TShortcutCase Cases[] = {
    {"EventsAtTheMonthsEdges", EdgeEvents()},
    {"DistantEventWithAnUnknownZone",
     "BEGIN:VEVENT\nUID:u\nSUMMARY:Somewhere\nDTSTART;TZID=Nowhere/Land:20230105T100000\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:n\nSUMMARY:Near\nDTSTART:20240315T100000Z\nEND:VEVENT\n"},
    {"DistantEventThatCannotBeRead",
     "BEGIN:VEVENT\nUID:b\nSUMMARY:Broken\nDTSTART:20230105T25000\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:t\nSUMMARY:Broken end\nDTSTART:20230105T100000Z\nDTEND:2023-01-05\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:n\nSUMMARY:Near\nDTSTART:20240315T100000Z\nEND:VEVENT\n"},
    {"DistantOverrideMovesAnInstanceIntoTheWindow",
     "BEGIN:VEVENT\nUID:s\nSUMMARY:Series\nDTSTART:20230102T090000Z\nRRULE:FREQ=WEEKLY;COUNT=80\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:s\nSUMMARY:Moved\nRECURRENCE-ID:20230109T090000Z\nDTSTART:20240610T090000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:s\nSUMMARY:Moved away\nRECURRENCE-ID:20240108T090000Z\nDTSTART:20230301T090000Z\n"
     "END:VEVENT\n"},
    {"DistantSingleEventMovedByAnEarlierOverrideOfItsFuture",
     "BEGIN:VEVENT\nUID:m\nSUMMARY:Moved along\nDTSTART:20240110T120000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:m\nSUMMARY:From here on\nRECURRENCE-ID;RANGE=THISANDFUTURE:20240105T120000Z\n"
     "DTSTART:20240305T120000Z\nEND:VEVENT\n"},
    {"CountedRules",
     BerlinZone +
         "BEGIN:VEVENT\nUID:d\nSUMMARY:Every third day\nDTSTART:20230101T073000Z\nRRULE:FREQ=DAILY;INTERVAL=3;"
         "COUNT=200\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:w\nSUMMARY:Off its days\nDTSTART;TZID=Berlin:20230104T020000\n"
         "RRULE:FREQ=WEEKLY;BYDAY=MO,FR,SA;COUNT=250\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:w2\nSUMMARY:Fortnightly\nDTSTART;TZID=Berlin:20230326T023000\n"
         "RRULE:FREQ=WEEKLY;INTERVAL=2;WKST=SU;BYDAY=SU,TU;COUNT=90\nEXDATE;TZID=Berlin:20240929T023000\n"
         "END:VEVENT\n"
         "BEGIN:VEVENT\nUID:wd\nSUMMARY:Workdays\nDTSTART;VALUE=DATE:20230107\nDTEND;VALUE=DATE:20230109\n"
         "RRULE:FREQ=DAILY;BYDAY=MO,TU,WE,TH,FR;COUNT=500\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:f\nSUMMARY:Floating\nDTSTART:20230131T235900\nDURATION:P1DT1H\n"
         "RRULE:FREQ=WEEKLY;COUNT=100\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:m\nSUMMARY:Monthly\nDTSTART:20230131T100000Z\nRRULE:FREQ=MONTHLY;COUNT=20\n"
         "END:VEVENT\n"
         "BEGIN:VEVENT\nUID:m2\nSUMMARY:On the 28th\nDTSTART;TZID=Berlin:20230128T023000\n"
         "RRULE:FREQ=MONTHLY;INTERVAL=2;COUNT=10\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:m3\nSUMMARY:On the 5th\nDTSTART;VALUE=DATE:20230110\n"
         "RRULE:FREQ=MONTHLY;BYMONTHDAY=5;COUNT=21\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:m4\nSUMMARY:Second Tuesday\nDTSTART:20230101T180000\n"
         "RRULE:FREQ=MONTHLY;BYDAY=2TU;COUNT=20\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:m5\nSUMMARY:Last Friday\nDTSTART;TZID=Berlin:20230127T233000\nDURATION:PT2H\n"
         "RRULE:FREQ=MONTHLY;INTERVAL=3;BYDAY=-1FR;COUNT=7\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:m6\nSUMMARY:Fourth Sunday from the end\nDTSTART:20230301T090000Z\n"
         "RRULE:FREQ=MONTHLY;BYDAY=-4SU;COUNT=19\nEND:VEVENT\n"},
    {"YearlyRules",
     BerlinZone +
         "BEGIN:VEVENT\nUID:y1\nSUMMARY:Birthday\nDTSTART;VALUE=DATE:19800131\nRRULE:FREQ=YEARLY\n"
         "EXDATE;VALUE=DATE:20230131\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:y2\nSUMMARY:Leap day\nDTSTART;VALUE=DATE:19960229\nRRULE:FREQ=YEARLY\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:y3\nSUMMARY:Every other year\nDTSTART;TZID=Berlin:20010331T023000\n"
         "DURATION:PT1H\nRRULE:FREQ=YEARLY;INTERVAL=2\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:y4\nSUMMARY:New year's eve\nDTSTART:19991231T230000Z\nDTEND:20000101T010000Z\n"
         "RRULE:FREQ=YEARLY;INTERVAL=3\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:y5\nSUMMARY:Moved once\nDTSTART:20100601T080000\nRRULE:FREQ=YEARLY\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:y5\nSUMMARY:Moved\nRECURRENCE-ID:20240601T080000\nDTSTART:20240602T080000\n"
         "END:VEVENT\n"
         "BEGIN:VEVENT\nUID:y6\nSUMMARY:Until\nDTSTART:20000415T080000Z\nRRULE:FREQ=YEARLY;UNTIL=20240101T000000Z\n"
         "END:VEVENT\n"},
    // Single events in the window, in the forms read without libical's
    // parser and in those left to it (plain_events.h).
    {"PlainTitles",
     "BEGIN:VEVENT\nUID:t1\nSUMMARY:Back\\\\slash\\; semi\\, comma\\nnew\\Nline\nDTSTART:20240305T100000Z\n"
     "END:VEVENT\n"
     "BEGIN:VEVENT\nUID:t2\nSUMMARY:Bare, comma; and semicolon\nDTSTART:20240306T100000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:t3\nSUMMARY:Tab\\tand other\\x escapes\\\nDTSTART:20240307T100000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:t4\nSUMMARY:Folded a\n  long way\n\tand on\nDTSTART:20240308T100000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:t5\nDESCRIPTION:Folded\n  description\nSUMMARY:Plain after a fold\nDTSTART:20240309T100000Z\n"
     "END:VEVENT\n"
     "BEGIN:VEVENT\nuid:t6\nsummary:Lower-case names\ndtstart:20240310T100000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:t7\nSUMMARY;LANGUAGE=de-AT:Besprechung\nDTSTART:20240311T100000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:t8\nSUMMARY;X-TONE=\"low:ish\":Quoted parameter\nDTSTART:20240312T100000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:t9\nSUMMARY:\nDTSTART:20240313T100000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:t10\nDTSTART:20240314T100000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nSUMMARY:No UID\nDTSTART:20240315T100000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:\nSUMMARY:Empty UID\nDTSTART:20240316T100000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:t13\nSUMMARY:First\nSUMMARY:Second\nDTSTART:20240317T100000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:t14\nSUMMARY:Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\x82 \xC2\x85 next line\n"
     "DTSTART:20240318T100000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:t15\nSUMMARY:Broken \xC3 \xFF\xFE UTF-8\nDTSTART:20240319T100000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:t16\nSUMMARY:Tab\tinside\nDTSTART:20240320T100000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:t17\nSUMMARY:Trailing spaces  \nDESCRIPTION:Mentions dtstart:20240101\n"
     "DTSTART:20240321T100000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:t18\nSUMMARY:Ignored lines\nDTSTAMP:20240101T000000Z\nSEQUENCE:3\nCREATED:not a time\n"
     "LAST-MODIFIED:20240101T000000Z\nLOCATION;LANGUAGE=en:Room 1\nCLASS:PUBLIC\nTRANSP:OPAQUE\nX-OWN-THING:x\n"
     "DTSTART:20240322T100000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:t19\nSUMMARY:Own error line\nX-LIC-ERROR:No value for DTSTART property\n"
     "DTSTART:20240323T100000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:t20\nSUMMARY:Unknown property\nCATEGORIES:A,B\nDTSTART:20240324T100000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:t21\nSUMMARY:Alarm\nDTSTART:20240325T100000Z\nBEGIN:VALARM\nACTION:DISPLAY\n"
     "TRIGGER:-PT15M\nEND:VALARM\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:t22\nSUMMARY:UID with\\, escapes\\;\nDTSTART:20240326T100000Z\nEND:VEVENT\n"},
    {"PlainTimes",
     BerlinZone +
         "BEGIN:VEVENT\nUID:p1\nSUMMARY:Berlin\nDTSTART;TZID=Berlin:20240331T013000\n"
         "DTEND;TZID=Berlin:20240331T033000\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:p2\nSUMMARY:New York\nDTSTART;TZID=America/New_York:20240310T013000\n"
         "DTEND;TZID=America/New_York:20240310T040000\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:p3\nSUMMARY:Windows zone\nDTSTART;TZID=W. Europe Standard Time:20240402T090000\n"
         "END:VEVENT\n"
         "BEGIN:VEVENT\nUID:p4\nSUMMARY:Nowhere\nDTSTART;TZID=Nowhere/Land:20240403T090000\n"
         "DTEND;TZID=Nowhere/Land:20240403T100000\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:p5\nSUMMARY:Nowhere again\nDTSTART;TZID=Nowhere/Land:20240404T090000\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:p6\nSUMMARY:Elsewhere\nDTSTART:20240405T090000Z\nDTEND;TZID=Else/Where:20240405T100000\n"
         "END:VEVENT\n"
         "BEGIN:VEVENT\nUID:p7\nSUMMARY:Day to a time\nDTSTART;VALUE=DATE:20240406\nDTEND:20240408T120000Z\n"
         "END:VEVENT\n"
         "BEGIN:VEVENT\nUID:p8\nSUMMARY:Day to midnight\nDTSTART;VALUE=DATE:20240409\nDTEND:20240410T000000\n"
         "END:VEVENT\n"
         "BEGIN:VEVENT\nUID:p9\nSUMMARY:Days\nDTSTART;VALUE=DATE:20240430\nDTEND;VALUE=DATE:20240502\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:p10\nSUMMARY:Floating\nDTSTART:20240501T233000\nDURATION:PT1H\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:p11\nSUMMARY:Long\nDTSTART:20240503T120000Z\nDURATION:P1W2DT3H4M5S\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:p12\nSUMMARY:Backwards\nDTSTART:20240601T120000Z\nDTEND:20240531T120000Z\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:p13\nSUMMARY:Negative\nDTSTART:20240602T120000Z\nDURATION:-PT1H\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:p14\nSUMMARY:Bad date\nDTSTART:20240230T120000Z\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:p15\nSUMMARY:Bad hour\nDTSTART:20240603T250000Z\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:p16\nSUMMARY:Bad end\nDTSTART:20240604T120000Z\nDTEND:20240604T1300\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:p17\nSUMMARY:Two starts\nDTSTART:20240605T120000Z\nDTSTART:20240606T120000Z\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:p18\nSUMMARY:End and duration\nDTSTART:20240607T120000Z\nDTEND:20240607T130000Z\n"
         "DURATION:PT5H\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:p19\nSUMMARY:No start\nDTEND:20240608T130000Z\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:p20\nSUMMARY:Folded start\nDTSTART:20240609T12\n 0000Z\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:p21\nSUMMARY:Date without its type\nDTSTART:20240610\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:p22\nSUMMARY:Far future\nDTSTART:35240611T120000Z\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:p23\nSUMMARY:No time\nDTSTART:20240612T120000Z\nDURATION:PT0S\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:p24\nSUMMARY:Leap day\nDTSTART;VALUE=DATE:20240229\nEND:VEVENT\n"},
    {"PlainStatusesAndOverrides",
     "BEGIN:VEVENT\nUID:c1\nSUMMARY:Cancelled\nSTATUS:CANCELLED\nDTSTART:20240701T120000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:c2\nSUMMARY:Confirmed\nSTATUS:CONFIRMED\nDTSTART:20240702T120000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:c3\nSUMMARY:Lower-case cancelled\nSTATUS:cancelled\nDTSTART:20240703T120000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:c4\nSUMMARY:Twice\nSTATUS:CONFIRMED\nSTATUS:CANCELLED\nDTSTART:20240704T120000Z\n"
     "END:VEVENT\n"
     "BEGIN:VEVENT\nUID:c5\nSUMMARY:Odd status\nSTATUS:MAYBE\nDTSTART:20240705T120000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:c6\nSUMMARY:Replaced\nDTSTART:20240706T120000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:c6\nSUMMARY:Replacement\nRECURRENCE-ID:20240706T120000Z\nDTSTART:20240707T120000Z\n"
     "END:VEVENT\n"
     "BEGIN:VEVENT\nUID:c7\nSUMMARY:Cancelled by its override\nDTSTART:20240708T120000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:c7\nSUMMARY:Gone\nRECURRENCE-ID:20240708T120000Z\nSTATUS:CANCELLED\nDTSTART:20240708T120000Z\n"
     "END:VEVENT\n"
     "BEGIN:VEVENT\nUID:c8\nSUMMARY:Moved from here on\nRECURRENCE-ID;RANGE=THISANDFUTURE:20240709T120000Z\n"
     "DTSTART:20240710T120000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:c8\nSUMMARY:Before its move\nDTSTART:20240709T120000Z\nEND:VEVENT\n"},
};

// Empty, as the cases share no state: each builds its calendar from its own Body.
class ShortcutRead : public ::testing::TestWithParam<TShortcutCase> {};

TEST_P(ShortcutRead, GivesWhatTheLongWayGives) {
  // With an event of 2021 that each read of 2024 leaves out.
  const std::string Far = "BEGIN:VEVENT\nUID:far\nSUMMARY:Far\nDTSTART:20210101T000000Z\nEND:VEVENT\n";
  // 36 is 3 zones times 12 months, so all the reads must have had an event to leave out. Without
  // this count the test would also pass if nothing were ever left out. It says nothing about the
  // skipping of periods in rules, which just the comparison of the agendas covers. The UID far
  // must not be used in a case's Body, or the event could be tied to that case's overrides.
  EXPECT_EQ(ExpectSameReads(Calendar(GetParam().Body + Far), 2024, 1), 36);
}

// googletest accepts only letters, digits and underscores in these names and wants each of them
// once.
INSTANTIATE_TEST_SUITE_P(Calendars, ShortcutRead, ::testing::ValuesIn(Cases),
                         [](const auto& Info) { return Info.param.Name; });

// The override moves 5 January to 5 March 2024, which is 60 days. The same shift takes the single
// event of 10 January to 10 March, so an event that looks distant by its own DTSTART matters to
// the window of March. The value ThisAndFuture is in mixed case here, unlike in the table above.
TEST(ShortcutRead, AnOverrideOfTheFutureKeepsTheDistantSingleEventItMoves) {
  // Written with CR LF, since this text is put together by hand and does not go through
  // Calendar().
  const std::string Moved =
      "BEGIN:VEVENT\r\nUID:m\r\nSUMMARY:Moved along\r\nDTSTART:20240110T120000Z\r\nEND:VEVENT\r\n";
  const std::string Override =
      "BEGIN:VEVENT\r\nUID:m\r\nSUMMARY:From here on\r\nRECURRENCE-ID;RANGE=ThisAndFuture:20240105T120000Z\r\n"
      "DTSTART:20240305T120000Z\r\nEND:VEVENT\r\n";
  // The second calendar's lower-case component keeps the text from being
  // cut at its events; the distant single event in the first could still
  // be left out of what libical reads.
  const std::string Head = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Dayloom tests//EN\r\n";
  // The event and its override lie in different calendars of one text, so the override has to be
  // looked for beyond the calendar that holds the event.
  const std::string Uncut = Head + Moved + "END:VCALENDAR\r\n" + Head + "begin:VTODO\r\nUID:t\r\nend:VTODO\r\n" +
                            Override + "END:VCALENDAR\r\n";
  // Makes sure that something is left out for March. If this stopped being so, the comparison
  // below would no longer reach the situation the test is named for, and would pass all the same.
  ASSERT_FALSE(WithoutDistantEvents(Uncut, MonthsWindow(2024, 3)).LeftOut.empty());
  // The count is not used: the checks inside compare the agendas, and how many windows are
  // narrowed is of no interest here.
  ExpectSameReads(Uncut, 2024, 1);
}

// Here the texts come from other programs, so the reads are also compared on forms that the tables
// above do not think of. No agenda is written down: the long way gives the expected one.
TEST(ShortcutRead, PythonIcalendarFilesReadAsTheLongWay) {
  // Their events lie from 1996 to 2017: each quarter of the years they
  // lie in.
  const std::filesystem::path Folder = "/usr/lib/python3/dist-packages/icalendar/tests";
  // directory_iterator throws when the folder is missing. The ASSERT stops before that, with a
  // message that says what to install.
  ASSERT_TRUE(std::filesystem::is_directory(Folder)) << "scripts/deps installs python3-icalendar";
  // The order of the files is unspecified, which does no harm because each is read by itself.
  for (const auto& Entry : std::filesystem::directory_iterator(Folder)) {
    // Skips whatever else lies in the folder. Subfolders are not entered, as the iterator is not
    // recursive.
    if (Entry.path().extension() != ".ics") continue;
    SCOPED_TRACE(Entry.path().filename().string());
    const std::string Text = testing_support::ReadFile(Entry.path().string());
    // Windows of 3 months give 4 for a year, so 9 years in 3 zones make 108 comparisons for each
    // file. Each file is read in all the years, also those in which it has no events, where the
    // two reads must agree as well. The result is not checked because a file need not hold a
    // distant single event. A file with events in another year needs that year added here to be
    // compared where they lie.
    for (const int Year : {1996, 1997, 2003, 2010, 2012, 2013, 2014, 2016, 2017}) ExpectSameReads(Text, Year, 3);
  }
}

}  // namespace
