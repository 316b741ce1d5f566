/*
 * Builds calendar text for the reader and turns what it finds in a window of whole months into
 * plain agenda lines and warnings that tests can compare.
 */
#include "tests/events/events_test_support.h"

#include <algorithm>
#include <sstream>

#include "calendar/events/agenda.h"
#include "calendar/events/ical_occurrences.h"

namespace events_testing {

std::string Calendar(const std::string& Body) {
  std::string Text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Dayloom tests//EN\r\n";
  std::istringstream Lines(Body);
  for (std::string Line; std::getline(Lines, Line);) Text += Line + "\r\n";
  return Text + "END:VCALENDAR\r\n";
}

TEventWindow MonthsWindow(int Year, int Month, int Months) {
  // Counting in months carries over the year's end: December 2024 plus one month is 24300, which
  // gives 1 January 2025 as the window's end.
  const int After = Year * 12 + (Month - 1) + Months;
  return {{Year, Month, 1}, {After / 12, After % 12 + 1, 1}};
}

TReadResult AgendaOf(const std::string& Text, const std::string& Zone, const TEventWindow& Window) {
  TReadResult Result;
  const TEventList Events = OccurrencesInText(
      Text, Zone, Window, [&Result](const std::string& Warning) { Result.Warnings.push_back(Warning); });
  std::istringstream Lines(AgendaText(Events));
  for (std::string Line; std::getline(Lines, Line);) Result.Lines.push_back(Line);
  return Result;
}

}  // namespace events_testing
