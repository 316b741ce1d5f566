/*
 * Builds iCalendar texts from fixed strings and arithmetic on a counter, with no clock or random
 * source, so repeated calls return the same bytes.
 */
#include "bench/cli_process/month_of_events.h"

#include <cstdio>

namespace {

constexpr const char* Head = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Dayloom benchmark//EN\r\n";
constexpr const char* Foot = "END:VCALENDAR\r\n";

}  // namespace

std::string MarchOf200Events() {
  static const char* const titles[] = {
      "Dentist",      "Team meeting", "Lunch with Ana", "Quarterly planning review with the whole engineering department",
      "Piano lesson", "Gym",          "School pick-up", "Call the plumber about the kitchen sink",
  };
  std::string text = Head;
  char event[512];
  for (int i = 0; i < 200; ++i) {
    // 11 and 31 share no factor, so 31 events in a row start on 31 different days; over 200 events
    // a day gets six or seven starts.
    const int day = 1 + (i * 11) % 31;
    if (i % 20 == 0) {
      // Three days: DTEND is the day after the last.
      const int end = day + 3;
      std::snprintf(event, sizeof event,
                    "BEGIN:VEVENT\r\nUID:%d@bench\r\nDTSTAMP:20270101T000000Z\r\nSUMMARY:Holiday trip\r\n"
                    "DTSTART;VALUE=DATE:202703%02d\r\nDTEND;VALUE=DATE:2027%02d%02d\r\nEND:VEVENT\r\n",
                    i, day, end > 31 ? 4 : 3, end > 31 ? end - 31 : end);
    } else {
      // The end is the next full hour, so i % 4 sets lengths of 60, 45, 30 or 15 minutes: i = 7
      // runs from 15:45 to 16:00 on 16 March.
      std::snprintf(event, sizeof event,
                    "BEGIN:VEVENT\r\nUID:%d@bench\r\nDTSTAMP:20270101T000000Z\r\nSUMMARY:%s\r\n"
                    "DTSTART:202703%02dT%02d%02d00Z\r\nDTEND:202703%02dT%02d0000Z\r\nEND:VEVENT\r\n",
                    i, titles[i % 8], day, 8 + i % 10, i % 4 * 15, day, 9 + i % 10);
    }
    text += event;
  }
  return text + Foot;
}

std::string EmptyCalendar() { return std::string(Head) + Foot; }
