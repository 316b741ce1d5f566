// The cases of the recurrence table around the changes of the clocks
// (recurrence_table.h): a local time that the clocks skip takes the
// offset from before the change (02:30 is shown at 03:30), one that they
// show twice is the first of the two, and a series keeps its local time
// on every other day. Counted by hand from the zones' rules of 2024:
//   America/New_York     -5, -4 from 10 March 02:00 to 3 November 02:00
//   Europe/Warsaw        +1, +2 from 31 March 02:00 to 27 October 03:00
//   Australia/Sydney     +11 until 7 April 03:00, +10, +11 from 6 October 02:00
//   Australia/Lord_Howe  +11 until 7 April 02:00, +10:30, +11 from 6 October 02:00

#include "tests/events/recurrence_table.h"

namespace events_testing {

namespace {

// A single event at Time, a daily series from the day before at the same
// local time, and a weekly one from Time itself, all in Zone.
std::string AroundTheChange(const std::string& Zone, const std::string& DayBefore, const std::string& Day,
                            const std::string& Time) {
  return "BEGIN:VEVENT\nUID:single\nSUMMARY:Single\nDTSTART;TZID=" + Zone + ":" + Day + "T" + Time +
         "\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:daily\nSUMMARY:Daily\nDTSTART;TZID=" + Zone + ":" + DayBefore + "T" + Time +
         "\nRRULE:FREQ=DAILY;COUNT=3\nEND:VEVENT\n"
         "BEGIN:VEVENT\nUID:weekly\nSUMMARY:Weekly\nDTSTART;TZID=" + Zone + ":" + Day + "T" + Time +
         "\nRRULE:FREQ=WEEKLY\nEND:VEVENT\n";
}

const TCalendarCase Cases[] = {
    // 02:30 on 10 March does not exist: read at -5, it is 07:30 UTC.
    {"NewYorkSpringGap", "UTC", 2024, 3, 1, AroundTheChange("America/New_York", "20240309", "20240310", "023000"),
     {"2024-03-09 07:30\t2024-03-09 07:30\tDaily", "2024-03-10 07:30\t2024-03-10 07:30\tDaily",
      "2024-03-10 07:30\t2024-03-10 07:30\tSingle", "2024-03-10 07:30\t2024-03-10 07:30\tWeekly",
      "2024-03-11 06:30\t2024-03-11 06:30\tDaily", "2024-03-17 06:30\t2024-03-17 06:30\tWeekly",
      "2024-03-24 06:30\t2024-03-24 06:30\tWeekly", "2024-03-31 06:30\t2024-03-31 06:30\tWeekly"}},
    // 01:30 on 3 November comes twice: first at -4, 05:30 UTC.
    {"NewYorkAutumnOverlap", "UTC", 2024, 11, 1, AroundTheChange("America/New_York", "20241102", "20241103", "013000"),
     {"2024-11-02 05:30\t2024-11-02 05:30\tDaily", "2024-11-03 05:30\t2024-11-03 05:30\tDaily",
      "2024-11-03 05:30\t2024-11-03 05:30\tSingle", "2024-11-03 05:30\t2024-11-03 05:30\tWeekly",
      "2024-11-04 06:30\t2024-11-04 06:30\tDaily", "2024-11-10 06:30\t2024-11-10 06:30\tWeekly",
      "2024-11-17 06:30\t2024-11-17 06:30\tWeekly", "2024-11-24 06:30\t2024-11-24 06:30\tWeekly"}},
    // Shown in Warsaw itself: 02:30 on 31 March is shown at 03:30, and the
    // next days are back at 02:30.
    {"WarsawSpringGapOnItsOwnClock", "Europe/Warsaw", 2024, 3, 2,
     AroundTheChange("Europe/Warsaw", "20240330", "20240331", "023000"),
     {"2024-03-30 02:30\t2024-03-30 02:30\tDaily", "2024-03-31 03:30\t2024-03-31 03:30\tDaily",
      "2024-03-31 03:30\t2024-03-31 03:30\tSingle", "2024-03-31 03:30\t2024-03-31 03:30\tWeekly",
      "2024-04-01 02:30\t2024-04-01 02:30\tDaily", "2024-04-07 02:30\t2024-04-07 02:30\tWeekly",
      "2024-04-14 02:30\t2024-04-14 02:30\tWeekly", "2024-04-21 02:30\t2024-04-21 02:30\tWeekly",
      "2024-04-28 02:30\t2024-04-28 02:30\tWeekly"}},
    // 02:30 on 27 October comes twice: first at +2, 00:30 UTC.
    {"WarsawAutumnOverlap", "UTC", 2024, 10, 1, AroundTheChange("Europe/Warsaw", "20241026", "20241027", "023000"),
     {"2024-10-26 00:30\t2024-10-26 00:30\tDaily", "2024-10-27 00:30\t2024-10-27 00:30\tDaily",
      "2024-10-27 00:30\t2024-10-27 00:30\tSingle", "2024-10-27 00:30\t2024-10-27 00:30\tWeekly",
      "2024-10-28 01:30\t2024-10-28 01:30\tDaily"}},
    // The southern summer ends in April: 02:30 on 7 April comes twice,
    // first at +11, 15:30 UTC the day before.
    {"SydneyAutumnOverlap", "UTC", 2024, 4, 1, AroundTheChange("Australia/Sydney", "20240406", "20240407", "023000"),
     {"2024-04-05 15:30\t2024-04-05 15:30\tDaily", "2024-04-06 15:30\t2024-04-06 15:30\tDaily",
      "2024-04-06 15:30\t2024-04-06 15:30\tSingle", "2024-04-06 15:30\t2024-04-06 15:30\tWeekly",
      "2024-04-07 16:30\t2024-04-07 16:30\tDaily", "2024-04-13 16:30\t2024-04-13 16:30\tWeekly",
      "2024-04-20 16:30\t2024-04-20 16:30\tWeekly", "2024-04-27 16:30\t2024-04-27 16:30\tWeekly"}},
    // and begins in October: 02:30 on 6 October is read at +10.
    {"SydneySpringGap", "UTC", 2024, 10, 1, AroundTheChange("Australia/Sydney", "20241005", "20241006", "023000"),
     {"2024-10-04 16:30\t2024-10-04 16:30\tDaily", "2024-10-05 16:30\t2024-10-05 16:30\tDaily",
      "2024-10-05 16:30\t2024-10-05 16:30\tSingle", "2024-10-05 16:30\t2024-10-05 16:30\tWeekly",
      "2024-10-06 15:30\t2024-10-06 15:30\tDaily", "2024-10-12 15:30\t2024-10-12 15:30\tWeekly",
      "2024-10-19 15:30\t2024-10-19 15:30\tWeekly", "2024-10-26 15:30\t2024-10-26 15:30\tWeekly"}},
    {"SydneySpringGapOnItsOwnClock", "Australia/Sydney", 2024, 10, 1,
     AroundTheChange("Australia/Sydney", "20241005", "20241006", "023000"),
     {"2024-10-05 02:30\t2024-10-05 02:30\tDaily", "2024-10-06 03:30\t2024-10-06 03:30\tDaily",
      "2024-10-06 03:30\t2024-10-06 03:30\tSingle", "2024-10-06 03:30\t2024-10-06 03:30\tWeekly",
      "2024-10-07 02:30\t2024-10-07 02:30\tDaily", "2024-10-13 02:30\t2024-10-13 02:30\tWeekly",
      "2024-10-20 02:30\t2024-10-20 02:30\tWeekly", "2024-10-27 02:30\t2024-10-27 02:30\tWeekly"}},
    // Lord Howe Island moves its clocks by half an hour: 01:45 on 7 April
    // comes twice, first at +11; 02:15 on 6 October is read at +10:30.
    {"LordHoweAutumnOverlap", "UTC", 2024, 4, 1,
     AroundTheChange("Australia/Lord_Howe", "20240406", "20240407", "014500"),
     {"2024-04-05 14:45\t2024-04-05 14:45\tDaily", "2024-04-06 14:45\t2024-04-06 14:45\tDaily",
      "2024-04-06 14:45\t2024-04-06 14:45\tSingle", "2024-04-06 14:45\t2024-04-06 14:45\tWeekly",
      "2024-04-07 15:15\t2024-04-07 15:15\tDaily", "2024-04-13 15:15\t2024-04-13 15:15\tWeekly",
      "2024-04-20 15:15\t2024-04-20 15:15\tWeekly", "2024-04-27 15:15\t2024-04-27 15:15\tWeekly"}},
    {"LordHoweSpringGap", "UTC", 2024, 10, 1,
     AroundTheChange("Australia/Lord_Howe", "20241005", "20241006", "021500"),
     {"2024-10-04 15:45\t2024-10-04 15:45\tDaily", "2024-10-05 15:45\t2024-10-05 15:45\tDaily",
      "2024-10-05 15:45\t2024-10-05 15:45\tSingle", "2024-10-05 15:45\t2024-10-05 15:45\tWeekly",
      "2024-10-06 15:15\t2024-10-06 15:15\tDaily", "2024-10-12 15:15\t2024-10-12 15:15\tWeekly",
      "2024-10-19 15:15\t2024-10-19 15:15\tWeekly", "2024-10-26 15:15\t2024-10-26 15:15\tWeekly"}},
    // A yearly series whose first day falls in the gap keeps 02:30 in the
    // years after: 31 March 2025 is a Monday in summer time.
    {"GapStartDoesNotShiftLaterYears", "Europe/Warsaw", 2025, 3, 1,
     "BEGIN:VEVENT\nUID:y\nSUMMARY:Yearly\nDTSTART;TZID=Europe/Warsaw:20240331T023000\nRRULE:FREQ=YEARLY\n"
     "END:VEVENT\n",
     {"2025-03-31 02:30\t2025-03-31 02:30\tYearly"}},
    // UNTIL in UTC ends a series of a zone where its instant does: 08:00
    // UTC is 09:00 in Berlin on 27 October, the clocks just gone back.
    {"UntilInUtcOfASeriesInAZone", "Europe/Berlin", 2024, 10, 1,
     "BEGIN:VEVENT\nUID:u\nSUMMARY:Brunch\nDTSTART;TZID=Europe/Berlin:20241013T090000\n"
     "RRULE:FREQ=WEEKLY;UNTIL=20241027T080000Z\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:u2\nSUMMARY:Late brunch\nDTSTART;TZID=Europe/Berlin:20241013T093000\n"
     "RRULE:FREQ=WEEKLY;UNTIL=20241027T080000Z\nEND:VEVENT\n",
     {"2024-10-13 09:00\t2024-10-13 09:00\tBrunch", "2024-10-13 09:30\t2024-10-13 09:30\tLate brunch",
      "2024-10-20 09:00\t2024-10-20 09:00\tBrunch", "2024-10-20 09:30\t2024-10-20 09:30\tLate brunch",
      "2024-10-27 09:00\t2024-10-27 09:00\tBrunch"}},
    // Outlook's and Exchange's Windows zone names, without a VTIMEZONE:
    // W. Europe is Berlin (+2 in September), Pacific is Los Angeles (-7).
    {"WindowsZoneNames", "UTC", 2024, 9, 1,
     "BEGIN:VEVENT\nUID:w1\nSUMMARY:Berlin\nDTSTART;TZID=W. Europe Standard Time:20240910T100000\n"
     "DTEND;TZID=W. Europe Standard Time:20240910T110000\nEND:VEVENT\n"
     "BEGIN:VEVENT\nUID:w2\nSUMMARY:Seattle\nDTSTART;TZID=Pacific Standard Time:20240910T100000\nEND:VEVENT\n",
     {"2024-09-10 08:00\t2024-09-10 09:00\tBerlin", "2024-09-10 17:00\t2024-09-10 17:00\tSeattle"}},
};

}  // namespace

std::span<const TCalendarCase> ClockChangeCases() { return Cases; }

}  // namespace events_testing
