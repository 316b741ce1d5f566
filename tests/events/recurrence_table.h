#pragma once
// Calendars written for the tests, each with the agenda lines counted by
// hand from RFC 5545's rules and a wall calendar of 2024 (1 September is a
// Sunday; the clocks change on 10 March in New York, on 31 March and 27
// October in Europe, on 7 April and 6 October in Sydney). The reader's
// test checks each agenda (recurrence_table_test.cpp); on Windows the
// table's calendars are also written out as files (write_recurrence_table.cpp)
// for dayloom-cli.exe and the Linux tool to read side by side.

#include <span>
#include <string>
#include <vector>

namespace events_testing {

struct TCalendarCase {
  std::string Name;
  std::string Zone;  // the display zone
  int Year;
  int Month;
  int Months;
  std::string Body;  // the VEVENTs (and VTIMEZONEs)
  std::vector<std::string> Expected;
};

// Every case, each with a name of its own.
std::span<const TCalendarCase> RecurrenceTableCases();
// The same around the changes of the clocks (clock_change_table.cpp).
std::span<const TCalendarCase> ClockChangeCases();

}  // namespace events_testing
