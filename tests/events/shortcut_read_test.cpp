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

std::string Agenda(const TEventList& Events, const std::vector<std::string>& Warnings) {
  std::string Text = AgendaText(Events);
  for (const std::string& Warning : Warnings) Text += "warning: " + Warning + "\n";
  return Text;
}

// Both reads of Text for windows of Length months through Year, in each
// zone; how many of those reads left events out.
int ExpectSameReads(const std::string& Text, int Year, int Length) {
  int Narrowed = 0;
  for (const char* Zone : Zones)
    for (int Month = 1; Month <= 12; Month += Length) {
      const TEventWindow Window = MonthsWindow(Year, Month, Length);
      SCOPED_TRACE(std::string(Zone) + ", " + std::to_string(Window.From.Year) + "-" +
                   std::to_string(Window.From.Month));
      std::vector<std::string> Quick, Long;
      const TEventList QuickEvents =
          OccurrencesInText(Text, Zone, Window, [&Quick](const std::string& Warning) { Quick.push_back(Warning); });
      const TEventList LongEvents =
          OccurrencesTheLongWay(Text, Zone, Window, [&Long](const std::string& Warning) { Long.push_back(Warning); });
      EXPECT_EQ(Agenda(QuickEvents, Quick), Agenda(LongEvents, Long));
      if (!WithoutDistantEvents(Text, Window).LeftOut.empty()) ++Narrowed;
    }
  return Narrowed;
}

struct TShortcutCase {
  std::string Name;
  std::string Body;  // VEVENTs and VTIMEZONEs of 2023 and 2024
};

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
  const char* const Starts[] = {"DTSTART:2024%02d%02dT230000Z", "DTSTART;TZID=Berlin:2024%02d%02dT003000",
                                "DTSTART;TZID=America/New_York:2024%02d%02dT220000",
                                "DTSTART:2024%02d%02dT120000", "DTSTART;VALUE=DATE:2024%02d%02d"};
  const char* const Ends[] = {"DURATION:PT2H", "DURATION:P2D", "DURATION:P1W", "", "DTEND;VALUE=DATE:2024%02d%02d"};
  int Uid = 0;
  for (int Month = 1; Month <= 12; ++Month)
    for (const int Day : {1, 2, 3, 26, 27, 28, 29, 30}) {
      const int Kind = Uid % 5;
      char Start[64], End[64];
      std::snprintf(Start, sizeof Start, Starts[Kind], Month, Day);
      std::snprintf(End, sizeof End, Ends[Kind], Month + (Day > 3 && Month < 12 ? 1 : 0), Day > 3 ? 1 : Day + 1);
      Body += "BEGIN:VEVENT\nUID:edge-" + std::to_string(Uid) + "\nSUMMARY:Edge " + std::to_string(Uid) + "\n" +
              Start + "\n" + (End[0] != '\0' ? std::string(End) + "\n" : "") + "END:VEVENT\n";
      ++Uid;
    }
  return Body;
}

// Test names show the case's name rather than its bytes.
void PrintTo(const TShortcutCase& Case, std::ostream* Out) { *Out << Case.Name; }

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
};

class ShortcutRead : public ::testing::TestWithParam<TShortcutCase> {};

TEST_P(ShortcutRead, GivesWhatTheLongWayGives) {
  // With an event of 2021 that each read of 2024 leaves out.
  const std::string Far = "BEGIN:VEVENT\nUID:far\nSUMMARY:Far\nDTSTART:20210101T000000Z\nEND:VEVENT\n";
  EXPECT_EQ(ExpectSameReads(Calendar(GetParam().Body + Far), 2024, 1), 36);
}

INSTANTIATE_TEST_SUITE_P(Calendars, ShortcutRead, ::testing::ValuesIn(Cases),
                         [](const auto& Info) { return Info.param.Name; });

TEST(ShortcutRead, PythonIcalendarFilesReadAsTheLongWay) {
  // Their events lie from 1996 to 2017: each quarter of the years they
  // lie in.
  const std::filesystem::path Folder = "/usr/lib/python3/dist-packages/icalendar/tests";
  ASSERT_TRUE(std::filesystem::is_directory(Folder)) << "scripts/deps installs python3-icalendar";
  for (const auto& Entry : std::filesystem::directory_iterator(Folder)) {
    if (Entry.path().extension() != ".ics") continue;
    SCOPED_TRACE(Entry.path().filename().string());
    const std::string Text = testing_support::ReadFile(Entry.path().string());
    for (const int Year : {1996, 1997, 2003, 2010, 2012, 2013, 2014, 2016, 2017}) ExpectSameReads(Text, Year, 3);
  }
}

}  // namespace
