// Writes the recurrence table's calendars out as files, for the tools to
// read side by side (tests/cli/same_as_linux_test.sh):
//   write_recurrence_table FOLDER
// FOLDER/NAME.ics is the calendar of the case NAME, and each line of
// FOLDER/cases.txt is one case: "NAME ZONE YEAR MONTH MONTHS".

#include <fstream>
#include <iostream>
#include <string>

#include "tests/events/events_test_support.h"
#include "tests/events/recurrence_table.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_recurrence_table FOLDER\n";
    return 2;
  }
  const std::string Folder = std::string(argv[1]) + "/";
  std::ofstream Cases(Folder + "cases.txt", std::ios::binary);
  for (const auto Table : {events_testing::RecurrenceTableCases(), events_testing::ClockChangeCases()})
    for (const events_testing::TCalendarCase& Case : Table) {
      std::ofstream(Folder + Case.Name + ".ics", std::ios::binary) << events_testing::Calendar(Case.Body);
      Cases << Case.Name << ' ' << Case.Zone << ' ' << Case.Year << ' ' << Case.Month << ' ' << Case.Months << '\n';
    }
  Cases.close();
  if (!Cases) {
    std::cerr << "write_recurrence_table: cannot write into " << Folder << '\n';
    return 1;
  }
  return 0;
}
